/*
 * Runs a horse race as two state machines that advance side by side. The flow's half is a timed
 * sequence from blackout through "Ready" and "Go" to the ride, the game over and the way out; the
 * player's half seats him, lets him steer and gives him back his normal riding. Execute moves at
 * most one step per call, and messages set the step that the next Execute acts on. Both steps are
 * static, so they outlive a race and Enter has to reset them. The result is settled when the
 * arrival or give-up message comes in, before the game over window is asked for.
 */
#include "game/minigames/race/horse_ride_states.h"

#include "game/core/input_pool.h"
#include "game/flow/game_ctrl.h"
#include "game/minigames/frame/game_road.h"
#include "game/minigames/race/horse_ride_ctrl.h"
#include "game/minigames/race/horse_ride_pos_ctrl.h"
#include "game/minigames/race/ui_horse_ride.h"
#include "game/overlay/minimap/minimap_ctrl.h"
#include "game/overlay/minimap/ui_minimap.h"
#include "game/overlay/ui_manage.h"
#include "game/player/staging.h"

namespace dw {
namespace {

using enum FSMMessageType;
using Window = UI_HorseRide_Creator;

// Added up, these waits start the ride about 2.6 s after PlayingBlack ends: 1 s before "Ready",
// 1.5 s on it and 0.1 s on "Go".
constexpr float kWorldHiddenSeconds = 1;
constexpr float kReadySeconds = 1.5f;
constexpr float kGoSeconds = 0.1f;
constexpr float kRouteRedraw = 0.5f;

// The path is drawn from where the player stands at the time of the call, so it must be repeated
// as he moves.
void DrawRoute() {
  HorseRidePosCtrl* course = HorseRidePosCtrl::GetInstance();
  const Ref<MyCtrlPlayer> player = MyCtrlPlayer::GetInstance();
  if (course && player) course->UpdateMinMipPath(player->GetPosition());
}

}  // namespace

// --- The game flow's half

namespace GameCtrlStates {
namespace {

using enum HRstates;

// One regulator serves all the waits below, so it has to be set before a waiting step is entered.
// The steps that follow BeginBlackout test it without a reset of their own here.
FlexibleTimeRegulator& Timer(GameCtrlEntity& flow) { return flow.m_dGCEdata.m_tTimeRegulator; }

void SetUpCourse() {
  if (HorseRidePosCtrl* course = HorseRidePosCtrl::GetInstance()) {
    course->Init();
    course->SetPathPoint();
  }
}

void Finish() {
  if (HorseRidePosCtrl* course = HorseRidePosCtrl::GetInstance()) course->FinishHorseRide();
}

}  // namespace

void HorseRideState::Enter(GameCtrlEntity& flow) const {
  m_sCurHrState = Null;
  // Held off for the whole race and given back in Exit, so that the mission's path does not mix
  // with the course route.
  flow.gameCtrl.missionCanDrawPath = false;
  if (MiniMapCtrl* map = MiniMapCtrl::GetInstance()) map->ClearPath();
  MiniMapIcons().Hide();
}

void HorseRideState::Exit(GameCtrlEntity& flow) const {
  InputPool::ClearAll();
  flow.gameCtrl.missionCanDrawPath = true;
}

void HorseRideState::Execute(GameCtrlEntity& flow) const {
  HRstates& step = m_sCurHrState;
  // Read once before the switch: a period that a step resets below is first tested on the next
  // call.
  const bool due = Timer(flow).IsTimeEnd();
  switch (step) {
    case Null:
      HorseRideCtrl::InitHR(Window::GetBetNumber());
      // This is the message the player's HorseRide state is registered under, so it starts the
      // other half.
      flow.gameCtrl.TellPlayer(MyCtrl_AcceptRideGame);
      BeginBlackout(flow);
      step = PlayingBlack;
      return;
    case PlayingBlack:
      if (!due) return;
      Timer(flow).ResetPeriodTime(kWorldHiddenSeconds);
      SetUpCourse();
      step = Waiting2ShowReady;
      OpenMiniGameStage(true);
      return;
    case Waiting2ShowReady:
      if (!due) return;
      DrawRoute();
      Window::ShowReady();
      Timer(flow).ResetPeriodTime(kReadySeconds);
      step = ShowingReady;
      return;
    case ShowingReady:
      if (!due) return;
      Window::ShowGo();
      Timer(flow).ResetPeriodTime(kGoSeconds);
      PlaySound(AudioName::game_draw);
      step = ShowingGo;
      return;
    case ShowingGo:
      if (!due) return;
      flow.gameCtrl.TellPlayer(MyCtrl_HorseRideGo);
      step = Runing;
      Timer(flow).ResetPeriodTime(kRouteRedraw);
      Window::StartRideTime();
      return;
    case Runing:
      if (!due) return;
      // Restarts the wait, so the route is redrawn about every 0.5 s for as long as the ride
      // lasts.
      Timer(flow).ReEnableRegulator();
      DrawRoute();
      return;
    case ArriveDes:
      flow.gameCtrl.TellPlayer(MyCtrl_ArriveDes);
      BeginBlackout(flow);
      step = Waiting2ShowGameOver;
      return;
    case Waiting2ShowGameOver:
      if (!due) return;
      step = ShowingGameOver;
      Window::SetCurrentWindow(HorseRideWindows::GameOver, UIWindows::HorseRideUI);
      return;
    case ShowingGameOver:
      return;
    // The course is finished on one call and the mini game left on the next, so the clean-up comes
    // before the change of state.
    case FinishedPlayingBlack:
      if (!due) return;
      step = FinishedGame;
      Finish();
      return;
    case FinishedGame:
      LeaveMiniGame(MiniGameType::HorseRide, true);
      return;
  }
}

// Nothing is reported as handled. The arrival counts only while the clock runs, and a give-up only
// before the arrival, so that neither can pay, or wipe, a race that is already over.
bool HorseRideState::OnMessage(GameCtrlEntity& flow, const Telegram& telegram) const {
  HRstates& step = m_sCurHrState;
  switch (telegram.msg) {
    case GameHorseRideArrive:
      if (step != Runing) return false;
      HorseRideCtrl::Calculate();
      Window::ArriveDestination();
      step = ArriveDes;
      return false;
    case GameHorseRideGiveUp:
      // Relies on the order of HRstates. A give-up during ShowingReady (3) is below ArriveDes (6)
      // and counts; one during Waiting2ShowGameOver (7) is dropped.
      if (step >= ArriveDes) return false;
      HorseRideCtrl::GiveUpCalculate();
      BeginBlackout(flow);
      step = Waiting2ShowGameOver;
      return false;
    case GameHorseRideLeave:
      step = FinishedPlayingBlack;
      BeginBlackout(flow);
      return false;
    default:
      return false;
  }
}

}  // namespace GameCtrlStates

// --- The player's half

namespace MyCtrlPlayerStates {
namespace {

using enum HorseRideStates;
using MoveType = Player::MoveType;

// Without a course, or a start position on it, he is seated where his body already stands.
void SeatAtTheStart(MyCtrlPlayer& ctrl) {
  const HorseRidePosCtrl* course = HorseRidePosCtrl::GetInstance();
  ctrl.InitPlayerHorseRide(course && course->GetPlayerPos() ? *course->GetPlayerPos()
                                                            : ctrl.ControlledBody().GetNode());
}

// Running, the camera swings round behind him; standing, the horse turns where the camera looks.
void Ride(MyCtrlPlayer& ctrl) {
  ctrl.PlayPlayHorseTurnAni(false);
  Player& horse = *ctrl.myHorse;
  const bool moving = horse.IsMoving();
  SetCameraFollowLook(moving);
  if (!moving) horse.RotateToCameraDir();
}

}  // namespace

void HorseRide::Enter(MyCtrlPlayer&) const { curHRStates = Null; }

// Done here rather than in the Finished step, so the reins go whichever way the state is left.
void HorseRide::Exit(MyCtrlPlayer& ctrl) const { ctrl.ShowReins(false); }

void HorseRide::Execute(MyCtrlPlayer& ctrl) const {
  HorseRideStates& step = curHRStates;
  switch (step) {
    case Null:
      Play().canHitPlayer = false;
      step = WaitingBlackEffect;
      return;
    // Entered by message rather than by a timer, so the interface, the seat and the camera change
    // when the sender says the screen is black.
    case IsBlackInitPlayer:
      UI_Manage::Send(UI_Manage_Message::UMM_PlayingUI_Hide);
      UI_Manage::Send(UI_Manage_Message::UMM_HorseRide_Show,
                      UIHrPara{HorseRideWindows::Riding, UIWindows::PlayingUI});
      SeatAtTheStart(ctrl);
      step = WaitingToStart;
      SetCameraSituation(CameraTBOrbitPos::MiniGame_HorseRide);
      return;
    case GoGoGo:
      return Ride(ctrl);
    // Undoes what the race changed: movement, the player's setup, his being hittable and the
    // camera. The command comes last, so he goes back to ordinary riding with all of that
    // restored.
    case Finished:
      ctrl.myHorse->SetCurrentMoveStates(MoveType::RockCtrl);
      ctrl.RecoverPlayerHorseRide();
      Play().canHitPlayer = true;
      SetCameraSituation(CameraTBOrbitPos::RunWithHorse);
      ctrl.Command(MyCtrl_RunWithHorse);
      return;
    case WaitingBlackEffect:
    case WaitingToStart:
    case ArriveDes:
      return;
  }
}

bool HorseRide::OnMessage(MyCtrlPlayer& ctrl, const Telegram& telegram) const {
  HorseRideStates& step = curHRStates;
  switch (telegram.msg) {
    case MyCtrl_IsBlackInitPlayer:
      step = IsBlackInitPlayer;
      return true;
    case MyCtrl_HorseRideGo:
      step = GoGoGo;
      ctrl.ShowReins(true);
      ctrl.myHorse->SetCurrentMoveStates(MoveType::RockCtrl);
      return true;
    case MyCtrl_ArriveDes:
      step = ArriveDes;
      ctrl.myHorse->SetCurrentMoveStates(MoveType::Idle);
      return true;
    case GameHorseRideLeave:
      // Not reported as handled: nothing else wants it.
      step = Finished;
      return false;
    default:
      return false;
  }
}

}  // namespace MyCtrlPlayerStates

void RegisterHorseRideStates() {
  GameCtrlStates::GlobalPlayerState().Route(GameHorseRideBegin,
                                            GameCtrlStates::HorseRideState::Instance());
  MyCtrlPlayer::RegisterState(MyCtrl_AcceptRideGame, MyCtrlPlayerStates::HorseRide::Instance());
}

}  // namespace dw
