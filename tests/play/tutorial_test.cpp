// A new player's first launch: the lesson in the village, played by tapping wherever its finger
// points, and the finished tutorial found by the next launch.
#include "play/bot/tutorial.h"
#include "game/core/scene_status.h"
#include "game/data/save/game_data_save.h"
#include "game/data/weapons.h"
#include "game/flow/game_ctrl.h"
#include "game/flow/tutorial_flags.h"
#include "play/bot/bot.h"

namespace dw::test {
namespace {

using testing::ElementsAreArray;

// The guide steps that the host has been told of, by number.
std::vector<int> GuideSteps(App& app) {
  constexpr std::string_view kGuide = "guide/guide/";
  std::vector<int> steps;
  for (const std::string& event : app.GetHost().Recorded().events) {
    if (event.starts_with(kGuide)) steps.push_back(std::stoi(event.substr(kGuide.size())));
  }
  return steps;
}

void PlayTheTutorial() {
  Bot bot;
  StartTheTutorial(bot);
  ASSERT_TRUE(IsInTutorial());
  EXPECT_EQ(SceneStatus::currentScene, GameScenes::NoviceVillage);
  EXPECT_TRUE(IsFenceUp());

  // The way out of the village is shut while the lesson runs.
  Bot::Game().Quit(GameScenes::Canyon, SceneState::ForFighting);
  EXPECT_FALSE(Bot::Game().isExitingGame);

  PlayTheLesson(bot);
  std::vector<int> expected;
  for (int step = 1; step <= 18; ++step) {
    const bool shop = step == 8, sevenDays = step == 18;
    if (shop && !HasWindow(UI_Manage_Message::UMM_Shop_Show)) continue;
    if (sevenDays && !HasWindow(UI_Manage_Message::UMM_SevenDaily_Show)) continue;
    expected.push_back(step);
  }
  EXPECT_THAT(GuideSteps(bot.GetApp()), ElementsAreArray(expected));
}

TEST(Play, Tutorial) {
  InEarlierLaunch(PlayTheTutorial);

  // Nothing was closed: the save was written as the lesson ended.
  Bot bot;
  bot.WaitUntil("the main menu", [] {
    return GameDataSave::IsDataLoaded && SceneStatus::currentScene == GameScenes::NoviceVillage;
  });
  EXPECT_TRUE(GameDataSave::HasPlayedTutorial);
  EXPECT_TRUE(GunLoader::GetGunRealtimeData(kTutorialShotgun).own);
  bot.WaitUntil("the menu's settings", [] { return Bot::CanTap("Left/Settings"); });
  EXPECT_NE(Shown(), TutorialStep::MainMenuStart);
}

}  // namespace
}  // namespace dw::test
