/*
 * Drives the ad facade and its immersive manager through start-up, switching ads off and
 * registering ads, against a scripted SDK. The first two tests set up a bare DesktopAdsSdk; the
 * others use an AdLibrary, which brings a manager and an inventory with it. Start-up takes frames,
 * so tests that call OnCreate step until a log line or a ready flag appears, and check the end
 * state after that. Where a thing must not happen, they step a fixed number of frames before
 * looking.
 */
#include "adlib/pellarkit_ads.h"

#include "ad_fixture.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"

namespace dw {
namespace {

using test::AdLibrary;
using test::LogCapture;
using test::StepFrames;
using test::StepUntil;

// Holders of both kinds write into one shared vector, which keeps the order the manager hides them
// in. The pointer starts null and is followed unchecked, so a test sets it before ads are switched
// off.
class CountingHolder final : public ImmersiveAdHolder {
 public:
  void HideShownAds() override { order->push_back(overlay ? "overlay" : "anchor"); }
  bool IsOverlay() const override { return overlay; }
  bool overlay = false;
  std::vector<std::string>* order = nullptr;
};

TEST(PellarkitAds, StartsOnceABackendIsThereAndCallsEachListenerOnce) {
  ads::DesktopAdsSdk sdk;
  std::vector<int> calls;
  PellarkitAds::AddOnReady([&] { calls.push_back(1); });
  PellarkitAds::RegisterAfterReady([&] { calls.push_back(2); });
  const auto dropped = PellarkitAds::AddOnReady([&] { calls.push_back(3); });
  // Listener 3 goes before start-up by the handle AddOnReady returned, so it must be missing from
  // the calls below.
  PellarkitAds::RemoveOnReady(dropped);
  {
    LogCapture log;
    // Without a backend this call only logs. The listeners must survive it, since the same two are
    // expected to run after the later start.
    PellarkitAds::OnCreate();
    EXPECT_TRUE(log.Has("未注册 IAdsBackend"));
  }
  StepFrames(30);
  EXPECT_FALSE(PellarkitAds::IsReady());

  NetworkAdsBackend::EnsureRegistered();
  PellarkitAds::OnCreate();
  // A second start must not announce readiness again, or calls would read 1, 2, 1, 2.
  PellarkitAds::OnCreate();
  {
    LogCapture log;
    PellarkitAds::Use(std::make_shared<NetworkAdsBackend>());
    EXPECT_TRUE(log.Has("忽略再次 Use"));
  }
  EXPECT_TRUE(StepUntil([] { return PellarkitAds::IsReady(); }));
  EXPECT_THAT(calls, testing::ElementsAre(1, 2));
  // A listener that comes after readiness is still called, and its arrival must not set off 1 and
  // 2 again.
  PellarkitAds::AddOnReady([&] { calls.push_back(4); });
  StepFrames(30);
  EXPECT_THAT(calls, testing::ElementsAre(1, 2, 4));
  EXPECT_FALSE(test::ErrorOf([] { PellarkitAds::Use(nullptr); }).empty());
}

TEST(PellarkitAds, NeverBecomesReadyWithoutAStartUpStatus) {
  ads::DesktopAdsSdk sdk;
  sdk.script.initStatusMissing = true;
  NetworkAdsBackend::EnsureRegistered();
  LogCapture log;
  PellarkitAds::OnCreate();
  EXPECT_TRUE(StepUntil([&] { return log.Has("initStatus is null"); }));
  StepFrames(30);
  EXPECT_FALSE(PellarkitAds::IsReady());
}

TEST(ImmersiveInGameAdMgr, SwitchingAdsOffHidesAnchorsThenOverlaysOnce) {
  AdLibrary library({});
  library.Start();
  std::vector<std::string> order;
  Node& scene = Node::Create("Scene");
  auto& overlay = scene.Add<CountingHolder>();
  overlay.overlay = true;
  overlay.order = &order;
  Node& hidden = Node::Create("Anchor", &scene);
  // The anchor is inactive and was added after the overlay, yet must be hidden, and first. Going
  // by order of creation or by active nodes alone would fail.
  hidden.SetActive(false);
  hidden.Add<CountingHolder>().order = &order;

  {
    LogCapture log;
    // Ads are already on, so this changes nothing and must log nothing.
    PellarkitAds::SetAdsEnabled(true);
    EXPECT_TRUE(log.Lines().empty());
  }
  LogCapture log;
  PellarkitAds::SetAdsEnabled(false);
  PellarkitAds::SetAdsEnabled(false);
  EXPECT_THAT(order, testing::ElementsAre("anchor", "overlay"));
  EXPECT_EQ(std::ranges::count(log.Lines(), "[PellarkitAds] SetAdsEnabled=False"), 1);
}

TEST(ImmersiveInGameAdMgr, ALaterManagerGivesWayToTheFirst) {
  AdLibrary library({});
  library.Start();
  LogCapture log;
  Node& later = Node::Create("LaterScene");
  later.Add<ImmersiveInGameAdMgr>();
  EXPECT_TRUE(log.Has("保留先注册的实例"));
  StepFrames();
  EXPECT_EQ(later.Get<ImmersiveInGameAdMgr>(), nullptr);
  EXPECT_EQ(ImmersiveInGameAdMgr::Instance(), &library.manager);

  std::vector<std::string> order;
  // This holder sits on a separate top-level node, so the surviving manager must reach beyond its
  // own tree.
  later.Add<CountingHolder>().order = &order;
  PellarkitAds::SetAdsEnabled(false);
  EXPECT_THAT(order, testing::ElementsAre("anchor"));
}

TEST(ImmersiveInGameAdMgr, GivesUpWithoutAGraphicsDeviceAndMayBeStartedAgain) {
  AdLibrary library({});
  library.sdk.script.graphicsDevice = "Null";
  library.root.SetActive(true);
  LogCapture log;
  PellarkitAds::OnCreate();
  EXPECT_TRUE(StepUntil([&] { return log.Has("Graphics device 仍为 null"); }));
  EXPECT_FALSE(library.manager.IsInitialized());

  library.sdk.script.graphicsDevice = "GLES3";
  // Giving up for want of a device is not final: once one is there, a direct call starts the
  // attempt again.
  library.manager.InitImmersive();
  EXPECT_TRUE(StepUntil([&] { return library.manager.IsInitialized(); }));
  EXPECT_TRUE(log.Has("Supported=True, computeShaders=False, graphicsDevice=GLES3"));
}

TEST(ImmersiveInGameAdMgr, AnUnsupportedDeviceIsNeverAskedAgain) {
  AdLibrary library({});
  library.sdk.script.displayAdsSupported = false;
  library.root.SetActive(true);
  LogCapture log;
  PellarkitAds::OnCreate();
  EXPECT_TRUE(StepUntil([&] { return log.Has("跳过初始化"); }));
  library.sdk.script.displayAdsSupported = true;
  // Unlike a missing device, a refusal is remembered, so this call has no effect although the SDK
  // would now agree.
  library.manager.InitImmersive();
  StepFrames(60);
  EXPECT_FALSE(library.manager.IsInitialized());
}

TEST(ImmersiveInGameAdMgr, HandsTheCameraOnOnlyOnceInitialised) {
  AdLibrary library({});
  Camera& camera = Node::Create("GameCamera").Add<Camera>();
  library.root.SetActive(true);
  library.manager.SetMeasureCamera(&camera);
  EXPECT_EQ(library.manager.MeasureCamera(), &camera);
  PellarkitAds::OnCreate();
  EXPECT_TRUE(StepUntil([&] { return library.manager.IsInitialized(); }));
  EXPECT_EQ(library.sdk.MeasureCamera(), nullptr);
  // A camera set before initialisation is kept by the manager but does not reach the SDK, even
  // once initialisation ends. The caller has to set it again.
  library.manager.SetMeasureCamera(&camera);
  EXPECT_EQ(library.sdk.MeasureCamera(), &camera);
}

TEST(ImmersiveInGameAdMgr, SwitchesTheCollidersOfTheAdsStillThere) {
  AdLibrary library({test::AdConfig("board", ImmersiveAdType::SCENE_3D)});
  test::AddPosters({"1x1"});
  library.Start();
  ASSERT_TRUE(library.WaitReady("board"));
  const auto first = library.inventory.Take("board", nullptr);
  // Taking the first ad sets the next load going, which is how one placement yields two ads.
  ASSERT_TRUE(library.WaitReady("board"));
  const auto second = library.inventory.Take("board", nullptr);
  Node& wall = Node::Create("Wall");
  first->SetParent(wall);
  second->SetParent(wall);
  library.manager.RegisterAd(first->Object());
  library.manager.RegisterAd(first->Object());
  library.manager.RegisterAd(second->Object());
  library.manager.RegisterAd(nullptr);
  EXPECT_EQ(library.manager.AdRoots().size(), 2);

  first->Destroy();
  // Two roots were kept from four registrations, the repeat and the null adding nothing. Switching
  // clicks also drops the destroyed ad's root, leaving one.
  library.manager.SetImmersiveClicksEnabled(false);
  EXPECT_EQ(library.manager.AdRoots().size(), 1);
  EXPECT_FALSE(second->Object()->Require<Collider>().IsEnabled());
}

}  // namespace
}  // namespace dw
