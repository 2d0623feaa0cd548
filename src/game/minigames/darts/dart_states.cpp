/*
 * Runs a game of darts as two step machines that advance once per Execute and wait on timers or
 * telegrams. The flow's half fades, opens the board, announces the round and sends
 * MyCtrl_DartBeginShoot. The player's half then takes the touches, times the flight, has the dart
 * scored and moves the camera, and at the end of a turn may answer with GameDartNextRound or
 * GameDartFinish. Each half keeps its step in a static variable that Enter resets, while scores
 * and turn order are kept by DartCtrl, called Rules here.
 */
#include "game/minigames/darts/dart_states.h"

#include "game/core/input_pool.h"
#include "game/data/save/game_data_save.h"
#include "game/device/audio_controller.h"
#include "game/flow/game_ctrl.h"
#include "game/minigames/darts/dart_ctrl.h"
#include "game/minigames/darts/dart_pos_ctrl.h"
#include "game/minigames/darts/ui_dart.h"
#include "game/minigames/frame/bar_table.h"
#include "game/minigames/frame/game_road.h"
#include "game/overlay/common/tutorial_overlay.h"
#include "game/overlay/ui_common.h"
#include "game/overlay/ui_manage.h"
#include "game/player/staging.h"

namespace dw {
namespace {

using enum FSMMessageType;
using enum UI_Manage_Message;
using Window = WindowCreator<UI_Dart>;
using Rules = DartCtrl;

// A period that is already over, so the waiting step ends on the next Execute.
constexpr float kNextFrame = -1;

void CloseTutorial() {
  if (GameDataSave::HasPlayedDartTutorial) return;
  if (UI_Common_Tutorial* tutorial = Overlay().uiTutorial)
    tutorial->SetTutorialShow(TutorialStep::FinishedAll);
}

}  // namespace

// --- The game flow's half

namespace GameCtrlStates {
namespace {

using enum Dartstates;

constexpr float kRoundHintWait = 1.5f;
constexpr float kGameOverWait = 1;

FlexibleTimeRegulator& Timer(GameCtrlEntity& flow) { return flow.m_dGCEdata.m_tTimeRegulator; }

void Begin(GameCtrlEntity& flow) {
  SetBarAmbience(false);
  Rules::InitDart(Window::Forward(&UI_Dart::GetBetNumber), UI_Dart::PlayerNumber());
  flow.gameCtrl.TellPlayer(MyCtrl_AcceptDartGame);
  BeginBlackout(flow);
}

// The game state opens the board's page itself; the player's state only sets up body and camera.
void OpenBoard(GameCtrlEntity& flow) {
  if (DartPosCtrl* board = DartPosCtrl::GetInstance()) board->Init();
  UI_Manage::Send(UMM_PlayingUI_Hide);
  UI_Manage::Send(UMM_Dart_Show, UIDartPara{DartWindows::Shooting, UIWindows::PlayingUI});
  Timer(flow).ResetPeriodTime(kNextFrame);
  OpenMiniGameStage(true);
}

void Finish() {
  LeaveMiniGame(MiniGameType::Dart, true);
  SetBarAmbience(true);
}

}  // namespace

void DartState::Enter(GameCtrlEntity&) const { m_sCurDartState = Null; }

void DartState::Exit(GameCtrlEntity&) const {
  InputPool::ClearAll();
  CloseTutorial();
}

void DartState::Execute(GameCtrlEntity& flow) const {
  Dartstates& step = m_sCurDartState;
  // Read once before the switch, so a timer set in one step is first tested on the following call,
  // by the step that waits for it.
  const bool due = Timer(flow).IsTimeEnd();
  switch (step) {
    case Null:
      Begin(flow);
      step = PlayingBlack;
      return;
    case PlayingBlack:
      if (!due) return;
      OpenBoard(flow);
      step = Waiting2Round;
      return;
    case Waiting2Round:
      if (!due) return;
      Window::Forward(&UI_Dart::ShowShootingRound);
      Timer(flow).ResetPeriodTime(kRoundHintWait);
      step = ShowingRound;
      return;
    case ShowingRound:
      if (!due) return;
      flow.gameCtrl.TellPlayer(MyCtrl_DartBeginShoot);
      step = Shooting;
      return;
    // Nothing is timed here: the telegrams from EndTurn, or a leave or give-up, move the game on.
    case Shooting:
      return;
    case Waiting2ShowGameOver:
      if (!due) return;
      Window::Forward(&UI_Dart::SetCurrentWindow, DartWindows::GameOver, UIWindows::DartUI);
      step = ShowingGameOver;
      return;
    case ShowingGameOver:
      return;
    case FinishedPlayingBlack:
      if (due) step = FinishedGame;
      return;
    case FinishedGame:
      return Finish();
  }
}

bool DartState::OnMessage(GameCtrlEntity& flow, const Telegram& telegram) const {
  Dartstates& step = m_sCurDartState;
  // A turn booked in the fade of a give-up or a leave must not call the game back.
  const bool leaving = step == FinishedPlayingBlack || step == FinishedGame;
  switch (telegram.msg) {
    case GameDartNextRound:
      if (leaving) return true;
      Timer(flow).ResetPeriodTime(kNextFrame);
      step = Waiting2Round;
      return true;
    case GameDartFinish:
      if (leaving) return true;
      Rules::Calculate();
      Timer(flow).ResetPeriodTime(kGameOverWait);
      step = Waiting2ShowGameOver;
      return true;
    case GameDartLeave:
    case GameDartGiveUp:
      BeginBlackout(flow);
      step = FinishedPlayingBlack;
      return true;
    default:
      return false;
  }
}

}  // namespace GameCtrlStates

// --- The player's half

namespace MyCtrlPlayerStates {
namespace {

using enum DartStates;

// Counted from the release, since the landing sends no telegram. The flight has to fit inside it;
// with the default speed a straight throw takes about 0.24 s, which also puts it just before the
// hit sound at 0.3 s.
constexpr float kLandingWait = .5f;
constexpr float kHitSoundDelay = .3f;
constexpr float kCameraFlyWait = 1;
constexpr float kRoundScoreWait = 1.5f;
constexpr float kCameraBackWait = 1;

FlexibleTimeRegulator& Timer(MyCtrlPlayer& ctrl) { return ctrl.Data().m_tTimeRegulator; }

void ClearBoard() {
  if (const DartPosCtrl* board = DartPosCtrl::GetInstance()) board->ResetDartModels();
}

// Runs when the landing wait is over. While the turn continues, the next dart is asked for at once
// and the thrown ones stay in the board. Otherwise the camera steps follow, and EndTurn comes 1 +
// 1.5 + 1 = 3.5 s later.
void ScoreLandedDart(MyCtrlPlayer& ctrl) {
  Rules::CalculateScore();
  if (const DartPosCtrl* board = DartPosCtrl::GetInstance()) board->ClearTargetHintPlane();
  Window::Forward(&UI_Dart::ShowCurrentScore);
  Window::Forward(&UI_Dart::UpdateShootingState);
  const DartScoreState outcome = Rules::currentScoreState;
  if (outcome == DartScoreState::red_Continue || outcome == DartScoreState::blue_Continue) {
    Dart::curDartStates = Waiting2StartTouch;
    return;
  }
  if (const DartPosCtrl* board = DartPosCtrl::GetInstance()) board->PlayCamFly2Target();
  Timer(ctrl).ResetPeriodTime(kCameraFlyWait);
  Dart::curDartStates = CameraFly2Target;
}

// Books the turn that the camera has just shown, and says who throws next.
void EndTurn(MyCtrlPlayer& ctrl) {
  using enum DartScoreState;
  const DartScoreState outcome = Rules::currentScoreState;
  const GameCtrl& game = *GameCtrl::GetInstance();
  if (Rules::IsGameFinish(outcome)) {
    Dart::curDartStates = WaitingGameFinish;
    game.TellFlow(GameDartFinish);
  } else if (outcome == red_Round_Finish || outcome == red_Bust_Finish) {
    if (!GameDataSave::HasPlayedDartTutorial) {
      // Has to come before the flag is set, because CloseTutorial returns at once when the flag is
      // true and the tutorial would stay on screen.
      CloseTutorial();
      GameDataSave::HasPlayedDartTutorial = true;
    }
    Rules::SetLeftScore();
    Rules::SetNextDartRound();
    if (Rules::IsDoublePlayer()) {
      Dart::curDartStates = Waiting2StartTouch;
    } else {
      // The player rests here until the flow has shown the round for 1.5 s and sent
      // MyCtrl_DartBeginShoot.
      Dart::curDartStates = WaitingToStart;
      game.TellFlow(GameDartNextRound);
    }
  } else {
    Rules::SetLeftScore();
    Rules::SetNextDartRound();
    Dart::curDartStates = WaitingToStart;
    game.TellFlow(GameDartNextRound);
  }
  ClearBoard();
  Window::Forward(&UI_Dart::UpdateShootingState);
  (void)ctrl;
}

}  // namespace

void Dart::Enter(MyCtrlPlayer&) const { curDartStates = Null; }

void Dart::Execute(MyCtrlPlayer& ctrl) const {
  DartStates& step = curDartStates;
  const bool due = Timer(ctrl).IsTimeEnd();
  switch (step) {
    case Null:
      Play().canHitPlayer = false;
      step = WaitingBlackEffect;
      return;
    // These steps end by telegram and not by time. TouchingScreen, for one, lasts until the dart
    // itself reports MyCtrl_DartFlying or MyCtrl_DartShootFailed on release.
    case WaitingBlackEffect:
    case WaitingToStart:
    case TouchingScreen:
    case WaitingGameFinish:
      return;
    case IsBlackInitPlayer:
      InitPlayerDart(ctrl);
      if (const DartPosCtrl* board = DartPosCtrl::GetInstance()) board->SetCameraActive(true);
      SetCameraSituation(CameraTBOrbitPos::MiniGame_Dart);
      step = WaitingToStart;
      return;
    case Waiting2StartTouch:
      // Runs once before each throw and drops earlier touches, so that WaitingTouchScreen reacts
      // to a new press.
      InputPool::ClearDartScreen();
      if (const DartPosCtrl* board = DartPosCtrl::GetInstance()) board->SetCurrentHint();
      if (!GameDataSave::HasPlayedDartTutorial) {
        if (UI_Common_Tutorial* tutorial = Overlay().uiTutorial)
          tutorial->SetTutorialShow(TutorialStep::Dart_MoveTop);
      }
      step = WaitingTouchScreen;
      return;
    case WaitingTouchScreen:
      if (!InputPool::IsTouchBegin) return;
      Rules::SetDartBegin(InputPool::TouchScreenPos.x, InputPool::TouchScreenPos.y);
      step = TouchingScreen;
      return;
    case DartFlying:
      if (due) ScoreLandedDart(ctrl);
      return;
    case CameraFly2Target:
      if (!due) return;
      Window::Forward(&UI_Dart::ShowRoundScore);
      Timer(ctrl).ResetPeriodTime(kRoundScoreWait);
      step = CameraReachTarget;
      return;
    case CameraReachTarget:
      if (!due) return;
      if (const DartPosCtrl* board = DartPosCtrl::GetInstance()) board->PlayCamBack2Normal();
      Timer(ctrl).ResetPeriodTime(kCameraBackWait);
      step = CameraBackToNormal;
      return;
    case CameraBackToNormal:
      if (due) EndTurn(ctrl);
      return;
    // Undoes what the earlier steps set up: board camera, body, canHitPlayer and camera situation.
    // The closing command then asks for the ordinary running state.
    case GameFinish:
      if (const DartPosCtrl* board = DartPosCtrl::GetInstance()) {
        board->ResetDartModels();
        board->SetCameraActive(false);
      }
      RecoverPlayerDart(ctrl);
      Play().canHitPlayer = true;
      SetCameraSituation(CameraTBOrbitPos::RunWithoutHorse);
      ctrl.Command(MyCtrl_RunWithoutHorse);
      return;
  }
}

bool Dart::OnMessage(MyCtrlPlayer& ctrl, const Telegram& telegram) const {
  DartStates& step = curDartStates;
  switch (telegram.msg) {
    case MyCtrl_IsBlackInitPlayer:
      step = IsBlackInitPlayer;
      return true;
    case MyCtrl_DartBeginShoot:
      InputPool::ClearRockButton();
      step = Waiting2StartTouch;
      return true;
    case MyCtrl_DartFlying:
      CloseTutorial();
      PlaySound(AudioName::game_dart_shoot);
      if (AudioController* audio = AudioController::GetInstance())
        audio->PlaySoundDelay(AudioName::game_dart_hit, kHitSoundDelay, 1);
      Timer(ctrl).ResetPeriodTime(kLandingWait);
      step = DartFlying;
      return true;
    // A refused swipe scores nothing and starts no landing timer. The player goes back to waiting
    // for a touch, with input cleared and the hint shown afresh.
    case MyCtrl_DartShootFailed:
      step = Waiting2StartTouch;
      Rules::ResetCurrentDart();
      return true;
    // Accepted in whatever step the player is. GameDartGiveUp isn't handled here; the flow's half
    // answers it with its fade.
    case GameDartLeave:
      step = GameFinish;
      return true;
    default:
      return false;
  }
}

}  // namespace MyCtrlPlayerStates

// The first route lets GameDartBegin start the flow's half. That half sends MyCtrl_AcceptDartGame
// in its first step, which is the message the player's half is registered under, so a game needs
// both entries.
void RegisterDartStates() {
  GameCtrlStates::GlobalPlayerState().Route(GameDartBegin, GameCtrlStates::DartState::Instance());
  MyCtrlPlayer::RegisterState(MyCtrl_AcceptDartGame, MyCtrlPlayerStates::Dart::Instance());
}

}  // namespace dw
