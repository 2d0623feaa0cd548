/*
 * Answers ray and sweep queries by asking the running colliders one after another and keeping the
 * nearest hit. Raycast and Linecast both end in SphereCast with radius 0, so filtering and
 * ordering happen in one place.
 */
#include "engine/physics/physics.h"

#include "engine/physics/box_collider.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/template.h"

namespace dw {

std::optional<RayHit> Physics::Raycast(Ray ray, float reach, LayerMask layers, Triggers triggers) {
  return SphereCast(ray, 0, reach, layers, triggers);
}

std::optional<RayHit> Physics::Linecast(Vec3 from, Vec3 to, LayerMask layers, Triggers triggers) {
  // The direction is left at full length, as SphereCast normalises it; equal points give a zero
  // direction and so no hit.
  return Raycast({from, to - from}, glm::distance(from, to), layers, triggers);
}

std::optional<RayHit> Physics::SphereCast(Ray ray, float radius, float reach, LayerMask layers,
                                          Triggers triggers) {
  ray.direction = Normalised(ray.direction);
  // Written this way round, the test also turns away a reach that is NaN.
  if (ray.direction == Vec3(0) || !(reach > 0)) return std::nullopt;

  std::optional<RayHit> nearest;
  for (Collider* collider : Collider::Running()) {
    if (!collider->blocksRays || !layers.Has(collider->GetNode().Layer())) continue;
    if (collider->isTrigger && triggers == Triggers::Ignore) continue;
    const std::optional<SurfaceHit> hit = collider->Cast(ray, radius, reach);
    if (!hit) continue;
    // After a hit at 7 the remaining colliders are asked only as far as 7, so whatever they return
    // is no farther away.
    reach = hit->distance;
    // `ray.At(reach)` is the sphere's centre; going back along the normal by the radius gives the
    // point touched.
    nearest = {collider, ray.At(reach) - hit->normal * radius, hit->normal, reach};
  }
  return nearest;
}

void Physics::Step() { BoxCollider::ReportContacts(); }

void RegisterPhysicsComponents() { RegisterComponents<BoxCollider, MeshCollider, RigidBody>(); }

}  // namespace dw
