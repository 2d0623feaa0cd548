#pragma once

#include "engine/base/maths.h"
#include "game/services/service.h"

namespace dw {
class Node;
}  // namespace dw

namespace dw::services {

// The player controller, as the bodies and the camera below it need it.
class PlayerControlService : public Service<PlayerControlService> {
 public:
  // A blow that has landed, before the player's defence is taken off.
  virtual void SubPlayerBlood(int subBlood, Vec3 attackerPosition) = 0;
  // Whether the horse has the wind to sprint.
  virtual bool CanMaxRun() = 0;
  // What aim assist wants the camera to turn to, or null.
  virtual Node* GetAimTargetForCamera() = 0;
};

inline PlayerControlService& PlayerControl() { return PlayerControlService::Get(); }

}  // namespace dw::services
