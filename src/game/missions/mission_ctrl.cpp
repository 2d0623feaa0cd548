/*
 * Sets up the mission side of a scene and takes it down again. OnCreate makes the entity, and
 * InitMissionData needs it, since it puts the entity's ID in PlayState before it reads the saved
 * data. InitMissionNpc then fills the place, and GameSceneAfterLoad shows the hint that DealHints
 * held back.
 */
#include "game/missions/mission_ctrl.h"

#include "game/core/device_tier.h"
#include "game/core/play_state.h"
#include "game/data/save/game_data_save.h"
#include "game/overlay/ui_common.h"

namespace dw {

MissionCtrl::MissionCtrl()
    : Offers(*this),
      Guidance(*this),
      Progress(*this),
      Payout(*this),
      Drops(*this),
      Population(*this),
      Spawning(*this) {}

void MissionCtrl::OnCreate() {
  ComponentSingleton::OnCreate();
  m_MissionEntity = MakeEntity<MissionEntity>(*this);
}

void MissionCtrl::OnDestroy() {
  // The reverse of OnCreate: the entity goes before the singleton's own teardown runs.
  m_MissionEntity.reset();
  ComponentSingleton::OnDestroy();
}

void MissionCtrl::InitMissionData() {
  PlayState::GetInstance()->missionID = m_MissionEntity->ID();
  ReadGameData();
}

void MissionCtrl::InitMissionNpc() {
  MAX_POLICE_NUM = DeviceTier::GetPoliceMaxNum();
  // Givers come first, so that no job holder takes a mission's post.
  InitMissionMain();
  InitMissionBranch();
  CheckShouldNavMission();

  InitNoTaskingAnimal();
  InitNoTaskingNpc();
  if (GameDataSave::HasPlayedTutorial) InitNoPermanentNpc();
  InitCollectableBox();
  if (!GameDataSave::HasPlayedTutorial) StartRoutine(GenerateTutorialEnemyModel());
}

void MissionCtrl::GameSceneAfterLoad() {
  // The exchange clears the flag, so a held hint shows once. Another one held before this point
  // replaces the first.
  if (std::exchange(ShouldShowHints, false)) DealHints(false, ShowWords, ShowTime);
}

void MissionCtrl::DealHints(bool isFirstStart, std::string words, float showTime) {
  if (!isFirstStart) return Overlay().uiWordHints->PlayDisappearAni(words, showTime);
  ShouldShowHints = true;
  ShowWords = std::move(words);
  ShowTime = showTime;
}

}  // namespace dw
