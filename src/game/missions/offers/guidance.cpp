/*
 * Decides where the player is led while no mission runs, and has the mission entity draw the route
 * by giving it a target and then a command. A tracked mission comes first: while ShouldNavMission
 * is set, CheckMissionMainNav returns at once. A mission given in another scene gets hints at the
 * exits and a run to that scene, and one given here gets a route to its post.
 */
#include "game/missions/offers/guidance.h"

#include "game/core/scene_status.h"
#include "game/data/save/game_data_save.h"
#include "game/missions/mission_ctrl.h"
#include "game/missions/signposts.h"
#include "game/world/exits.h"

namespace dw {

void Guidance::CheckMissionMainNav() {
  if (ShouldNavMission) return;
  SceneInOutPosCtrl::GetInstance()->DestroyMissionHints();
  if (MissionCtrl::IsInMission() || GameDataSave::ShouldReplayMission) return;

  const MissionBaseOriData* next = MissionCtrl::NextMainMission();
  if (!next) return;
  if (next->missionReceiveScene != SceneStatus::currentScene) {
    PointToExit(next->missionReceiveScene, MissionUnlockType::Main);
  } else if (ctrl_.missionMainEffect.contains(next->ID)) {
    NavToDesPosition(next->missionRecPosType);
  }
}

void Guidance::CheckShouldNavMission() {
  if (ShouldNavMission) TrackMission(NavMissionType, NavMissionID);
}

void Guidance::TrackMission(MissionUnlockType kind, int missionID) {
  // The mission entity cannot show the way and run a step at once.
  if (kind == MissionUnlockType::Daily || MissionCtrl::IsInMission()) return;
  ShouldNavMission = true;
  NavMissionType = kind;
  NavMissionID = missionID;

  const MissionBaseOriData& mission = MissionCtrl::MissionRow(kind, missionID);
  SceneInOutPosCtrl::GetInstance()->DestroyMissionHints();
  if (mission.missionReceiveScene == SceneStatus::currentScene) {
    // A tracked mission need not be due, so its giver and marker are arranged first if it has no
    // marker yet. Otherwise the route could end at an empty post.
    ctrl_.GenerateAppointMissionNPC(kind, missionID);
    NavToDesPosition(mission.missionRecPosType);
  } else {
    PointToExit(mission.missionReceiveScene, kind);
  }
  trackingChanged.Emit();
}

void Guidance::TrackMissionCancel() {
  // The exchange clears the flag and tells whether it was set, so a second cancel does nothing. It
  // has to be clear before CheckMissionMainNav runs, or the next main mission would get no route.
  if (!std::exchange(ShouldNavMission, false)) return;
  ctrl_.Entity().Command(FSMMessageType::Mission_Idle);
  CheckMissionMainNav();
  trackingChanged.Emit();
}

void Guidance::PointToExit(GameScenes scene, MissionUnlockType kind) {
  SceneInOutPosCtrl::GetInstance()->CreateMissionHints(scene, kind);
  NavToMissionScene(scene);
}

void Guidance::NavToMissionScene(GameScenes scene) {
  ctrl_.Entity().SetTargetScene(scene);
  ctrl_.Entity().Command(FSMMessageType::Mission_RunToScene);
}

void Guidance::NavToDesPosition(ScenePosType post) {
  // If the post is not found, the entity keeps its present target and gets no command.
  if (const std::optional<Vec3> position = FindPost(post)) NavToDesPosition(*position);
}

void Guidance::NavToDesPosition(Vec3 position) {
  ctrl_.Entity().SetTargetPos(position);
  ctrl_.Entity().Command(FSMMessageType::Mission_RunToDes);
}

}  // namespace dw
