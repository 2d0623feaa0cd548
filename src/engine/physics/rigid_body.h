#pragma once

#include "engine/base/maths.h"
#include "engine/scene/component.h"

namespace dw {

// Marks a body, and keeps what the game says about it. It never moves its node, kinematic or not,
// and contacts do not depend on it.
class RigidBody final : public Component {
 public:
  bool isKinematic = false;
  bool freezeRotation = false;
  Vec3 velocity{0};

  void Describe(Fields& fields) override {
    fields("isKinematic", isKinematic)("freezeRotation", freezeRotation)("velocity", velocity);
  }
};

}  // namespace dw
