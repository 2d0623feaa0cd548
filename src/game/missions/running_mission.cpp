/*
 * Answers questions about the mission under way from the save's flags and ids, and keeps no state
 * of its own. A step index goes through GetRunningMission to the mission's row and from there to a
 * step type and a row id, which the step_row functions look up in the table of that step's kind. A
 * received main mission takes precedence over a received branch mission. Progress through the
 * campaign is worked out separately, from the finished marks in the records of the main missions.
 */
#include "game/missions/running_mission.h"

#include <algorithm>

#include "game/core/scene_status.h"
#include "game/data/save/game_data_save.h"

namespace dw {
namespace {

using Save = GameDataSave;

// Yields two of the three states; FinishedAllMission does not come from here.
MissionState StateOf(bool received) {
  return received ? MissionState::DoingMission : MissionState::NoMission;
}

// Main missions go by their position, so this is also an id.
int PositionAfterLastFinished() {
  // The search runs from the end, so an unfinished mission before a finished one is passed over:
  // with 0, 1 and 3 finished the result is 4, not 2. It is 0 when none is finished and NUM when
  // the last one is.
  int position = MissionMainLoader::NUM;
  while (position > 0 && !MissionMainLoader::GetMissionMainRealData(position - 1).hasFinished) {
    --position;
  }
  return position;
}

}  // namespace

bool RunningMission::IsInMission() {
  return Save::ReceivedCurMissionMain || Save::ReceivedCurMissionBranch;
}

MissionState RunningMission::GetMissionMainState() { return StateOf(Save::ReceivedCurMissionMain); }

MissionState RunningMission::GetMissionBranchState() {
  return StateOf(Save::ReceivedCurMissionBranch);
}

bool RunningMission::IsInFinalMission() {
  // The id alone proves nothing, because AdvanceMainMission can point it at a mission that has not
  // been received yet.
  return Save::ReceivedCurMissionMain && Save::MissionMainID == kFinalMissionID;
}

bool RunningMission::IsInMissionKillAllPeople() {
  return GetCurMissionType() == MissionType::KillAllPeople &&
         SceneStatus::currentScene == GameScenes::NoviceVillage;
}

const MissionBaseOriData* RunningMission::GetRunningMission() {
  if (Save::ReceivedCurMissionMain)
    return &MissionRow(MissionUnlockType::Main, Save::MissionMainID);
  if (!Save::ReceivedCurMissionBranch) return nullptr;
  return &MissionRow(MissionUnlockType::Branch, Save::MissionBranchID);
}

MissionType RunningMission::GetMissionType(int index) {
  const MissionBaseOriData* mission = GetRunningMission();
  // An index out of range gives Null instead of a bad access, and FirstFindStep counts on that to
  // end its loop.
  if (!mission || index < 0 || index >= std::ssize(mission->missionTypes)) return MissionType::Null;
  return mission->StepType(index);
}

MissionType RunningMission::GetCurMissionType() {
  return GetMissionType(Save::MissionTypeCurrentIndex);
}

int RunningMission::CurStepRowID() {
  const MissionBaseOriData* mission = GetRunningMission();
  if (!mission) throw Error("no mission is running");
  return mission->StepRowID(Save::MissionTypeCurrentIndex);
}

const MissionFindGoodsOriData* RunningMission::FirstFindStep(MissionType type) {
  // Null also comes back when no mission runs, so GetRunningMission cannot be null inside the
  // loop.
  for (int step = 0; GetMissionType(step) != MissionType::Null; ++step) {
    if (GetMissionType(step) != type) continue;
    return &MissionFindGoodsLoader::GetMissionFindGoodsOriData(
        GetRunningMission()->StepRowID(step));
  }
  return nullptr;
}

const MissionBaseOriData& RunningMission::MissionRow(MissionUnlockType kind, int missionID) {
  if (kind == MissionUnlockType::Branch) {
    return MissionBranchLoader::GetMissionBranchOriData(missionID);
  }
  return MissionMainLoader::GetMissionOriData(missionID);
}

MissionRealData& RunningMission::RecordOf(const MissionBaseOriData& mission) {
  // A reference to the loader's own record: marking a main mission finished through it moves what
  // PositionAfterLastFinished finds.
  return mission.isMissionMain ? MissionMainLoader::GetMissionMainRealData(mission.ID)
                               : MissionBranchLoader::GetMissionBranchRealData(mission.ID);
}

MissionUnlockType RunningMission::KindOf(const MissionBaseOriData& mission) {
  return mission.isMissionMain ? MissionUnlockType::Main : MissionUnlockType::Branch;
}

const MissionBaseOriData* RunningMission::NextMainMission() {
  const int next = PositionAfterLastFinished();
  return next < MissionMainLoader::NUM ? &MissionMainLoader::GetMissionOriData(next) : nullptr;
}

void RunningMission::AdvanceMainMission() {
  const int next = PositionAfterLastFinished();
  // Capped so that the id stays that of an existing row: with 20 missions all finished, next is 20
  // and the id becomes 19.
  if (next > 0) Save::MissionMainID = std::min(next, MissionMainLoader::NUM - 1);
}

namespace step_row {

// None of these lookups checks the kind of the running step. The caller must know it from
// GetCurMissionType, or the id picks a row from the wrong table.
const MissionArriveDesOriData& Destination() {
  return MissionArriveDesLoader::GetMissionArriveDesOriData(RunningMission::CurStepRowID());
}

const MissionArriveSceneOriData& SceneToReach() {
  return MissionArriveSceneLoader::GetMissionArriveSceneOriData(RunningMission::CurStepRowID());
}

const MissionKillEnemyOriData& Fight() {
  return MissionKillEnemyLoader::GetMissionKillEnemyOriData(RunningMission::CurStepRowID());
}

const MissionSmallGameOriData& SmallGame() {
  return MissionSmallGameLoader::GetMissionSmallGameOriData(RunningMission::CurStepRowID());
}

const MissionFindGoodsOriData& Find() {
  return MissionFindGoodsLoader::GetMissionFindGoodsOriData(RunningMission::CurStepRowID());
}

const MissionBringBackOriData& Delivery() {
  return MissionBringBackLoader::GetMissionBringBackOriData(RunningMission::CurStepRowID());
}

bool IsHere(const MissionStepOriData& step) { return step.gameScene == SceneStatus::currentScene; }

const MissionKillEnemyOriData* FightHere(const MissionErrandOriData& errand) {
  if (!errand.hasEnemy) return nullptr;
  // The id is looked up only after hasEnemy has shown that the errand has a fight.
  const auto& fight = MissionKillEnemyLoader::GetMissionKillEnemyOriData(errand.kill_enemy_id);
  return IsHere(fight) ? &fight : nullptr;
}

}  // namespace step_row

}  // namespace dw
