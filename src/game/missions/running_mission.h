#pragma once

#include "game/data/mission_steps.h"
#include "game/data/missions.h"

namespace dw {

enum class MissionState { NoMission, DoingMission, FinishedAllMission };

// What the save says about the campaign and the mission under way. It needs no scene.
class RunningMission {
 public:
  // The main mission that ends the story. Those after it are the epilogue.
  static constexpr int kFinalMissionID = 11;

  static bool IsInMission();
  static MissionState GetMissionMainState();
  static MissionState GetMissionBranchState();
  static bool IsInFinalMission();
  static bool IsInMissionKillAllPeople();

  // Null when none runs.
  static const MissionBaseOriData* GetRunningMission();
  // Null outside missions and past the last step.
  static MissionType GetMissionType(int index);
  static MissionType GetCurMissionType();
  // The running step's row in the table of its kind; throws when no step runs.
  static int CurStepRowID();
  // The row of the mission's first step of that kind, which is FindHorse or FindNpc; else null.
  static const MissionFindGoodsOriData* FirstFindStep(MissionType type);

  // Any kind but Branch counts as Main.
  static const MissionBaseOriData& MissionRow(MissionUnlockType kind, int missionID);
  static MissionRealData& RecordOf(const MissionBaseOriData& mission);
  static MissionUnlockType KindOf(const MissionBaseOriData& mission);

  // The one after the last that is finished; null when that was the last of all.
  static const MissionBaseOriData* NextMainMission();
  // Points MissionMainID at it, or at the last mission. With none finished it keeps its value.
  static void AdvanceMainMission();
};

// The running step's row, by the table that its kind uses.
namespace step_row {

const MissionArriveDesOriData& Destination();
const MissionArriveSceneOriData& SceneToReach();
const MissionKillEnemyOriData& Fight();
const MissionSmallGameOriData& SmallGame();
const MissionFindGoodsOriData& Find();
const MissionBringBackOriData& Delivery();

bool IsHere(const MissionStepOriData& step);
// The fight that comes with an errand, if it has one in this scene.
const MissionKillEnemyOriData* FightHere(const MissionErrandOriData& errand);

}  // namespace step_row

}  // namespace dw
