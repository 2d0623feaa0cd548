// Rays and sweeps against colliders, as they stand at the moment of the call. Nothing is simulated:
// bodies are moved by agents and by code.
#pragma once

#include <optional>

#include "engine/physics/collider.h"
#include "engine/scene/layers.h"

namespace dw {

struct RayHit {
  Ref<Collider> collider;
  Vec3 point;
  Vec3 normal;     // faces the ray
  float distance;  // for a sweep, how far the sphere's centre went
};

enum class Triggers { Hit, Ignore };

// Every query gives the nearest hit on a running collider whose own node is on one of the layers.
// A box that holds the origin is passed over. A zero direction hits nothing.
class Physics {
 public:
  static std::optional<RayHit> Raycast(Ray ray, float reach = kInfinity,
                                       LayerMask layers = LayerMask::All(),
                                       Triggers triggers = Triggers::Hit);
  static std::optional<RayHit> Linecast(Vec3 from, Vec3 to, LayerMask layers = LayerMask::All(),
                                        Triggers triggers = Triggers::Hit);
  // To a sphere the edges of a box are square, so it stops a little early there.
  static std::optional<RayHit> SphereCast(Ray ray, float radius, float reach,
                                          LayerMask layers = LayerMask::All(),
                                          Triggers triggers = Triggers::Hit);

  // For the frame loop, once a fixed step: reports contacts (see BoxCollider::Contacts).
  static void Step();
};

void RegisterPhysicsComponents();

}  // namespace dw
