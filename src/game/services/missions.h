#pragma once

#include "engine/base/maths.h"
#include "game/core/character_kinds.h"
#include "game/core/mission_kinds.h"
#include "game/services/service.h"

namespace dw {
class Player;
}  // namespace dw

namespace dw::services {

// What bodies and zones tell the scene's missions and population.
class MissionService : public Service<MissionService> {
 public:
  virtual bool IsInMission() = 0;
  virtual void PlayerEnterMissionRegion(MissionUnlockType kind, int missionID) = 0;
  virtual void PlayerExitMissionRegion(MissionUnlockType kind, int missionID) = 0;

  // Alarms the townsfolk.
  virtual void PlayerAttackedNpc(Vec3 position) = 0;
  virtual void KilledAI(Player& victim) = 0;
  // The first job holder of that rig, or null.
  virtual Player* GetNonTaskPerNpc(ModelBonesType rig) = 0;
};

inline MissionService& Missions() { return MissionService::Get(); }

}  // namespace dw::services
