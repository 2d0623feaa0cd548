#pragma once

#include "game/core/effects.h"
#include "game/core/mission_kinds.h"
#include "game/services/service.h"

namespace dw::services {

// The mini-games of the current scene; it may have none.
class MiniGameService : public Service<MiniGameService> {
 public:
  // Shows their markers and map icons.
  virtual void InitMiniGame() = 0;
  // Where that game is offered, or null.
  virtual Node* MissionReceivePos(MiniGameType game) = 0;
  // Where the camera rig starts the race or the shooting practice, and what it turns around in the
  // latter. Null when the scene has no such game.
  virtual Node* GetCamPos(MiniGameType game) = 0;
  virtual Node* GetSpCamLookPoint() = 0;
  virtual void DisableEffect(Effects marker) = 0;
  virtual void EnableEffect(Effects marker) = 0;
  // Forgets the best combo of the shooting practice.
  virtual void ClearMaxComboNum() = 0;
  // Fills the race screen's sprint gauge, from 0 to 1.
  virtual void SetCurrentHorseSprint(float fill) = 0;
};

inline MiniGameService& MiniGames() { return MiniGameService::Get(); }

}  // namespace dw::services
