/*
 * Stands between the game controller and the missions, and keeps no state of its own. Nearly
 * everything is handed on to the mission flow service. The tutorial's enemy is read from the
 * scene's mission controller instead, and Halt sends its message straight to the mission entity.
 */
#include "game/flow/mission_link.h"

#include "game/core/entity.h"
#include "game/core/play_state.h"
#include "game/core/scene_status.h"
#include "game/data/mission_steps.h"
#include "game/missions/mission_ctrl.h"
#include "game/services/mission_flow.h"

namespace dw {

using services::MissionFlow;

void MissionLink::Begin() {
  MissionFlow().InitMissionData();
  MissionFlow().InitMissionNpc();
}

void MissionLink::BringTownsfolk() { MissionFlow().InitNoPermanentNpc(); }
Player* MissionLink::TutorialEnemy() const {
  // Null covers both a scene without a mission controller and a controller without an enemy.
  const MissionCtrl* ctrl = MissionCtrl::GetInstance().Get();
  return ctrl ? ctrl->TutorialEnemyPlayer.Get() : nullptr;
}

void MissionLink::AfterLoad() { MissionFlow().GameSceneAfterLoad(); }
void MissionLink::MyUpdate() { MissionFlow().MyUpdate(); }
void MissionLink::Save() { MissionFlow().SaveGameData(); }

bool MissionLink::ObjectsToLeavingFor(GameScenes scene) {
  return MissionFlow().GameSceneExit(scene);
}

bool MissionLink::SeeksHorseHere() const {
  int row = 0;
  // The left side runs first, so row has been filled in before the goods table is read with it.
  // For other kinds of mission the table is not read at all.
  return MissionFlow().GetCurMissionType(row) == MissionType::FindHorse &&
         MissionFindGoodsLoader::GetMissionFindGoodsOriData(row).gameScene ==
             SceneStatus::currentScene;
}

bool MissionLink::IsBringingHorseBack() const {
  int row = 0;
  return MissionFlow().GetCurMissionType(row) == MissionType::RideHorseBack;
}

void MissionLink::OfferAgain(MissionUnlockType kind, int missionID) {
  MissionFlow().GenerateAppointMissionNPC(kind, missionID);
}

void MissionLink::GuideToNextMission() { MissionFlow().CheckMissionMainNav(); }

void MissionLink::Abandon() { services::MissionFlow().MissionFailedClear(); }

void MissionLink::Halt() {
  // The entity is found by the ID that PlayState holds, so PlayState must still exist here.
  MessageDispatcher::DispatchMsg(MessageDispatcher::SENDER_ID_IRRELEVANT,
                                 PlayState::GetInstance()->missionID, FSMMessageType::Mission_Idle);
}

}  // namespace dw
