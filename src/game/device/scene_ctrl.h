// Every change of scene passes through the transit scene "Empty", so that the scene left is gone
// from memory before the next is built.
#pragma once

#include "engine/scene/node.h"
#include "game/core/scene_status.h"

namespace dw {

// Lies in every destination scene, and sets it up for menus or for play.
class GameSceneCtrl final : public Component, public SceneStatus {
 public:
  static void LoadingScene(GameScenes scene, SceneState state);

 private:
  void OnCreate() override;

  Routine ShowMenuAfterLoading();
};

// Lies in the transit scene, and loads the destination once its bundle is there.
class LoadNextScene final : public Component {
 public:
  static inline bool NeedDownloadScene = true;

 private:
  void OnStart() override;

  Routine Load();
};

}  // namespace dw
