/*
 * Runs a fighting scene from its creation to its end. OnCreate makes the flow entity, OnUpdate
 * then steps the parts in a fixed order, and TellFlow and TellPlayer reach the entities by
 * message. Quit checks whether the scene may be left and starts WaitingToQuit, which saves, tidies
 * up and hands over to GameSceneCtrl. The flags isExitingGame and hasLeftScene_ keep a second
 * departure and a misplaced pose out of that sequence.
 */
#include "game/flow/game_ctrl.h"

#include "game/characters/logic/enemy_factory.h"
#include "game/core/input_pool.h"
#include "game/data/save/game_data_save.h"
#include "game/device/audio_controller.h"
#include "game/device/scene_ctrl.h"
#include "game/device/scene_download.h"
#include "game/overlay/minimap/minimap_ctrl.h"
#include "game/overlay/minimap/ui_minimap.h"
#include "game/overlay/pools/blood_bars.h"
#include "game/overlay/ui_common.h"
#include "game/overlay/ui_manage.h"

namespace dw {
namespace {

void Tell(int receiver, FSMMessageType message) {
  MessageDispatcher::DispatchMsg(MessageDispatcher::SENDER_ID_IRRELEVANT, receiver, message);
}

// The interface outlives the scene, and must not go on showing what was in it.
void CoverSceneWithLoading() {
  UI_Manage::Send(UI_Manage_Message::UMM_PlayingUI_Hide);
  Overlay().Show(UICommonType::Loading);
  UI_Manage::GetInstance()->uiPlayingUIBloods->DestroyAllBlood();
  MiniMapIcons().DestroyAllHints();
  if (MiniMapCtrl* map = MiniMapCtrl::GetInstance()) map->ClearPath();
}

}  // namespace

void GameCtrl::Describe(Fields& fields) {
  fields("myPlayer", myPlayer)("myHorse", myHorse)("cameraCtrl", cameraCtrl);
}

Ref<GameCtrl> GameCtrl::GetInstance() {
  // The cast gives null both when there is no PlayState and when it is of another type.
  return dynamic_cast<GameCtrl*>(PlayState::GetInstance().Get());
}

void GameCtrl::TellFlow(FSMMessageType message) const { Tell(gameFlowID, message); }
void GameCtrl::TellPlayer(FSMMessageType message) const { Tell(playerControllerID, message); }

void GameCtrl::OnCreate() {
  PlayState::OnCreate();
  // The three references are filled through Describe and must be set by now.
  playerNode = myPlayer->GetNode();
  horseNode = myHorse->GetNode();
  cameraNode = cameraCtrl->GetNode();
  gameCtrlEntity = MakeEntity<GameCtrlEntity>(*this);
  gameFlowID = gameCtrlEntity->ID();
}

void GameCtrl::OnDestroy() {
  // The player goes first and the flow entity second, both before the base is torn down.
  m_pCtrlPlayer.reset();
  gameCtrlEntity.reset();
  PlayState::OnDestroy();
}

void GameCtrl::OnUpdate() {
  // There is no controller when the scene's start has faulted.
  if (IsPaused() || !m_pCtrlPlayer) return;
  GameCtrlData::Advance(Time::Delta());
  InputPool::MyUpdate(*this);
  gameCtrlEntity->MyUpdate();
  missions.MyUpdate();
  m_pCtrlPlayer->MyUpdate();
  m_pCtrlPlayer->ctrlPlayer->MyUpdate();
  m_pCtrlPlayer->myHorse->MyUpdate();
  EnemyFactory::GetInstance()->MyUpdate();
}

void GameCtrl::OnBackground(bool inBackground) {
  // Android may end a background process without further notice, so this can be the last chance to
  // save.
  if (inBackground) SavePlayerPos();
}

void GameCtrl::SavePlayerPos() {
  // After the departure the current scene is already the next one, and the old position would be
  // stored under its id.
  if (m_pCtrlPlayer && !hasLeftScene_) {
    GameDataSave::PlayerHasBurn = true;
    GameDataSave::CurrentSceneID = static_cast<int>(SceneStatus::currentScene);
    GameDataSave::CurrentPlayerPosition = m_pCtrlPlayer->GetPosition();
    GameDataSave::CurrentPlayerRotation = ToEuler(m_pCtrlPlayer->GetRotation());
    // Until his horse is built, a rider still stands on the ground.
    if (IsHorseSettled()) GameDataSave::PlayerIsOnHorse = isOnHorse;
    missions.Save();
  }
  GameDataSave::SaveDatas();
}

void GameCtrl::Quit(GameScenes scene, SceneState state) {
  // The lesson is laid out in the village only, and an unfinished one is not kept.
  if (!GameDataSave::HasPlayedTutorial && state == SceneState::ForFighting) return;
  if (GameSceneDownload::NeedDownloadScene(scene)) {
    UI_Manage::Send(UI_Manage_Message::UMM_Downloading_Show,
                    UIDownloadPara{scene, state, DownloadingCall::GamePlaying});
    // Nothing has been marked as leaving yet, so the player can quit again once the download is
    // done.
    return;
  }
  // While a departure is pending, a further call must not change its destination.
  if (isExitingGame) return;
  gameScene = scene;
  sceneState = state;
  isExitingGame = true;
  if (missions.ObjectsToLeavingFor(scene)) {
    // Taken back when the mission objects, or every later Quit would stop at the check above.
    isExitingGame = false;
    return;
  }
  StartRoutine(WaitingToQuit());
}

Routine GameCtrl::WaitingToQuit() {
  // Game time, so that a window which froze play closes first.
  constexpr float kDelay = 0.02f;
  co_await GameSeconds(kDelay);

  CoverSceneWithLoading();
  // The pose must be saved before LoadingScene changes the status that SavePlayerPos reads.
  SavePlayerPos();
  // The next scene's waits in game time would stand still if a frozen time scale were carried
  // over.
  SetTimeScale(1);
  AudioController& audio = *AudioController::GetInstance();
  // The ambience is found through the scene's own AudioSceneCtrl, so it has to be cleared while
  // that still exists.
  audio.ClearMusic(AudioName::env);
  if (sceneState == SceneState::ForUI) audio.PlaySound(AudioName::music_main, 1);
  // Set before the status changes, so that a save on going to the background leaves the stored
  // pose alone.
  hasLeftScene_ = true;
  GameSceneCtrl::LoadingScene(gameScene, sceneState);
}

}  // namespace dw
