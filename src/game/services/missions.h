#pragma once

#include "engine/base/maths.h"
#include "game/core/character_kinds.h"
#include "game/core/mission_kinds.h"
#include "game/services/service.h"

namespace dw {
class Player;
class PlayerBase;
struct MissionSpecialData;
}  // namespace dw

namespace dw::services {

// What bodies, zones and the player tell the scene's missions and population.
class MissionService : public Service<MissionService> {
 public:
  virtual bool IsInMission() = 0;
  virtual void PlayerEnterMissionRegion(MissionUnlockType kind, int missionID) = 0;
  virtual void PlayerExitMissionRegion(MissionUnlockType kind, int missionID) = 0;

  // The living enemies of the running step that have this rig; 0 outside a fight.
  virtual int GetEnemyLeft(ModelBonesType rig) = 0;

  // Alarms the townsfolk.
  virtual void PlayerAttackedNpc(Vec3 position) = 0;
  virtual void KilledAI(Player& victim) = 0;
  // The first job holder of that rig, or null.
  virtual Player* GetNonTaskPerNpc(ModelBonesType rig) = 0;

  // The statistics of the running mission. There is a record outside missions too.
  virtual MissionSpecialData& SpecialData() = 0;
  // Whether the running step wants that character dead.
  virtual bool ContainEnemy(const PlayerBase& character) = 0;
  // The horse or person that the running step is about, or null.
  virtual Player* GetTargetPlayer() = 0;
  virtual void SetTargetPlayer(Player& target) = 0;
};

inline MissionService& Missions() { return MissionService::Get(); }

}  // namespace dw::services
