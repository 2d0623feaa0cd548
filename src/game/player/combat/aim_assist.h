#pragma once

#include "engine/scene/node.h"

namespace dw {

class MyCtrlPlayer;

// Marks whoever the aim has touched, and keeps the camera on him until the player drags it away.
class AimAssist {
 public:
  // NotFocus is a target that is still marked, but no longer pulls the camera.
  enum class AimTargetState { Nobody, Aiming_Focus, Aiming_NotFocus };

  // Every frame while a gun is in the hands.
  void UpdateAimTarget();
  // Only a forced focus gives the camera a new goal. This does nothing during the tutorial, which
  // sets the two targets itself.
  void SetAimState(AimTargetState state, Node* target, bool forceTarget);
  void DropAimTarget() { SetAimState(AimTargetState::Nobody, nullptr, false); }

  AimTargetState aimTargetState = AimTargetState::Nobody;
  Ref<Node> AimTargetPlayer;  // where a shot that only just misses is sent
  Ref<Node> AimTargetForCamera;

 protected:
  explicit AimAssist(MyCtrlPlayer& ctrl) : ctrl_(ctrl) {}

 private:
  void ForgetVanishedTargets();
  void StepFocused(Node* candidate);
  void StepUnfocused(Node* candidate);

  MyCtrlPlayer& ctrl_;
};

}  // namespace dw
