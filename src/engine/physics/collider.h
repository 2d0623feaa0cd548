#pragma once

#include <optional>
#include <span>

#include "engine/base/maths.h"
#include "engine/scene/node.h"

namespace dw {

struct SurfaceHit {
  float distance;
  Vec3 normal;
};

// A shape that follows its node. It counts from the moment it is enabled until it is disabled.
class Collider : public Component {
 public:
  bool isTrigger = false;
  bool blocksRays = true;  // false for zones, which shots and sight pass through

  static std::span<Collider* const> Running();

  void Describe(Fields& fields) override;
  virtual Bounds WorldBounds() const = 0;
  // Moves a sphere, or with radius 0 a point, along the ray.
  virtual std::optional<SurfaceHit> Cast(const Ray& ray, float radius, float reach) const = 0;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace dw
