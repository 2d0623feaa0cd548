/*
 * Makes a model's meshes, materials and clips once from parsed data, then builds any number of
 * node trees that share them. Load takes the data from a waiting read-ahead or parses the file
 * itself, and caches the model. Build creates the nodes first, then the renderers, then the
 * Animator's clips. What it hands out are pointers that own the whole model, so the model lives as
 * long as one of them is held.
 */
#include "engine/model/model.h"

#include <algorithm>
#include <future>
#include <map>

#include "engine/anim/animator.h"
#include "engine/base/workers.h"

namespace dw {
namespace {

// By the name of the file. Main thread only.
std::map<std::string, std::future<ModelData>>& ReadingAhead() {
  static std::map<std::string, std::future<ModelData>> files;
  return files;
}

}  // namespace

Model::Model(ModelData data, const AssetSourcePtr& source)
    : nodes_(std::move(data.nodes)), skins_(std::move(data.skins)) {
  // Parts keep the order of the meshes, because nodes refer to them by index.
  for (ModelMesh& mesh : data.meshes) {
    try {
      parts_.push_back({mesh.name, std::make_shared<Mesh>(std::move(mesh.data)),
                        Material::Load(mesh.material, source)});
    } catch (const Error& error) {
      throw Error("mesh '{}': {}", mesh.name, error.what());
    }
  }
  for (ClipData& clip : data.clips) clips_.push_back(std::make_shared<ClipData>(std::move(clip)));
}

std::shared_ptr<const Model> Model::Load(const Asset& asset) {
  static AssetCache<const Model> cache;
  // Taken whether or not the file is still loaded: a read-ahead is for one load.
  auto ahead = ReadingAhead().extract(asset.Name());
  return cache.Get(asset, [&] {
    try {
      // An Error thrown on the worker comes out of get() here, and so gains the file's name just
      // as one from reading on the spot does.
      ModelData data = ahead ? ahead.mapped().get() : ReadGlb(asset.Read());
      return std::make_shared<const Model>(std::move(data), asset.source);
    } catch (const Error& error) {
      throw Error("{}: {}", asset.Name(), error.what());
    }
  });
}

void Model::ReadAhead(const Asset& asset) {
  // The asset is captured by value, since the worker may run after the caller's own is gone.
  ReadingAhead().try_emplace(asset.Name(), OnWorker([asset] { return ReadGlb(asset.Read()); }));
}

MeshPtr Model::FindMesh(std::string_view name) const {
  const auto part = std::ranges::find(parts_, name, &Part::name);
  return part == parts_.end() ? nullptr : Share(part->mesh);
}

// The first node must be unmoved because `top` takes its place and keeps its own pose. A mesh at
// the origin with a marker below it passes; raise the mesh by 1, or add a second root, and it does
// not.
bool Model::IsOneMesh() const {
  if (nodes_.empty() || !clips_.empty() || !skins_.empty()) return false;
  const ModelNode& first = nodes_.front();
  const auto isMarker = [](const ModelNode& node) { return node.mesh < 0 && node.parent >= 0; };
  return first.mesh >= 0 && first.position == Vec3(0) && first.rotation == kNoRotation &&
         first.scale == Vec3(1) && std::all_of(nodes_.begin() + 1, nodes_.end(), isMarker);
}

std::vector<NodeExtras> Model::Build(Node& top) const {
  std::vector<Node*> nodes;
  if (IsOneMesh()) nodes.push_back(&top);
  // Entry i of `nodes` always stands for nodes_[i], with `top` as entry 0 for a single mesh. A
  // parent must come before its children, as it is looked up among those already made.
  for (const ModelNode& source : std::span(nodes_).subspan(nodes.size())) {
    Node& node = Node::Create(source.name, source.parent < 0 ? &top : nodes[source.parent]);
    node.SetLayer(top.Layer());
    node.SetLocalPose(source.position, source.rotation, source.scale);
    nodes.push_back(&node);
  }

  std::vector<NodeExtras> extras;
  // A second pass, because a skin may name bones that come later in the list than the node it
  // belongs to.
  for (size_t i = 0; i < nodes.size(); ++i) {
    if (nodes_[i].mesh >= 0) AddRenderer(nodes_[i], *nodes[i], nodes);
    if (!nodes_[i].extras.IsNull()) extras.push_back({nodes[i], nodes_[i].extras});
  }
  if (!clips_.empty()) {
    Animator& animator = top.Get<Animator>() ? top.Require<Animator>() : top.Add<Animator>();
    for (const ClipPtr& clip : clips_) animator.AddClip({shared_from_this(), clip.get()});
  }
  return extras;
}

void Model::AddRenderer(const ModelNode& source, Node& node, std::span<Node* const> nodes) const {
  MeshRenderer& renderer = source.skin < 0 ? node.Add<MeshRenderer>() : node.Add<SkinnedRenderer>();
  renderer.mesh = Share(parts_[source.mesh].mesh);
  if (source.farMesh >= 0) renderer.farMesh = Share(parts_[source.farMesh].mesh);
  renderer.SetSharedMaterial(parts_[source.mesh].material);
  if (source.skin < 0) return;

  auto& skinned = static_cast<SkinnedRenderer&>(renderer);
  const ModelSkin& skin = skins_[source.skin];
  // Bones keep the skin's order, so that each still has the same index as its inverse bind matrix.
  for (const int bone : skin.bones) skinned.bones.emplace_back(nodes[bone]);
  skinned.inverseBindMatrices = skin.inverseBindMatrices;
}

void RegisterModelBuilder() {
  // The pointer from Load lasts until Build returns, which shared_from_this needs.
  SetModelBuilder([](const Asset& asset, Node& top) { return Model::Load(asset)->Build(top); });
}

}  // namespace dw
