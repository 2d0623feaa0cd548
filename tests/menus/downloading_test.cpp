/*
 * Runs the game against a local server to check what happens when a scene's bundle has yet to be
 * downloaded. The server exists before SetUp, which writes its address into the settings and only
 * then launches the game. Requests are answered in their own time, so download progress is awaited
 * with StepUntilAnswered and not with a fixed number of frames.
 */
#include <fstream>

#include "engine/base/clock.h"
#include "engine/io/assets.h"
#include "engine/ui/label.h"
#include "game/core/scene_status.h"
#include "game/data/save/game_data_save.h"
#include "game/flow/game_ctrl.h"
#include "menus/menu_test.h"
#include "support/loopback_server.h"

namespace dw::test {
namespace {

// The server has no bundle until a test gives it one.
class DownloadDialog : public MenuTest {
 protected:
  void SetUp() override {
    // The stream is a temporary, so the file is written and closed by the end of this statement,
    // before Launch.
    std::ofstream(UserFiles::Locate(Folder()).settings)
        << fmt::format("[network]\nscene_bundle_url = \"{}\"\n", server.Url("/"));
    Launch();
  }

  void ServeCanyon(LoopbackServer::Delivery delivery) {
    std::ifstream file(DataFolder() / "ServerDownload/scenes2.scnpack", std::ios::binary);
    server.Serve("/scenes2.scnpack",
                 {.body = {std::istreambuf_iterator<char>(file), {}}, .delivery = delivery});
  }

  static std::string Sizes() {
    // The first label holds the size received and the second the total with its slash, giving
    // "0MB/2.6MB".
    const std::vector<Label*> labels = Find("Downloading/Bar")->GetAllInSubtree<Label>();
    return labels[0]->Text() + labels[1]->Text();
  }

  LoopbackServer server;
};

TEST_F(DownloadDialog, StartWaitsForTheSavedScenesBundleAndThenEntersIt) {
  GameDataSave::CurrentSceneID = static_cast<int>(GameScenes::Canyon);
  Tap("MainMenu/Start");
  EXPECT_TRUE(Shows("MainMenu"));
  EXPECT_EQ(Sizes(), "0MB/2.6MB");

  app->GetHost().knobs.offline = true;
  Tap("Downloading/Download");
  EXPECT_EQ(ToastText(), "No Internet Connection!");

  app->GetHost().knobs.offline = false;
  // The bundle stops halfway, at 1.3MB of 2.6MB, until Release, which leaves time to cancel and
  // start again.
  ServeCanyon(LoopbackServer::Delivery::Held);
  Tap("Downloading/Download");
  EXPECT_TRUE(StepUntilAnswered([] { return Sizes() == "1.3MB/2.6MB"; })) << Sizes();
  PressBack();  // only Cancel is offered now
  Tap("Downloading/Cancel");
  EXPECT_EQ(Sizes(), "0MB/2.6MB");
  Tap("Downloading/Download");
  // Read without waiting for the server: the half received before Cancel was kept, so the count
  // resumes there and not at zero.
  EXPECT_EQ(Sizes(), "1.3MB/2.6MB");

  server.Release();
  ASSERT_TRUE(StepUntilAnswered([] { return Shows("Downloading/Enter"); }));
  EXPECT_EQ(Sizes(), "2.6MB/2.6MB");
  Tap("Downloading/Enter");
  AwaitPlay();
  EXPECT_EQ(SceneStatus::currentScene, GameScenes::Canyon);
  EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(DownloadDialog, ADeadPlayerWhoTurnsBackFromTheBarsDownloadChoosesAgain) {
  StartPlay();
  // The price of one continue, for the choice he makes after turning back.
  GameDataSave::Gem = 5;
  Die();
  Tap("DiedRecover/Rest");
  Tap("Downloading/Close");
  // Closing the download has to undo the choice of rest, while the scene stays frozen behind the
  // death dialog.
  EXPECT_FALSE(GameDataSave::ShouldRevival);
  EXPECT_EQ(Time::Scale(), 0);
  Tap("DiedRecover/Continue");
  EXPECT_TRUE(StepUntil([] { return !GameCtrl::GetInstance()->isPlayerDead; }));
}

}  // namespace
}  // namespace dw::test
