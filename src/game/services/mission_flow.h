#pragma once

#include "game/core/mission_kinds.h"
#include "game/core/scenes.h"
#include "game/services/service.h"

namespace dw::services {

// What the game controller asks of the scene's missions. MissionLink is its only caller.
class MissionFlowService : public Service<MissionFlowService> {
 public:
  virtual void InitMissionData() = 0;
  virtual void InitMissionNpc() = 0;
  virtual void InitNoPermanentNpc() = 0;
  virtual void GameSceneAfterLoad() = 0;
  // The mission entity's step.
  virtual void MyUpdate() = 0;
  // True when the give-up page has opened instead.
  virtual bool GameSceneExit(GameScenes scene) = 0;
  virtual void SaveGameData() = 0;

  // The running step's kind, which is Null outside missions, and its row in that kind's table.
  virtual MissionType GetCurMissionType(int& stepRowID) = 0;
  virtual void GenerateAppointMissionNPC(MissionUnlockType kind, int missionID) = 0;
  virtual void CheckMissionMainNav() = 0;
  // Clears away the running step, and forgets that its mission was accepted.
  virtual void MissionFailedClear() = 0;
};

inline MissionFlowService& MissionFlow() { return MissionFlowService::Get(); }

}  // namespace dw::services
