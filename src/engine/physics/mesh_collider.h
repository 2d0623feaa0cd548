#pragma once

#include "engine/physics/collision_mesh.h"

namespace dw {

// Scenery that stops rays and sweeps. It makes no contacts.
//
//   "MeshCollider": {"mesh": "Places/Village_collision.glb"}
class MeshCollider final : public Collider {
 public:
  CollisionMeshPtr mesh;

  void Describe(Fields& fields) override;
  Bounds WorldBounds() const override;
  // Under an uneven scale a sphere is stretched with the mesh.
  std::optional<SurfaceHit> Cast(const Ray& ray, float radius, float reach) const override;
};

}  // namespace dw
