/*
 * Routes are found by climbing a tree of scenes from the destination towards the Canyon, and each
 * scene change records where the player came from.
 */
#include "game/core/scene_status.h"

namespace dw {
namespace {

using enum GameScenes;

// The route tree hangs from the Canyon, whose parent is Null.
GameScenes TowardCanyon(GameScenes scene) {
  if (scene == Bar) return NoviceVillage;
  if (scene == Mine) return Forest;
  return scene == Canyon ? Null : Canyon;
}

}  // namespace

// Relies on the played scenes being declared in one run.
bool SceneStatus::IsPlayable(GameScenes scene) {
  return scene >= NoviceVillage && scene <= Cemetery;
}

std::string_view SceneStatus::SceneName(GameScenes scene) {
  if (scene == Cell) return "cell";
  if (scene == Bar) return "bar";
  return IsPlayable(scene) || scene == ForTarvUI ? EnumName(scene) : "";
}

GameScenes SceneStatus::GetSceneFromID(int sceneID) {
  return sceneID < 0 ? NoviceVillage : static_cast<GameScenes>(sceneID);
}

GameScenes SceneStatus::GetNextScene(GameScenes curScene, GameScenes destScene) {
  if (!IsPlayable(curScene) || !IsPlayable(destScene)) return Null;
  if (curScene == destScene) return curScene;
  for (GameScenes step = destScene; step != Null; step = TowardCanyon(step)) {
    // From the Canyon to Mine the climb stops at Forest, whose parent is the Canyon. If the climb
    // never meets curScene, the way leads up through curScene's own parent.
    if (TowardCanyon(step) == curScene) return step;
  }
  return TowardCanyon(curScene);
}

GameScenes SceneStatus::GetLegalTransition(GameScenes curScene, GameScenes destScene) {
  return GetNextScene(destScene, curScene);
}

void SceneStatus::RecordChange(GameScenes scene, SceneState state) {
  lastSceneState = currentSceneState;
  // Must run before currentScene is overwritten. Menus do not count, so going from Bar through a
  // menu to Mine still arrives from Forest.
  if (currentSceneState == SceneState::ForFighting) lastScene = currentScene;
  currentScene = scene;
  currentSceneState = state;
  if (state == SceneState::ForFighting) lastFightingScene = GetLegalTransition(lastScene, scene);
}

}  // namespace dw
