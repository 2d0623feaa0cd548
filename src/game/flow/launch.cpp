/*
 * Sets the process up once, writes the save when the game goes to the background or quits, and
 * then leaves the first scene. Setup goes in a fixed order: save, performance level, tables,
 * animation names. FirstSceneLoad then polls the shop on its updates and, when that has finished,
 * asks for one scene load. The load goes to a developer's chosen place if one is set, or else to
 * the bar or the novice village.
 */
#include "game/flow/launch.h"

#include "engine/base/clock.h"
#include "engine/render/screen.h"
#include "engine/shell/application.h"
#include "game/characters/animation/animation_ctrl.h"
#include "game/data/game_data.h"
#include "game/data/loadout.h"
#include "game/data/save/game_data_save.h"
#include "game/device/scene_ctrl.h"
#include "game/flow/tutorial_flags.h"
#include "game/overlay/ui_common.h"
#include "game/services/shop.h"
#include "platform/host/host.h"

namespace dw {
namespace {

// The saved pose belongs to the saved scene. Any other is entered as if he had come from there.
void PlayIn(GameScenes place) {
  const GameScenes saved = SceneStatus::GetSceneFromID(GameDataSave::CurrentSceneID);
  // With A saved and B asked for, lastScene becomes A. With A asked for, lastScene keeps its
  // value.
  if (saved != place) SceneStatus::lastScene = saved;
  Overlay().Show(UICommonType::Loading);
  GameSceneCtrl::LoadingScene(place, SceneState::ForFighting);
}

}  // namespace

void GameSystemSetting::OnCreate() {
  // The exchange reads and clears the flag in one step, so a second component stops here, yet its
  // background and quit handlers still save.
  if (!std::exchange(isFirstTimeStartGame, false)) return;
  LoadSave();
  GamePerformanceSetting();
  LoadTables();
  AnimationCtrl::InitAnimationName();
}

void GameSystemSetting::OnBackground(bool inBackground) {
  if (inBackground) GameDataSave::SaveDatas();
}

void GameSystemSetting::OnQuit() { GameDataSave::SaveDatas(); }

void GameSystemSetting::GamePerformanceSetting() {
  Host* host = Host::Current();
  // Without a host these zeros reach only the log, because the level is then High and Measure is
  // not called.
  const int graphics = host ? host->GraphicsMegabytes() : 0;
  const int system = host ? host->SystemMegabytes() : 0;
  // With nobody to ask, nothing suggests holding back.
  systemPerformance = host ? Measure(graphics, system, Screen::Width()) : SystemPerformance::High;
  Application::SetTargetFrameRate(TargetFrameRate());

  LogInfo("*************************************Permance**************");
  LogInfo("Graphics memory:{}", graphics);
  LogInfo("System memory:{}", system);
  LogInfo("Sum Memeroy:{}", graphics + system);
  LogInfo("Screen:{} {}", Screen::Width(), Screen::Height());
  LogInfo("Level:{}", systemPerformance);
}

void FirstSceneLoad::OnStart() { TimeForTest = Time::Real(); }

void FirstSceneLoad::OnUpdate() {
  if (hasLoadScene || !services::Shop().GennerateFinished()) return;
  LogInfo("Load assetbundles cost : {:.3f}", Time::Real() - TimeForTest);
  // Set before a load is asked for, so that later updates return at the top and don't ask again.
  hasLoadScene = true;

  const bool confinedToBar = DeviceTier::IsVeryBadPhone();
  if (confinedToBar) {
    FinishedTutorial();
    // The armoury takes only a negative ID for no knife, so 0 still gets one fitted. This happens
    // before placeToPlay is looked at, and so applies to a developer's place too.
    MyPlayerLoader::GetMyPlayerRealtimeData().knife_ID = 0;
  }
  if (placeToPlay) return PlayIn(*placeToPlay);
  GameSceneCtrl::LoadingScene(confinedToBar ? GameScenes::Bar : GameScenes::NoviceVillage,
                              SceneState::ForUI);
}

}  // namespace dw
