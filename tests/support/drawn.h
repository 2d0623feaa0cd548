// What a ray meets among the triangles that are drawn, whether or not anything stops the camera or
// a shot there: bars, rails and thickets too.
#pragma once

#include <optional>

#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/node.h"

namespace dw::test {

inline std::optional<float> RayMeetsTriangle(Ray ray, Vec3 a, Vec3 b, Vec3 c) {
  const Vec3 ab = b - a, ac = c - a, p = cross(ray.direction, ac);
  const float det = dot(ab, p);
  if (std::abs(det) < 1e-9f) return std::nullopt;
  const Vec3 t = ray.origin - a, q = cross(t, ab);
  const float u = dot(t, p) / det, v = dot(ray.direction, q) / det;
  if (u < 0 || v < 0 || u + v > 1) return std::nullopt;
  const float along = dot(ac, q) / det;
  return along >= 0 ? std::optional(along) : std::nullopt;
}

// How far along the ray the first drawn triangle lies, within `reach`, of the things under `root`
// that stand still. Skinned meshes are left out, since their corners are in the bind pose.
inline std::optional<float> NearestDrawn(const Node& root, Ray ray, float reach) {
  std::optional<float> nearest;
  const std::string within = root.Path() + "/";
  for (Renderer* renderer : Renderer::All()) {
    const auto* drawn = dynamic_cast<const MeshRenderer*>(renderer);
    if (!drawn || !drawn->mesh || drawn->IsSkinned() || drawn->moves ||
        !drawn->GetNode().Path().starts_with(within))
      continue;
    const Mat4& world = drawn->GetNode().WorldMatrix();
    const MeshData& data = drawn->mesh->Data();
    for (size_t i = 0; i + 2 < data.indices.size(); i += 3) {
      const auto corner = [&](size_t k) {
        return TransformPoint(world, data.positions[data.indices[i + k]]);
      };
      const std::optional<float> at = RayMeetsTriangle(ray, corner(0), corner(1), corner(2));
      if (at && *at <= reach && (!nearest || *at < *nearest)) nearest = at;
    }
  }
  return nearest;
}

// The share of the picture in which something drawn under `root` stands within `reach` of the lens,
// from rays spread evenly over the view.
inline float ShareDrawnWithin(const Node& root, const Camera& camera, float reach) {
  constexpr int kAcross = 12, kDown = 7;
  const Vec3 lens = camera.GetNode().Position();
  int near = 0;
  for (int i = 0; i < kAcross; ++i) {
    for (int j = 0; j < kDown; ++j) {
      const Vec2 spot{(i + .5f) / kAcross, (j + .5f) / kDown};
      const Vec3 through = camera.ViewportToWorld({spot, camera.nearClip});
      near += NearestDrawn(root, {lens, Normalised(through - lens)}, reach).has_value();
    }
  }
  return float(near) / (kAcross * kDown);
}

}  // namespace dw::test
