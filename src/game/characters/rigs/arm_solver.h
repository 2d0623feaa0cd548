#pragma once

#include <array>

#include "engine/scene/node.h"

namespace dw {

// Bends an arm so that the hand reaches `Target`, with the elbow toward `ElbowTarget`. The bones
// keep the roll that they had when it started. Its node lives on through every scene load.
class TPSA_IKArmSolver final : public Component {
 public:
  void Describe(Fields& fields) override;

  Ref<Node> UpperArm;
  Ref<Node> Forearm;
  Ref<Node> Hand;
  Ref<Node> Target;
  Ref<Node> ElbowTarget;
  bool IsActive = false;
  float transition = 0.95f;  // how far from the clip's pose toward the solution, in [0, 1]
  bool Optimize = false;     // rest while the shoulder and both goals stand still

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnLateUpdate() override;
  void Solve();

  // Each bone's rotation in a frame that looks along it, whatever its own axes are.
  Quat upperArmAxisCorrection = kNoRotation;
  Quat forearmAxisCorrection = kNoRotation;
  std::array<Vec3, 3> lastPositions_{Vec3(kInfinity)};
};

}  // namespace dw
