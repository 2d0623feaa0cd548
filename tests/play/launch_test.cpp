/*
 * Launches the whole app on a test folder and follows it to the first scene that is more than a
 * stopover. The tests prepare a save, let the app run, and look at the scenes passed, the device
 * settings and the gold. The save file is read again only after the app has been destroyed, so the
 * gold found there is what really reached the disk.
 */
#include "app/app.h"
#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "engine/scene/scene.h"
#include "engine/shell/application.h"
#include "game/data/save/game_data_save.h"
#include "game/device/scene_ctrl.h"
#include "support/support.h"

namespace dw {
namespace {

using testing::ElementsAre;

// The scenes passed through until one that is no stopover.
std::vector<std::string> ScenesUntilArrival() {
  std::vector<std::string> scenes;
  const bool arrived = test::StepUntil([&] {
    if (Scene::IsLoadPending()) return false;
    // A scene lasting many frames is listed once, and the destination is added before the stop is
    // decided, so it ends the list.
    if (scenes.empty() || scenes.back() != Scene::Name()) scenes.push_back(Scene::Name());
    return Scene::Name() != "Empty" && Scene::Name() != "FirstLoading";
  });
  EXPECT_TRUE(arrived);
  return scenes;
}

std::filesystem::path SaveFile() { return UserFiles::Locate(test::Folder()).save; }

void PrepareSave(bool tutorialFinished) {
  preferences::Open(SaveFile());
  preferences::SetInt("HasPlayedTutorial_Name", tutorialFinished);
  preferences::SetInt("Gold_Name", 777);
  preferences::Flush();
  // Closed again so that the app opens the file afresh.
  preferences::Close();
}

int SavedGold() {
  preferences::Open(SaveFile());
  return preferences::GetInt("Gold_Name");
}

TEST(Launch, LoadsTheTablesShowsTheVillageAndSavesOnClosing) {
  PrepareSave(true);
  {
    const test::LogCapture log;
    App app({.dataDir = test::Folder()});
    EXPECT_THAT(ScenesUntilArrival(), ElementsAre("Empty", "NoviceVillage"));
    EXPECT_EQ(
        std::ranges::count_if(log.Lines(), [](auto& line) { return line.ends_with("Loader!"); }),
        38);
    EXPECT_TRUE(log.Has("Level:High"));
    EXPECT_TRUE(Camera::Main());
    EXPECT_TRUE(Environment::Current()->fog);

    GameDataSave::AddGold(-77);
    EXPECT_TRUE(Application::Close());
    EXPECT_EQ(app.GetHost().Recorded().reminders.size(), 9u);
  }
  // 777 less the 77 taken above.
  EXPECT_EQ(SavedGold(), 700);
}

TEST(Launch, AWeakDeviceGoesWithoutFog) {
  const App app({.dataDir = test::Folder(), .tier = TierSetting::low_middle});
  ScenesUntilArrival();
  EXPECT_EQ(Application::TargetFrameRate(), 30);
  EXPECT_FALSE(Environment::Current()->fog);
}

TEST(Launch, TheWeakestDeviceSkipsTheTutorialAndOpensInTheBarFromItsBundle) {
  const App app({.dataDir = test::Folder(), .tier = TierSetting::low});
  EXPECT_THAT(ScenesUntilArrival(), ElementsAre("Empty", "bar"));
  EXPECT_TRUE(GameDataSave::HasPlayedTutorial);
  // The Bar comes from a bundle, which leaves files in the cache.
  EXPECT_FALSE(std::filesystem::is_empty(app.Files().cache));
}

TEST(Launch, AnUnfinishedTutorialMeansAFreshSave) {
  PrepareSave(false);
  const App app({.dataDir = test::Folder()});
  ScenesUntilArrival();
  // The prepared 777 gives way to the gold of a new game.
  EXPECT_EQ(GameDataSave::Gold, 300);
}

TEST(Launch, ABadTableEndsItAndLeavesTheSaveUntouched) {
  // An unfinished tutorial would normally reset the gold to 300, so finding 777 afterwards shows
  // that the failed launch wrote nothing.
  PrepareSave(false);
  test::AddResources({{"Configs/knifes.csv", "ID,note\nx,\n"}});
  {
    const App app({.dataDir = test::Folder()});
    EXPECT_THROW(test::StepFrames(), FatalError);
  }
  EXPECT_EQ(SavedGold(), 777);
}

}  // namespace
}  // namespace dw
