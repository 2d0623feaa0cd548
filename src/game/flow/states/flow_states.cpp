/*
 * Sets up the routes between the flow's modes and runs the first and the last of them. GameStart
 * picks the tutorial, a revival in the bar or free play, and the choice goes out as a message that
 * the routing table turns into a state. The ending moves through its steps one update at a time,
 * waits on the shared timer for the black screen, and then stays with the credits until a message
 * ends them.
 */
#include "game/flow/states/flow_states.h"

#include "game/core/input_pool.h"
#include "game/core/scene_status.h"
#include "game/data/save/game_data_save.h"
#include "game/flow/game_ctrl.h"
#include "game/overlay/ui_manage.h"
#include "game/player/staging.h"

namespace dw {

GameCtrlEntity::GameCtrlEntity(GameCtrl& controller) : gameCtrl(controller) {
  m_pStateMachine.SetGlobalState(&GameCtrlStates::GlobalPlayerState());
  m_pStateMachine.SetCurrentState(GameCtrlStates::InitialState::Instance());
}

namespace GameCtrlStates {

using enum FSMMessageType;

// Built on the first call, so a mini-game that adds its route during start-up finds the table
// ready, whatever the order of static initialisation.
RoutingState<GameCtrlEntity>& GlobalPlayerState() {
  static RoutingState<GameCtrlEntity> modes{
      {GameNormalMission, MissionState::Instance()},
      {GameReady2ReplayMission, ReplayMissionState::Instance()},
      {GameTutorial, TutorialState::Instance()},
      {GameFinish, GameFinishState::Instance()},
  };
  return modes;
}

// Replaces whatever wait was left in m_tTimeRegulator. The caller goes on to a step that polls
// this timer, and changes the scene only then.
void BeginBlackout(GameCtrlEntity& flow) {
  FlashBlack();
  flow.m_dGCEdata.m_tTimeRegulator.ResetPeriodTime(kBlackoutSeconds);
}

void BeginFreePlay(GameCtrl& game) {
  game.cameraCtrl->SetTarget(game.isOnHorse ? CameraTBOrbitPos::RunWithHorse
                                            : CameraTBOrbitPos::RunWithoutHorse);
  UI_Manage::Send(UI_Manage_Message::UMM_PlayingUI_Show);
  game.TellPlayer(game.isOnHorse ? MyCtrl_RunWithHorse : MyCtrl_RunWithoutHorse);
  // The replay request is only read here; the replay state clears it when the request is met or
  // given up.
  game.TellFlow(GameDataSave::ShouldReplayMission ? GameReady2ReplayMission : GameNormalMission);
}

bool InitialState::OnMessage(GameCtrlEntity& flow, const Telegram& telegram) const {
  if (telegram.msg != GameStart) return false;
  GameCtrl& game = flow.gameCtrl;
  // Tested first, so a pending revival or replay has to wait until the tutorial has been played.
  if (!GameDataSave::HasPlayedTutorial) {
    game.TellPlayer(MyCtrl_RunWithoutHorse);
    game.TellFlow(GameTutorial);
  } else if (GameDataSave::ShouldRevival && SceneStatus::currentScene == GameScenes::Bar) {
    // Cleared before the messages go out, so one request wakes him once. In another scene than the
    // bar the flag stays set and free play begins instead.
    GameDataSave::ShouldRevival = false;
    game.TellPlayer(MyCtrl_WakeUp);
    game.TellFlow(GameNormalMission);
  } else {
    BeginFreePlay(game);
  }
  return true;
}

void GameFinishState::Enter(GameCtrlEntity& flow) const {
  flow.m_dGCEdata.m_sCurFinishState = GameFinishStates::Init;
}

void GameFinishState::Execute(GameCtrlEntity& flow) const {
  GameFinishStates& step = flow.m_dGCEdata.m_sCurFinishState;
  GameCtrl& game = flow.gameCtrl;
  switch (step) {
    case GameFinishStates::Init:
      UI_Manage::Send(UI_Manage_Message::UMM_PlayingUI_Hide);
      game.missions.Halt();
      BeginBlackout(flow);
      step = GameFinishStates::PlayingEffect;
      break;
    case GameFinishStates::PlayingEffect:
      if (!flow.m_dGCEdata.m_tTimeRegulator.IsTimeEnd()) break;
      step = GameFinishStates::Walking;
      game.TellPlayer(MyCtrl_GameFinishWalkOutTown);
      InputPool::ClearAll();
      PlaySound(AudioName::music_main);
      UI_Manage::Send(UI_Manage_Message::UMM_Credits_Show, UIWindows::PlayingUI);
      break;
    // Reached only through OnMessage; no step of the script leads here.
    case GameFinishStates::Ready2Exit:
      game.Quit(GameScenes::NoviceVillage, SceneState::ForUI);
      // Moves on at once, or the next update would ask to quit again.
      step = GameFinishStates::Exiting;
      break;
    // Walking has no time limit: it lasts until GameFinish_CreditSkip arrives.
    case GameFinishStates::Walking:
    case GameFinishStates::Exiting:
      break;
  }
}

// The step is not checked, so a skip that comes during the blackout goes straight to the exit
// without the walk.
bool GameFinishState::OnMessage(GameCtrlEntity& flow, const Telegram& telegram) const {
  if (telegram.msg != GameFinish_CreditSkip) return false;
  flow.m_dGCEdata.m_sCurFinishState = GameFinishStates::Ready2Exit;
  return true;
}

}  // namespace GameCtrlStates
}  // namespace dw
