// The components of the first scene, which take the process from nothing to the main menu.
#pragma once

#include <optional>

#include "game/core/device_tier.h"
#include "game/core/scenes.h"
#include "game/core/singleton.h"

namespace dw {

// The first one created loads the save, measures the device and loads the tables. Any that exists
// writes the save on going to the background and on quitting, so one lives on a kept node.
class GameSystemSetting final : public Component, public DeviceTier {
 public:
  // The next one created is the first again.
  static void ForgetRun() { isFirstTimeStartGame = true; }

 private:
  void OnCreate() override;
  void OnBackground(bool inBackground) override;
  void OnQuit() override;

  static void GamePerformanceSetting();

  static inline bool isFirstTimeStartGame = true;
};

// Leaves the first scene once the shop's preview stage is ready.
class FirstSceneLoad final : public Component {
 public:
  // For developers: a place to play in straight away, in place of the main menu.
  static inline std::optional<GameScenes> placeToPlay;

 private:
  void OnStart() override;
  void OnUpdate() override;

  bool hasLoadScene = false;
  double TimeForTest = 0;
};

// Keeps its node, and whatever else is on it, through every scene load.
class DoNotDestroy final : public PersistentSingleton<DoNotDestroy> {};

}  // namespace dw
