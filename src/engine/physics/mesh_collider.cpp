/*
 * Places a shared collision mesh in the world through its node. Casts are carried out in the
 * mesh's own space, so the triangles need no transforming, and the hit is then brought back.
 */
#include "engine/physics/mesh_collider.h"

namespace dw {

void MeshCollider::Describe(Fields& fields) {
  Collider::Describe(fields);
  fields("mesh", mesh);
}

Bounds MeshCollider::WorldBounds() const {
  return mesh ? mesh->Extent().Transformed(GetNode().WorldMatrix()) : Bounds{};
}

std::optional<SurfaceHit> MeshCollider::Cast(const Ray& ray, float radius, float reach) const {
  const Node& node = GetNode();
  const glm::mat3 toWorld(node.WorldMatrix());
  // A node scaled to nothing along some axis has no inverse to take the ray through.
  if (!mesh || glm::determinant(toWorld) == 0) return std::nullopt;

  const glm::mat3 toLocal = glm::inverse(toWorld);
  const Vec3 direction = toLocal * ray.direction;
  const float stretch = glm::length(direction);
  // At scale 2 `stretch` is 0.5: a reach of 10 becomes 5, and a local hit at 3 is 6 away in the
  // world.
  const Ray local{toLocal * (ray.origin - node.Position()), direction / stretch};
  const std::optional<SurfaceHit> hit = mesh->Cast(local, radius * stretch, reach * stretch);
  if (!hit) return std::nullopt;
  // Multiplying from the left applies the transpose of the inverse, which keeps the normal square
  // to the surface under an uneven scale.
  return SurfaceHit{hit->distance / stretch, Normalised(hit->normal * toLocal)};
}

}  // namespace dw
