#pragma once

#include "engine/base/maths.h"
#include "engine/scene/component.h"

namespace dw {

// An upright box that agents slide along and cannot cross while it is running: a length of fence.
// It follows its node's position, yaw and scale. Paths are planned as if it were not there.
class NavObstacle final : public Component {
 public:
  Vec3 centre{0};
  Vec3 size{1};

  void Describe(Fields& fields) override { fields("centre", centre)("size", size); }

  // What is left of a level step by an agent with its feet at `from`.
  static Vec3 Deflect(Vec3 from, Vec3 step, float radius);
  static bool Blocks(Vec3 from, Vec3 step, float radius);

 private:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace dw
