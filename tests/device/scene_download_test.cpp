/*
 * Checks that scene bundles are fetched from a loopback server, cached, and used when the player
 * travels to a scene. The fixture creates the downloader and points it at the server, and a test
 * then sets the server's reply before it steps any frame, since the downloading goes on as frames
 * pass. Travel goes through the scene "Empty" and ends in the wanted scene, or in the menu when
 * the fetch fails.
 */
#include "game/device/scene_download.h"

#include "app/wiring.h"
#include "engine/io/bundle_cache.h"
#include "engine/io/zip.h"
#include "engine/scene/scene.h"
#include "game/data/save/game_data_save.h"
#include "game/device/scene_ctrl.h"
#include "support/loopback_server.h"
#include "support/support.h"

namespace dw {
namespace {

using enum GameScenes;
using Download = GameSceneDownload;
using Delivery = test::LoopbackServer::Delivery;
using test::StepUntilAnswered;

class SceneDownload : public testing::Test {
 protected:
  SceneDownload() {
    WireGame({});
    Download::ServerURL = server.Url("/packs/");
    bundle_cache::SetFolder(test::Folder());
    test::AddResources({{"Scenes/NoviceVillage.json", "{}"}});
    // Travelling loads other scenes, and the downloader must outlive them to finish its work.
    Scene::KeepAcrossLoads(downloader.GetNode());
  }

  // Finished does not mean fetched: a bundle that the server does not have also counts, so this
  // can succeed while Mine still needs its download.
  static bool Settle() {
    test::StepFrames();
    return StepUntilAnswered([] {
      return Download::LoadSceneFinish(Mine) && Download::LoadSceneFinish(Canyon) &&
             Download::LoadSceneFinish(Bar);
    });
  }

  // Returns the scene that replaces "Empty", which is the menu's after a failure, so callers
  // compare the name.
  static std::string TravelTo(GameScenes scene) {
    GameSceneCtrl::LoadingScene(scene, SceneState::ForFighting);
    test::StepFrames();
    EXPECT_EQ(Scene::Name(), "Empty");
    EXPECT_TRUE(StepUntilAnswered([] { return Scene::Name() != "Empty"; }));
    return Scene::Name();
  }

  const std::string pack = WriteZip({{"Scenes/Canyon.json", "{}"}, {"Scenes/Cemetery.json", "{}"}});
  test::LoopbackServer server;
  Download& downloader = Node::Create("downloader").Add<Download>();
};

TEST_F(SceneDownload, AFetchedBundleServesBothItsScenesAndIsCachedForTheNextLaunch) {
  server.Serve("/packs/scenes2.scnpack", {pack});
  EXPECT_TRUE(Download::NeedDownloadScene(Canyon));
  ASSERT_TRUE(Settle());
  EXPECT_EQ(GameDataSave::AssetBundleSceneVersion, 2);
  EXPECT_FALSE(Download::NeedDownloadScene(Cemetery));
  EXPECT_TRUE(Download::NeedDownloadScene(Mine));
  EXPECT_EQ(TravelTo(Cemetery), "Cemetery");

  downloader.CancelDownloading();  // forgets the request, as a new process would have
  EXPECT_FALSE(Download::NeedDownloadScene(Canyon));
  EXPECT_EQ(TravelTo(Canyon), "Canyon");
  // One request for each of three bundles; the second journey was served from the cache and added
  // none.
  EXPECT_EQ(server.Requests().size(), 3u);

  // A saved version older than the current one makes the scene needed again and drops the cached
  // copy, though it was stored under version 2.
  GameDataSave::AssetBundleSceneVersion = 1;
  EXPECT_TRUE(Download::NeedDownloadScene(Canyon));
  EXPECT_FALSE(bundle_cache::Has(server.Url("/packs/scenes2.scnpack"), 2));
}

TEST_F(SceneDownload, AFailedFetchLeadsToTheMenuAndMayBeTriedAgain) {
  std::string corrupt = pack;
  // "Canyon.json" has 11 characters, so this lands just past the name. An exclusive or with a
  // nonzero value changes the byte whatever it was.
  corrupt[corrupt.find("Canyon.json") + 11] ^= 0x55;  // the first byte of its contents
  const test::LoopbackServer::Reply failures[] = {
      {.status = 404}, {.body = pack, .delivery = Delivery::CutOff}, {corrupt}, {"<html>"}};
  // With the saved version current, a scene still reported as needed is due to the failed fetch
  // and not to an old version.
  GameDataSave::AssetBundleSceneVersion = Download::SceneVersion;
  for (const auto& failure : failures) {
    server.Serve("/packs/scenes2.scnpack", failure);
    EXPECT_EQ(TravelTo(Canyon), "NoviceVillage");
    EXPECT_EQ(SceneStatus::currentSceneState, SceneState::ForUI);
    EXPECT_EQ(SceneStatus::lastScene, FirstLoading);
    EXPECT_TRUE(Download::NeedDownloadScene(Canyon));
    EXPECT_FALSE(Download::GetDownloadingFinished(Canyon));
    EXPECT_EQ(Download::GetDownloadingProgress(Canyon), 0);
  }
  server.Serve("/packs/scenes2.scnpack", {pack});
  EXPECT_EQ(TravelTo(Canyon), "Canyon");
}

TEST_F(SceneDownload, ASecondAskJoinsTheTransferUnderWay) {
  // The held reply stops partway, which gives a progress above zero on a transfer that cannot
  // finish before Release.
  server.Serve("/packs/scenes2.scnpack", {.body = pack, .delivery = Delivery::Held});
  ASSERT_TRUE(StepUntilAnswered([] { return Download::GetDownloadingProgress(Canyon) > 0; }));
  downloader.LoadScene(Cemetery);
  EXPECT_FALSE(Download::GetDownloadingFinished(Canyon));
  server.Release();
  ASSERT_TRUE(Settle());
  EXPECT_EQ(Download::GetDownloadingProgress(Cemetery), 1);
  // Cemetery lies in the same pack as Canyon, so asking for it adds no fourth request.
  EXPECT_EQ(server.Requests().size(), 3u);
}

TEST_F(SceneDownload, BundlesThatShipWithTheGameNeedNoDownload) {
  Download::DownloadFromServer = false;
  EXPECT_FALSE(Download::NeedDownloadScene(Canyon));
  test::StepFrames(3);
  EXPECT_TRUE(server.Requests().empty());
}

}  // namespace
}  // namespace dw
