/*
 * Carries a mission from acceptance through its steps to success, failure or a retry. The state
 * lives in GameDataSave: which kind was received, the mission's ID and the index of its step.
 * ParseMission sets up the step at that index, and FinishedSmallStage raises the index and parses
 * again until no step is left and Succeed takes over. A retry first clears up as a failure does,
 * then marks the same mission as running from an earlier or equal step.
 */
#include "game/missions/progress/progress.h"

#include <algorithm>

#include "game/core/mathf_vec.h"
#include "game/core/scene_status.h"
#include "game/data/save/game_data_save.h"
#include "game/missions/mission_ctrl.h"
#include "game/missions/progress/step_cleanup.h"
#include "game/missions/progress/step_setup.h"
#include "game/missions/progress/targets.h"
#include "game/missions/signposts.h"
#include "game/missions/steps/step_kit.h"
#include "game/npc/common/enemy_pool.h"
#include "game/overlay/ui_common.h"
#include "game/player/staging.h"
#include "game/services/analytics.h"
#include "game/services/hud.h"

namespace dw {
namespace {

using Save = GameDataSave;
using enum MissionType;

constexpr std::string_view kStepRoutines = "Step";
constexpr std::string_view kNextWaveRoutines = "WaitToParseNextMission";
constexpr std::string_view kFinishRoutine = "FinishMission";

// Each stock of ammunition, with what it held when the step began.
constexpr std::pair<int*, int*> kAmmunition[] = {
    {&Save::PistolBullet, &Save::MissionSavePistolBullet},
    {&Save::RilfeBullet, &Save::MissionSaveRilfeBullet},
    {&Save::ShotgunBullet, &Save::MissionSaveShotgunBullet},
};

void Report(MissionUnlockType kind, int missionID, FlurryType ifMain, FlurryType ifSide) {
  services::Analytics().FlurryTouched(kind == MissionUnlockType::Main ? ifMain : ifSide, missionID);
}

void TellFlow(FSMMessageType message) {
  MessageDispatcher::DispatchMsg(MessageDispatcher::SENDER_ID_IRRELEVANT, Play().gameFlowID,
                                 message);
}

void MarkRunning(MissionUnlockType kind, int missionID, int step) {
  const bool isMain = kind == MissionUnlockType::Main;
  // Both flags are written, so the two kinds are not received at once. Only the ID of the given
  // kind changes.
  Save::ReceivedCurMissionMain = isMain;
  Save::ReceivedCurMissionBranch = !isMain;
  (isMain ? Save::MissionMainID : Save::MissionBranchID) = missionID;
  Save::MissionTypeCurrentIndex = step;
}

// Long enough to see the last enemy fall, where there was one.
float SecondsBeforeSuccess(MissionType lastStep) {
  switch (lastStep) {
    case ArriveDes:
    case ArriveScene:
      return 0.2f;
    case SmallGame:
      return 1;
    case BringBootyBack:
      return 0.1f;
    default:
      return 1.5f;
  }
}

int RestartIndex(int step) {
  constexpr int kStepsOfARescue = 2;  // getting there, and freeing him
  switch (MissionCtrl::GetMissionType(step)) {
    case SmallGame:
    case FindHorse:
    case RideHorseBack:
      return 0;
    case KillEnemy:
      while (step > 0 && MissionCtrl::GetMissionType(step) == KillEnemy) --step;
      return step;
    case BringNpcBack:
      // A failed delivery at index 3 restarts at 1. The lower limit of 0 is for missions with
      // fewer steps before it.
      return std::max(step - kStepsOfARescue, 0);
    default:
      return step;
  }
}

}  // namespace

void Progress::AcceptMission(MissionUnlockType kind, int missionID) {
  if (kind == MissionUnlockType::Daily) return;
  // No mission is marked as running yet, so this may order a route to the next main one.
  // ClearRoute has to come after it.
  ctrl_.TrackMissionCancel();
  ctrl_.m_dMissionSpecialData.ClearData();
  ctrl_.m_dMissionSpecialData.SetMissionStartTimeSecond(MathfVec::GetNativeSeconds());
  ctrl_.RemoveOfferIcons();
  ClearRoute();

  MarkRunning(kind, missionID, 0);
  ParseMission();
  Report(kind, missionID, FlurryType::main_quest_accp, FlurryType::side_quest_accp);
  TellFlow(FSMMessageType::GameAcceptedMission);
  // A mission runs now, so this takes away the hints at the exits and goes no further.
  ctrl_.CheckMissionMainNav();
}

void Progress::ReplayMission(MissionUnlockType kind, int missionID) {
  // This only records the request and tells the game flow. The flags for received missions stay as
  // they are.
  Save::ShouldReplayMission = true;
  Save::IsReplayMissionMain = kind == MissionUnlockType::Main;
  Save::ReplayMissionID = missionID;
  TellFlow(FSMMessageType::GameReady2ReplayMission);
  ctrl_.CheckMissionMainNav();
  Report(kind, missionID, FlurryType::main_quest_replay, FlurryType::side_quest_replay);
}

void Progress::ParseMission() {
  services::Hud().UpdateMissionDescribeState();
  if (!MissionCtrl::IsInMission()) return;
  const MissionType step = MissionCtrl::GetCurMissionType();
  // Past the last step: he left, or the game was closed, before the success page came.
  if (step == Null) return Succeed();

  // At the first step this asks about index -1, which GetMissionType has to accept.
  const MissionType previous = MissionCtrl::GetMissionType(Save::MissionTypeCurrentIndex - 1);
  // A run of fights is retried as one.
  if (step != KillEnemy || previous != KillEnemy) SavePlayerState();
  SetUpStep(ctrl_);
}

void Progress::FinishedSmallStage() {
  ctrl_.RecoverNonNpcAndPolice();
  ctrl_.Entity().Command(FSMMessageType::Mission_Idle);
  const MissionType step = MissionCtrl::GetCurMissionType();
  // The last step is already done, so a late call must not raise the index any further.
  if (step == Null) return;
  // This depends on the step just finished and so has to come before the index is raised.
  if (step == ArriveDes || step == ArriveScene) RemoveDestination();

  ++Save::MissionTypeCurrentIndex;
  if (MissionCtrl::GetCurMissionType() != Null) return ParseMission();
  Succeed();
}

void Progress::Succeed() {
  services::Hud().DisableMissitonTimeRegulator();
  if (MissionCtrl::IsInFinalMission()) {
    ctrl_.MissionSuccessCalculate();
    ctrl_.MissionSuccessClear();
    return TellFlow(FSMMessageType::GameFinish);
  }
  // The final mission has returned above; the others wait according to their last step and then
  // show the success page.
  const MissionType lastStep = MissionCtrl::GetRunningMission()->missionTypes.back();
  // Both FinishedSmallStage and ParseMission can lead here for the same mission, so a wait already
  // under way is replaced and one page opens.
  ctrl_.StopRoutines(kFinishRoutine);
  ctrl_.StartRoutine(FinishMission(SecondsBeforeSuccess(lastStep)), kFinishRoutine);
}

Routine Progress::FinishMission(float waitTime) {
  // At a scene's start the page would open behind the loading screen.
  while (Overlay().uiLoading->IsLoadingActive) co_await NextFrame();
  co_await GameSeconds(waitTime);
  OpenMissionPage(MissionRelateWindows::MissionSuccess);
}

void Progress::WinOneSmallGame(MiniGameType game) {
  if (MissionCtrl::GetCurMissionType() != SmallGame) return;
  // Hands of twenty-one are counted here, before the test. The results of the other games must
  // already be in m_dMissionData when this is called.
  if (game == MiniGameType::TwentyOne) ++ctrl_.m_dMissionData.CurWinSmallGameNum;
  const MissionSmallGameOriData& step = step_row::SmallGame();
  if (step.miniGameType == game && ctrl_.m_dMissionData.Meets(step)) FinishedSmallStage();
}

// MissionFailedClear stops routines by this name, so what a step starts through here does not
// outlast a failure.
RunningRoutine Progress::StartStepRoutine(Routine routine) {
  return ctrl_.StartRoutine(std::move(routine), kStepRoutines);
}

bool Progress::IsNextKillEnemyContinue(float& waitTime) {
  const int next = Save::MissionTypeCurrentIndex + 1;
  if (MissionCtrl::GetMissionType(next) != KillEnemy) return false;
  const int rowID = MissionCtrl::GetRunningMission()->StepRowID(next);
  waitTime = MissionKillEnemyLoader::GetMissionKillEnemyOriData(rowID).wait_time;
  // With no waiting time the next fight is not started early and follows only when the present one
  // is finished.
  return waitTime > 0;
}

void Progress::ScheduleNextWave() {
  float waitTime = 0;
  if (!IsNextKillEnemyContinue(waitTime)) return;
  ctrl_.StartRoutine(WaitToParseNextMission(waitTime, Save::MissionTypeCurrentIndex + 1),
                     kNextWaveRoutines);
}

Routine Progress::WaitToParseNextMission(float waitTime, int nextIndex) {
  co_await GameSeconds(waitTime);
  // Suppose the wave was scheduled at index 2, so nextIndex is 3. If the fight was won during the
  // wait, the index is 3 already and nothing is left to do. Otherwise it is raised to 3 here, and
  // the next wave joins a fight that still goes on.
  if (Save::MissionTypeCurrentIndex >= nextIndex) co_return;
  ++Save::MissionTypeCurrentIndex;
  ParseMission();
}

void Progress::MissionFailedClear() {
  // The step's routines stop first so that they add nothing during the clean-up. The clean-up in
  // turn comes before EndMission, while the save still says which mission is running.
  ctrl_.StopRoutines(kStepRoutines);
  ctrl_.RecoverNonNpcAndPolice();
  CleanUpStep(ctrl_);
  ctrl_.Entity().Command(FSMMessageType::Mission_Idle);
  EndMission();
}

void Progress::EndMission() {
  ctrl_.StopRoutines(kNextWaveRoutines);
  ctrl_.StopRoutines(kFinishRoutine);
  // Has to read the flag before the next line clears it.
  if (Save::ReceivedCurMissionMain) MissionCtrl::AdvanceMainMission();
  Save::ReceivedCurMissionMain = Save::ReceivedCurMissionBranch = false;
  services::Hud().UpdateMissionDescribeState();
  ctrl_.CheckMissionMainNav();
}

void Progress::RetryMission() {
  const MissionBaseOriData* mission = MissionCtrl::GetRunningMission();
  if (!mission) return;
  const MissionUnlockType kind = MissionCtrl::KindOf(*mission);
  Report(kind, mission->ID, FlurryType::main_quest_retry, FlurryType::side_quest_retry);

  int& step = Save::MissionTypeCurrentIndex;
  // After the last step the index equals the number of steps. With three steps, 3 becomes 2, so
  // the retry has a real step to start from. The variable refers to the save itself.
  step = std::min(step, static_cast<int>(mission->missionTypes.size()) - 1);
  if (mission->StepType(step) == KillEnemy) ctrl_.m_dMissionSpecialData.KnifeKillEnmiesNum = 0;
  // Worked out while the mission is still running, because it looks up the types of its steps.
  const int restart = RestartIndex(step);

  MissionFailedClear();
  // That has begun to show the way to the next main mission.
  ctrl_.Entity().Command(FSMMessageType::Mission_Idle);
  // EndMission has cleared the flags and may have advanced the main mission, so kind, ID and step
  // are written again from values found before that.
  MarkRunning(kind, mission->ID, restart);
  ctrl_.CheckMissionMainNav();
  // Must come before ParseMission, which saves the present state and would otherwise overwrite the
  // saved one with what the failure left.
  RecoverPlayerState();
  ParseMission();
}

bool Progress::GameSceneExit(GameScenes target) const {
  if (!RefusesExit(target)) return false;
  OpenMissionPage(MissionRelateWindows::MissionGiveUp);
  return true;
}

bool Progress::RefusesExit(GameScenes target) const {
  using step_row::IsHere;
  const GameScenes here = SceneStatus::currentScene;
  switch (MissionCtrl::GetCurMissionType()) {
    case ArriveDes:
      return MissionCtrl::IsInFinalMission();
    case KillEnemy:
      return IsHere(step_row::Fight());
    case SmallGame:
      return IsHere(step_row::SmallGame());
    case FindHorse:
    case FindNpc:
      return IsHere(step_row::Find());
    case RideHorseBack:
      return !Play().isOnHorse && here != GameScenes::Bar;
    case BringNpcBack:
      // While the fight here goes on, every exit is refused. After it only the next scene on the
      // way to the place of delivery is open.
      if (step_row::FightHere(step_row::Delivery()) && !ctrl_.Entity().IsFightOver()) return true;
      return target != SceneStatus::GetNextScene(here, step_row::Delivery().gameScene);
    case KillAllPeople:
      return here == GameScenes::NoviceVillage;
    default:
      return false;
  }
}

void Progress::SavePlayerState() {
  Save::MissionSaveBlood = Loadout().current_blood;
  for (const auto& [stock, saved] : kAmmunition) *saved = *stock;
}

void Progress::RecoverPlayerState() {
  int& blood = Loadout().current_blood;
  // Takes the best of the present and the saved value, so a retry takes no health away. With 0 now
  // and 60 saved he gets 60, and he has at least 1 even if both are 0.
  blood = std::max({blood, Save::MissionSaveBlood, 1});
  Overlay().uiBackMoneyBlood->UpdateBlood();
  services::Hud().CheckBloodHints();

  // Ammunition follows the same rule: 5 now and 12 saved gives 12, while 20 now stays 20.
  for (const auto& [stock, saved] : kAmmunition) *stock = std::max(*stock, *saved);
  services::Hud().CheckShootAndReloadButton();
  Player::UpdateBullets();
}

void Progress::ClearEnemy(Player* body) {
  if (!body) return;
  // The marks refer to this body, so they go before EnemyGC takes it.
  RemoveEnemyMarks(*body);
  EnermyGC::GetInstance()->EnemyGC(*body);
}

}  // namespace dw
