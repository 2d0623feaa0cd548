/*
 * Keeps the list of running renderers, hands out their materials, and works out where each stands
 * and what drawing it depends on. A renderer enters the list when enabled and leaves it when
 * disabled; `StillWorldLook` walks it through `All` and asks each for its look. A skinned mesh
 * builds its box from the same bone matrices that it gives out for drawing, so the box follows the
 * pose.
 */
#include "engine/render/renderer.h"

#include <algorithm>

#include "engine/base/clock.h"
#include "engine/render/camera.h"
#include "engine/render/frustum.h"

namespace dw {
namespace {

std::vector<Renderer*> running;

}  // namespace

std::span<Renderer* const> Renderer::All() { return running; }

void Renderer::Describe(Fields& fields) {
  fields("material", material_)("drawDistance", drawDistance)("castsShadow", castsShadow);
  fields("useLightProbes", useLightProbes);
}

void Renderer::OnEnable() {
  index_ = running.size();
  running.push_back(this);
}

// The last renderer moves into the gap, so leaving costs the same however long the list is, but
// the order changes. The moved one's `index_` must follow it, or its own leaving would take out
// another. When this is the last one, it is written over itself and popped.
void Renderer::OnDisable() {
  running[index_] = running.back();
  running[index_]->index_ = index_;
  running.pop_back();
}

// `ownsMaterial_` is not a described field, so a copy starts as a sharer. Where the original had a
// material of its own, the copy makes another, or a change to one would show on both.
void Renderer::OnCopied(const Component& original, FieldContext&) {
  if (static_cast<const Renderer&>(original).ownsMaterial_) OwnMaterial();
}

const MaterialPtr& Renderer::SharedMaterial() const {
  if (!material_) material_ = Material::Load(DefaultShader());
  return material_;
}

void Renderer::SetSharedMaterial(MaterialPtr material) {
  material_ = std::move(material);
  ownsMaterial_ = false;
}

Material& Renderer::OwnMaterial() {
  if (!ownsMaterial_) material_ = SharedMaterial()->Copy();
  ownsMaterial_ = true;
  return *material_;
}

bool Renderer::IsVisible() const {
  if (!IsRunning()) return false;
  const Bounds box = WorldBounds();
  return std::ranges::any_of(Camera::All(), [&](const Camera* camera) {
    return camera->Sees(box, GetNode().Layer()) &&
           (drawDistance <= 0 || Distance(camera->GetNode().Position(), box) <= drawDistance);
  });
}

void Renderer::AddLook(Fingerprint& print) const {
  const Node& node = GetNode();
  print.Add(this).Add(node.Layer()).Add(node.WorldMatrix()).Add(Matrices());
  print.Add(drawDistance).Add(castsShadow).Add(useLightProbes);
  const Material& material = *SharedMaterial();
  print.Add(&material).Add(material.Version());
  for (const auto& [name, texture] : material.Textures()) {
    print.Add(texture.get()).Add(texture ? texture->Version() : 0);
  }
}

std::span<const Mat4> Renderer::Matrices() const {
  static const Mat4 identity(1);
  return {&identity, 1};
}

MeshRenderer::MeshRenderer() : frameOfBirth_(Time::FrameCount()) {}

void MeshRenderer::Describe(Fields& fields) {
  Renderer::Describe(fields);
  fields("mesh", mesh)("farMesh", farMesh)("farDistance", farDistance)("moves", moves);
}

Bounds MeshRenderer::WorldBounds() const {
  if (!mesh || mesh->LocalBounds().IsEmpty()) return {};
  const Bounds& local = mesh->LocalBounds();
  const Node& node = GetNode();
  // Comparing the mesh's own box as well as the pose catches a mesh that was exchanged or given
  // new data while the node stood still.
  if (cached_.poseVersion != node.PoseVersion() || cached_.local.low != local.low ||
      cached_.local.high != local.high) {
    cached_ = {local, local.Transformed(node.WorldMatrix()), node.PoseVersion()};
  }
  return cached_.world;
}

void MeshRenderer::AddLook(Fingerprint& print) const {
  Renderer::AddLook(print);
  for (const Mesh* each : {mesh.get(), farMesh.get()}) {
    print.Add(each).Add(each ? each->Version() : 0);
  }
  print.Add(farDistance).Add(batch.Get()).Add(IsScenery());
}

const Mesh* MeshRenderer::MeshFor(const Viewpoint& viewpoint) {
  if (batch && batch->IsRunning()) return nullptr;
  return farMesh && viewpoint.distance > farDistance ? farMesh.get() : mesh.get();
}

void SkinnedRenderer::Describe(Fields& fields) {
  MeshRenderer::Describe(fields);
  fields("bones", bones);
}

void SkinnedRenderer::OnCopied(const Component& original, FieldContext& copies) {
  MeshRenderer::OnCopied(original, copies);
  inverseBindMatrices = static_cast<const SkinnedRenderer&>(original).inverseBindMatrices;
}

std::span<const Mat4> SkinnedRenderer::Matrices() const {
  if (!IsSkinned()) return MeshRenderer::Matrices();
  // Sized for whichever mesh has more bones, since one array serves both: 20 near and 12 far make
  // 20. The span returned looks into `matrices_`, which the next call writes over.
  matrices_.resize(std::max(mesh->BoneBounds().size(), farMesh ? farMesh->BoneBounds().size() : 0));
  const size_t boundCount = std::min(bones.size(), inverseBindMatrices.size());
  for (size_t i = 0; i < matrices_.size(); ++i) {
    const Node* bone = i < boundCount ? bones[i].Get() : nullptr;
    matrices_[i] = bone ? bone->WorldMatrix() * inverseBindMatrices[i] : GetNode().WorldMatrix();
  }
  return matrices_;
}

Bounds SkinnedRenderer::WorldBounds() const {
  if (!IsSkinned()) return MeshRenderer::WorldBounds();
  const std::span<const Mat4> matrices = Matrices();
  const std::vector<Bounds>& parts = mesh->BoneBounds();
  Bounds box;
  for (size_t i = 0; i < parts.size(); ++i) {
    if (!parts[i].IsEmpty()) box.Include(parts[i].Transformed(matrices[i]));
  }
  return box;
}

void SkinnedRenderer::Rebind(Node& skeleton) {
  std::vector<Ref<Node>> rebound;
  // The new list is built aside, so that a throw leaves `bones` as it was. The order must stay,
  // because `inverseBindMatrices` is matched to it by index.
  for (const Ref<Node>& bone : bones) {
    rebound.push_back(skeleton.FindInSubtree(bone->Name()));
    if (!rebound.back()) throw Error("'{}' has no bone '{}'", skeleton.Path(), bone->Name());
  }
  bones = std::move(rebound);
}

}  // namespace dw
