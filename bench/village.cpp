/*
 * Starts the whole game in a temporary folder of its own and fills the village with characters for
 * the benchmarks. The constructor writes the saved settings first, then makes the App and steps
 * frames until the game reports ready. Characters are made by routines that run as frames go by,
 * so Populate steps until they have arrived, while StartWave returns at once. The folder has a
 * fixed name, so two villages must not be alive together.
 */
#include "village.h"

#include "engine/base/clock.h"
#include "engine/base/random.h"
#include "engine/io/preferences.h"
#include "engine/scene/scene.h"
#include "engine/shell/frame.h"
#include "game/characters/logic/enemy_factory.h"
#include "game/core/device_tier.h"
#include "game/core/mathf_vec.h"
#include "game/flow/game_ctrl.h"
#include "game/menus/main_menu.h"
#include "game/missions/mission_ctrl.h"
#include "game/overlay/common/loading_screen.h"
#include "game/player/staging.h"

namespace dw::bench {
namespace {

constexpr float kSpread = 35;  // metres about the user
constexpr int kPatienceFrames = 60 * 120;

using Rig = ModelBonesType;

ScenePosType Post() { return ScenePosType::NV_DilapidatedHouse; }

}  // namespace

Village::Village(const std::function<void()>& step, Entry entry)
    : folder_(std::filesystem::temp_directory_path() / "dustwater-village-bench") {
  std::filesystem::remove_all(folder_);
  std::filesystem::create_directories(folder_);
  // The clocks outlive the game: a village before this one may have left play frozen behind a
  // window or its full-screen ad, which a new process would not.
  Time::SetScale(1);
  preferences::Open(UserFiles::Locate(folder_).save);
  for (const char* key : {"HasPlayedTutorial_Name", "TutorialHasRideHorse_Name",
                          "TutorialMapFinshed_Name", "TutorialStoreFinshed_Name"}) {
    preferences::SetInt(key, 1);
  }
  // The VIP window, which opens once a day, would freeze play.
  preferences::SetInt("LastShowVipDayTime_Name", MathfVec::GetNativeDayTime());
  // The settings must be written out and closed before the App below is made, as it starts from
  // the same folder.
  preferences::Flush();
  preferences::Close();
  if (entry == Entry::Menu) {
    app_ = std::make_unique<App>(Options{.dataDir = folder_});
    StepUntil([] { return UI_MainMenu_Creator::IsShowing() && Scene::Name() == "NoviceVillage"; },
              step);
    return;
  }
  app_ = std::make_unique<App>(Options{.dataDir = folder_, .play = GameScenes::NoviceVillage});
  StepUntil(
      [] {
        const GameCtrl* game = GameCtrl::GetInstance();
        return game && !UI_Common_Loading::IsLoadingActive && MissionCtrl::GetInstance();
      },
      step);
  // Nobody may die or be capped while they are timed.
  DeviceTier::systemPerformance = SystemPerformance::High;
  GameCtrl::GetInstance()->canHitPlayer = false;
}

Village::~Village() {
  // The App goes first, while its scene and its folder are still there.
  app_.reset();
  Scene::Clear();
  std::filesystem::remove_all(folder_);
}

void Village::Populate(int count) {
  MissionCtrl& ctrl = *MissionCtrl::GetInstance();
  const size_t before = Characters();
  for (int index = 0; index < count; ++index) {
    // The kinds take turns, and the first ones get any remainder: 50 characters are 17 outlaws, 17
    // zombies and 16 deer.
    switch (index % 3) {
      case 0:
        ctrl.StartRoutine(ctrl.GenerateEnemyModel({Rig::NPC}, {index % 5}, Post(), true));
        break;
      case 1:
        ctrl.StartRoutine(ctrl.GenerateEnemyModel({Rig::Zombies}, {index % 7}, Post(), true));
        break;
      default:
        ctrl.StartRoutine(ctrl.GenerateEnemyModel({Rig::Deer}, {17}, Post(), false));
        break;
    }
  }
  StepUntil([&] { return Characters() >= before + count; });
  const Vec3 centre = GameCtrl::GetInstance()->ControlledNode().Position();
  const std::vector<Ref<PlayerBase>> all = EnemyFactory::GetInstance()->GetActivePlayer();
  // Those already at work keep their places: only entries from the old count onwards are moved,
  // which relies on newcomers being added at the end of the list.
  for (size_t index = before; index < all.size(); ++index) {
    // The spot starts as the user's own position, so that it holds a usable place before the
    // sampling writes to it.
    Vec3 spot = centre;
    MathfVec::SampleRangeNavMesh(centre, kSpread, spot, PlayState::NavMeshAllMask);
    Teleport(all[index]->m_dPlayer, spot, Random::Shared().Range(0, 360));
  }
}

void Village::StartWave(int count) {
  MissionCtrl& ctrl = *MissionCtrl::GetInstance();
  for (int index = 0; index < count; ++index)
    ctrl.StartRoutine(ctrl.GenerateEnemyModel({Rig::NPC}, {index % 5}, Post(), true));
}

size_t Village::Characters() { return EnemyFactory::GetInstance()->GetActivePlayer().size(); }

void Village::StepUndrawn() { StepFrame(kFrame); }

void Village::StepUntil(const std::function<bool()>& condition, const std::function<void()>& step) {
  for (int frame = 0; frame < kPatienceFrames && !condition(); ++frame) step();
  // Asked again because the last step allowed may have met it. The condition is therefore called
  // twice or more, and should change nothing itself.
  if (!condition()) throw Error("the village did not get ready");
}

}  // namespace dw::bench
