#include "engine/render/figure_shadows.h"

#include "engine/physics/physics.h"

namespace dw {
namespace {

constexpr float kGroundSearch = 0.5f;  // metres above and below the node

// A disc of unit diameter in the ground plane, whose opacity falls smoothly to its rim.
MeshData SoftDisc() {
  constexpr uint32_t kSides = 12;
  constexpr Vec2 kRings[] = {{0.14f, 0.85f}, {0.34f, 0.25f}, {0.5f, 0}};  // radius, opacity
  MeshData disc{.positions = {Vec3(0)}, .colours = {kWhite}};
  for (const Vec2& ring : kRings) {
    const auto first = static_cast<uint32_t>(disc.positions.size());
    const auto inside = [&](uint32_t vertex) { return first == 1 ? 0 : vertex - kSides; };
    for (uint32_t side = 0; side < kSides; ++side) {
      disc.positions.push_back(AngleAxis(360.f * side / kSides, kUp) * kForward * ring.x);
      disc.colours.emplace_back(1, 1, 1, ring.y);
      const uint32_t here = first + side;
      const uint32_t next = first + (side + 1) % kSides;
      disc.indices.insert(disc.indices.end(), {inside(here), here, next});
      if (first > 1) disc.indices.insert(disc.indices.end(), {inside(here), next, inside(next)});
    }
  }
  return disc;
}

}  // namespace

const ProjectedShadow* ProjectedShadow::Of(const Renderer& renderer) {
  const int layer = renderer.GetNode().Layer();
  for (const Node* node = &renderer.GetNode(); node; node = node->Parent()) {
    const auto* shadow = node->Get<ProjectedShadow>();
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
  const float radius = std::max(size.x, size.y) / 2 * std::abs(GetNode().WorldScale().x);
  return {GetNode().Position() - radius, GetNode().Position() + radius};
}

const Mesh* BlobShadow::MeshFor(const Viewpoint&) {
  static const Mesh disc(SoftDisc());
  const Node& node = GetNode();
  Vec3 centre = node.Position();
  Vec3 normal = kUp;
  const Ray down{centre + kUp * kGroundSearch, -kUp};
  if (const auto hit = Physics::Raycast(down, 2 * kGroundSearch, groundLayers, Triggers::Ignore)) {
    centre = hit->point;
    normal = hit->normal;
  }
  const Quat turn = FromToRotation(kUp, normal) * LookRotation(Flattened(node.Forward()));
  placement_ = Compose(centre, turn, Vec3(size.x, 1, size.y) * std::abs(node.WorldScale().x));
  return &disc;
}

}  // namespace dw
