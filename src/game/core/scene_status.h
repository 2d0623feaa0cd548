#pragma once

#include <string_view>

#include "game/core/scenes.h"

namespace dw {

// Which scene is current, where the player came from, and the routes between scenes. This is the
// base of GameSceneCtrl, which changes scenes.
//
//   Bar - NoviceVillage - Canyon - Forest - Mine
//                           |
//                    Cell - + - Cemetery
class SceneStatus {
 public:
  static GameScenes GetCurrentScene() { return currentScene; }
  static SceneState GetCurrentSceneState() { return currentSceneState; }

  static bool IsPlayable(GameScenes scene);
  // The name that the scene loads by; empty for one that cannot be a destination.
  static std::string_view SceneName(GameScenes scene);
  // A saved scene id, which is -1 until a scene has been recorded.
  static GameScenes GetSceneFromID(int sceneID);

  // The first step of the way, and the last scene before its end. Both give the scene itself for a
  // way of no length, and Null unless both ends are playable.
  static GameScenes GetNextScene(GameScenes curScene, GameScenes destScene);
  static GameScenes GetLegalTransition(GameScenes curScene, GameScenes destScene);

  static void RecordChange(GameScenes scene, SceneState state);

  // Being loaded or shown.
  static inline GameScenes currentScene = GameScenes::FirstLoading;
  static inline SceneState currentSceneState = SceneState::ForUI;
  // The last fighting scene that was left, and the use of whichever scene was left last.
  static inline GameScenes lastScene = GameScenes::FirstLoading;
  static inline SceneState lastSceneState = SceneState::ForUI;
  // The neighbour through which the player arrives in the current fighting scene.
  static inline GameScenes lastFightingScene = GameScenes::Null;
};

}  // namespace dw
