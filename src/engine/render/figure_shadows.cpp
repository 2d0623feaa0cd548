/*
 * Finds the component through which a renderer casts its shadow, and lays a soft disc on the
 * ground under a node. The disc is placed anew whenever its mesh is asked for, and Matrices then
 * hands out that placement, so MeshFor has to come first.
 */
#include "engine/render/figure_shadows.h"

#include "engine/physics/physics.h"
#include "engine/render/flakes.h"

namespace dw {
namespace {

constexpr float kGroundSearch = 0.5f;  // metres above and below the node

}  // namespace

const ProjectedShadow* ProjectedShadow::Of(const Renderer& renderer) {
  const int layer = renderer.GetNode().Layer();
  for (const Node* node = &renderer.GetNode(); node; node = node->Parent()) {
    const auto* shadow = node->Get<ProjectedShadow>();
    // A component that is stopped or leaves out this layer does not end the search; one further up
    // may still serve.
    if (shadow && shadow->IsRunning() && shadow->casterLayers.Has(layer)) return shadow;
  }
  return nullptr;
}

void ProjectedShadow::Describe(Fields& fields) {
  fields("casterLayers", casterLayers)("castingDistance", castingDistance)("darkness", darkness);
}

void BlobShadow::Describe(Fields& fields) {
  Renderer::Describe(fields);
  fields("size", size)("groundLayers", groundLayers);
}

Bounds BlobShadow::WorldBounds() const {
  // Half the longer side in every direction, so the box holds whichever way the node turns.
  const float radius = std::max(size.x, size.y) / 2 * std::abs(GetNode().WorldScale().x);
  return {GetNode().Position() - radius, GetNode().Position() + radius};
}

const Mesh* BlobShadow::MeshFor(const Viewpoint&) {
  static const Mesh disc(FlakeShape(Flake::Glow));
  const Node& node = GetNode();
  Vec3 centre = node.Position();
  Vec3 normal = kUp;
  const Ray down{centre + kUp * kGroundSearch, -kUp};
  // Starts 0.5 m above the node and runs 1 m, so it ends 0.5 m below. If nothing is hit, the disc
  // lies level at the node's own height.
  if (const auto hit = Physics::Raycast(down, 2 * kGroundSearch, groundLayers, Triggers::Ignore)) {
    centre = hit->point;
    normal = hit->normal;
  }
  const Quat lying = LookRotation(Flattened(node.Forward())) * AngleAxis(90, kRight);
  // Applied from the right: the upright disc is first laid flat along the node's heading, then
  // tipped to the slope.
  const Quat turn = FromToRotation(kUp, normal) * lying;
  placement_ = Compose(centre, turn, Vec3(size, 1) * std::abs(node.WorldScale().x));
  return &disc;
}

}  // namespace dw
