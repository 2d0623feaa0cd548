#pragma once

#include "engine/scene/routine.h"
#include "game/core/mission_kinds.h"
#include "game/core/scenes.h"

namespace dw {

class MissionCtrl;
class Player;

// Takes a mission from its acceptance, step by step, to its success page; or back, when it is given
// up or retried. What each kind of step puts into the scene is in step_setup.h, and what it takes
// out again in step_cleanup.h.
class Progress {
 public:
  void AcceptMission(MissionUnlockType kind, int missionID);
  // Asks the game's flow to take the player to the giver of a finished mission.
  void ReplayMission(MissionUnlockType kind, int missionID);

  // Sets the current step up, or shows the way to the scene where it takes place.
  void ParseMission();
  // The current step is done. This changes the mission entity's state and sets the next step up
  // before it returns, so a state calls it last.
  void FinishedSmallStage();
  void WinOneSmallGame(MiniGameType game);

  // Abandons the running mission. The caller renews the offers, with InitNextMission.
  void MissionFailedClear();
  // Goes back to the last step that can be begun afresh.
  void RetryMission();
  // What a success and a failure have in common: no mission runs afterwards.
  void EndMission();
  // True when leaving for that scene would abandon the step; the give-up page is then opened.
  bool GameSceneExit(GameScenes target) const;

  // A retry begins with at least the blood and ammunition that the step began with.
  static void SavePlayerState();
  static void RecoverPlayerState();
  // Takes a body out of play, with its icon and its bar. Null is ignored.
  static void ClearEnemy(Player* body);

  // Runs a routine that builds something for the step, and stops it if the mission is abandoned.
  RunningRoutine StartStepRoutine(Routine routine);
  // Has the next wave join this one after its wait, if it has one.
  void ScheduleNextWave();

 protected:
  explicit Progress(MissionCtrl& ctrl) : ctrl_(ctrl) {}

 private:
  static bool IsNextKillEnemyContinue(float& waitTime);
  Routine WaitToParseNextMission(float waitTime, int nextIndex);
  void Succeed();
  static Routine FinishMission(float waitTime);
  bool RefusesExit(GameScenes target) const;

  MissionCtrl& ctrl_;
};

}  // namespace dw
