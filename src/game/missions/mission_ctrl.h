// The missions of one fighting scene. The controller comes and goes with the scene: what must
// outlast it, the running mission and its step, is in the save, and the next scene sets that step
// up again. Its public face comes from its bases, which have one job each:
//
//   RunningMission   what the save says is under way
//   Offers           givers, markers and icons at the posts
//   Guidance         the way to the next main mission, or to a tracked one
//   Progress         accepting, going from step to step, giving up and retrying
//   Payout           goods, optional objectives and rewards
//   Drops            the loot that lies about
//   Population       townsfolk, animals, police and bottles
//   Spawning         the routines that build bodies
//
// Progress sets a step up; MissionEntity then runs it, and reports back with FinishedSmallStage.
#pragma once

#include <string>

#include "game/core/singleton.h"
#include "game/data/mission_objectives.h"
#include "game/missions/mission_entity.h"
#include "game/missions/offers/guidance.h"
#include "game/missions/offers/offers.h"
#include "game/missions/population/population.h"
#include "game/missions/progress/mission_data.h"
#include "game/missions/progress/progress.h"
#include "game/missions/rewards/drops.h"
#include "game/missions/rewards/payout.h"
#include "game/missions/running_mission.h"
#include "game/missions/spawning/spawning.h"

namespace dw {

class MissionCtrl final : public ComponentSingleton<MissionCtrl>,
                          public RunningMission,
                          public Offers,
                          public Guidance,
                          public Progress,
                          public Payout,
                          public Drops,
                          public Population,
                          public Spawning {
 public:
  MissionCtrl();

  // The two halves of the scene's start: the first reads, the second peoples the place.
  void InitMissionData();
  void InitMissionNpc();
  // Once the player's models are there.
  void GameSceneAfterLoad();

  void ReadGameData() { m_dMissionSpecialData = MissionSpecialData::Load(); }
  void SaveGameData() { m_dMissionSpecialData.Save(); }

  // Shows a hint. One that comes at the scene's start waits until the scene has loaded.
  void DealHints(bool isFirstStart, std::string words, float showTime);

  MissionEntity& Entity() const { return *m_MissionEntity; }

  MissionData m_dMissionData;
  MissionSpecialData m_dMissionSpecialData;

 private:
  void OnCreate() override;
  void OnDestroy() override;

  EntityPtr<MissionEntity> m_MissionEntity;
  bool ShouldShowHints = false;
  std::string ShowWords;
  float ShowTime = 0;
};

}  // namespace dw
