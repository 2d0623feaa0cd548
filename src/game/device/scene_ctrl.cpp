/*
 * Carries a change of scene through three stages that share the static SceneStatus. LoadingScene
 * records the destination and loads the transit scene, where LoadNextScene waits for a bundle if
 * one is needed and loads the recorded scene. There GameSceneCtrl reads the recorded state and
 * builds either the menus or the play controllers.
 */
#include "game/device/scene_ctrl.h"

#include "engine/base/log.h"
#include "engine/base/main_thread.h"
#include "engine/scene/scene.h"
#include "engine/scene/template.h"
#include "game/device/scene_download.h"
#include "game/services/ads.h"
#include "game/services/windows.h"

namespace dw {

void GameSceneCtrl::LoadingScene(GameScenes scene, SceneState state) {
  // Recorded before the load, because the transit scene learns its destination only from this
  // status.
  RecordChange(scene, state);
  Scene::Load("Empty");
}

void GameSceneCtrl::OnCreate() {
  if (currentSceneState == SceneState::ForUI) {
    Template::Load("Prefabs/UICtrl").Instantiate();
    StartRoutine(ShowMenuAfterLoading());
    return;
  }
  Node& controller = Template::Load("Prefabs/GameCommonCtrl").Instantiate();
  if (const Template boards = Template::Find(fmt::format("GoogleAds/Google3D_{}", currentScene))) {
    services::Ads().BindSceneAds(boards.Instantiate(), controller);
  }
}

Routine GameSceneCtrl::ShowMenuAfterLoading() {
  // The wait runs on game time, so the time scale must not be zero when a menu scene starts.
  constexpr float kPollSeconds = 0.1f;
  services::Windows().SetCurrentProgress(LoadingVecolity::quick, 1);
  while (!services::Windows().GetLoadingFinished()) co_await GameSeconds(kPollSeconds);
  services::Windows().HideLoading();
  services::Windows().HandleMessage(UI_Manage_Message::UMM_MainMenu_Show, {});
}

void LoadNextScene::OnStart() {
  ReturnFreeMemory();
  StartRoutine(Load());
}

Routine LoadNextScene::Load() {
  co_await NextFrame();
  const GameScenes scene = SceneStatus::currentScene;
  if (SceneStatus::SceneName(scene).empty()) co_return;

  // LoadSceneFinish also turns true after a failed attempt, so the wait does not depend on
  // success; CanLoad below decides where to go.
  if (NeedDownloadScene && GameSceneDownload::HasBundle(scene)) {
    GameSceneDownload::GetInstance()->LoadScene(scene);
    while (!GameSceneDownload::LoadSceneFinish(scene)) co_await NextFrame();
  }
  if (!Scene::CanLoad(SceneStatus::SceneName(scene))) {
    // The menu's start button offers the download again. The scene was never entered, so it is not
    // recorded as left.
    LogError("The scene {} is not available; going to the main menu", scene);
    SceneStatus::currentScene = GameScenes::NoviceVillage;
    SceneStatus::currentSceneState = SceneState::ForUI;
  }
  // The name is looked up again, as the fallback above may have changed the scene.
  Scene::Load(SceneStatus::SceneName(SceneStatus::currentScene));
}

}  // namespace dw
