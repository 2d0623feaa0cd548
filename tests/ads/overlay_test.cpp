/*
 * Checks the ad library's canvas overlays: how an interstitial is scaled into its host, when the
 * loading overlay refuses, and how the overlay manager keeps, replaces and drops the ads it holds.
 * Each test builds Overlays from ad entries and named host sizes, waits until the inventory has
 * the ad, and then shows it. A successful show moves the ad from the inventory to the manager,
 * where tests follow it through HeldAd.
 */
#include "adlib/screen_overlay.h"

#include "adlib/ad_fixture.h"
#include "adlib/native_ad_release.h"
#include "adlib/pellarkit_ads.h"
#include "engine/ui/canvas.h"

namespace dw {
namespace {

using enum ImmersiveAdAspectRatioPreset;
using test::AdConfig;
using test::AdLibrary;
using test::LogCapture;
using test::StepSeconds;

// The library with an overlay manager whose slots have hosts of these sizes.
struct Overlays {
  // Names in `hosts` are matched with ad names in `configs`, since a slot refers to its ad by
  // name. The slots are filled before Start, so the library comes to life with its overlay places
  // already known.
  Overlays(std::vector<ImmersiveAdConfig> configs,
           const std::vector<std::pair<std::string, Vec2>>& hosts)
      : library(std::move(configs)),
        canvas(Node::Create("AdCanvas", &library.root)),
        manager(canvas.Add<ImmersiveOverlayMgr>()) {
    canvas.Add<Canvas>();
    for (const auto& [name, size] : hosts) {
      CanvasRect& rect = Node::Create(name + "Host", &canvas).Add<CanvasRect>();
      rect.sizeDelta = size;
      manager.slots.push_back({.adName = name, .host = &rect});
    }
    library.Start();
  }

  // The order matters: members are built as declared, and the canvas hangs under the library's
  // root while the manager sits on the canvas.
  AdLibrary library;
  Node& canvas;
  ImmersiveOverlayMgr& manager;
};

// In "even", 1200 / 480 is 2.5, which is 1.5 times the reference 800 / 480, so 80 is kept free on
// each side and 1040 of width remain. At 98 percent over a poster 300 wide that is a scale of
// about 3.40. In "tall" the width would allow about 4.70, but 960 of height over 250 allows only
// 3.76, and the smaller wins.
TEST(ImmersiveInterstitialOverlayLayout, FitsTheAdBesideRoomForItsCloseButton) {
  struct Case {
    const char* name;
    ImmersiveAdAspectRatioPreset aspect;
    Vec2 host;
    float scale;
  };
  // The room on each side is 80 times min(k, 1), where k compares the host's shape with the
  // reference 800 x 480, and jumps to 1.2 times above k = 1.5.
  const Case cases[] = {
      {"tall", Ratio6x5, {1600, 960}, 0.98f * 960 / 250},           // k = 1: height binds
      {"even", Ratio32x5, {1200, 480}, 0.98f * 1040 / 300},         // k = 1.5: room 160
      {"wide", Ratio32x5, {1700, 480}, 0.98f * 1508 / 300},         // k > 1.5: room 192
      {"narrow", Ratio32x5, {400, 480}, 0.98f * (400 - 80) / 300},  // k = 0.5: room 80
  };
  std::vector<ImmersiveAdConfig> configs;
  std::vector<std::pair<std::string, Vec2>> hosts;
  for (const Case& one : cases) {
    configs.push_back(AdConfig(one.name, ImmersiveAdType::UI_CANVAS, {one.aspect}));
    hosts.emplace_back(one.name, one.host);
  }
  test::AddPosters({"6x5", "32x5"});
  Overlays overlays(configs, hosts);
  for (const Case& one : cases) {
    SCOPED_TRACE(one.name);
    ASSERT_TRUE(overlays.library.WaitReady(one.name));
    ImmersiveInterstitialOverlayLayout layout;
    layout.adName = one.name;
    ASSERT_TRUE(layout.TryShow(800, 480));
    EXPECT_NEAR(layout.LastDisplayWidth, 300 * one.scale, 0.01f);
    EXPECT_EQ(layout.LastHostWidth, one.host.x);
    const Node* shown = overlays.manager.HeldAd(one.name)->Object();
    EXPECT_NEAR(shown->LocalScale().x, one.scale, 1e-4f);
    EXPECT_TRUE(overlays.manager.IsShowing(one.name));
    EXPECT_FALSE(layout.TryRelayoutIfNeeded()) << "the shape has not changed";
    layout.Close();
    EXPECT_EQ(layout.LastDisplayWidth, 0);
  }
}

TEST(ImmersiveLoadingOverlayLayout, RefusesAHostNoTallerThanItsBottomBar) {
  test::AddPosters({"1x1"});
  Overlays overlays({AdConfig("overlay_loading")}, {{"overlay_loading", {800, 100}}});
  // The ad is ready before the request, so the refusal comes from the host's height of 100 and not
  // from a missing ad.
  ASSERT_TRUE(overlays.library.WaitReady("overlay_loading"));
  LogCapture log;
  ImmersiveLoadingOverlayLayout layout;
  EXPECT_FALSE(layout.TryShow(800, 480));
  EXPECT_TRUE(log.Has("[ImmersiveLoadingOverlayLayout] bottomBar/safeTop 过大 hostH=100"));
  EXPECT_FALSE(overlays.manager.IsShowing("overlay_loading"));
}

TEST(ImmersiveOverlayMgr, KeepsAnUnclickedAdAndReplacesAClickedOneAtTheNextShow) {
  test::AddPosters({"16x5"});
  Overlays overlays({AdConfig("banner", ImmersiveAdType::UI_CANVAS, {Ratio16x5})},
                    {{"banner", {800, 480}}});
  ImmersiveOverlayMgr& manager = overlays.manager;
  ASSERT_TRUE(overlays.library.WaitReady("banner"));
  ASSERT_TRUE(manager.Show("banner", 0.5f));
  // Holding a share keeps the object alive for the comparisons and for IsDestroyed below, even
  // after the manager has let it go.
  const std::shared_ptr<ads::DisplayAd> first = manager.HeldAd("banner");
  ASSERT_TRUE(overlays.library.WaitReady("banner")) << "the next one loads behind it";

  manager.Close("banner");
  EXPECT_FALSE(manager.IsShowing("banner"));
  EXPECT_FALSE(first->Object()->IsActive());
  ASSERT_TRUE(manager.Show("banner"));
  EXPECT_EQ(manager.HeldAd("banner"), first) << "young and unclicked: shown again";
  EXPECT_TRUE(first->Object()->IsActive());
  EXPECT_EQ(first->Object()->LocalScale().x, 1) << "the slot's own scale, without one given";

  // After a click, the next Show takes the ad that loaded behind this one and destroys the clicked
  // one. The wait for that spare, above, is what makes the change possible.
  overlays.library.sdk.Click(*first);
  test::StepFrames(2);
  ASSERT_TRUE(manager.Show("banner"));
  EXPECT_NE(manager.HeldAd("banner"), first);
  EXPECT_TRUE(first->IsDestroyed());
  EXPECT_EQ(manager.HeldAd("banner")->Object()->Parent(), &manager.slots[0].host->GetNode());
}

TEST(ImmersiveOverlayMgr, AnAdHeldUntilCloseIsNeverSwappedAndGoesWhenClosed) {
  ImmersiveAdConfig held = AdConfig("overlay_interstitial", ImmersiveAdType::UI_CANVAS, {Ratio6x5});
  // With this flag the same ad must stay for as long as it is up, and Close destroys it at once,
  // where the banner in the test above is only hidden and kept.
  held.overlayHoldUntilClose = true;
  test::AddPosters({"6x5", "1x1"});
  Overlays overlays({held, AdConfig("board", ImmersiveAdType::SCENE_3D)},
                    {{"overlay_interstitial", {800, 480}}, {"board", {800, 480}}});
  ImmersiveOverlayMgr& manager = overlays.manager;
  ASSERT_TRUE(overlays.library.WaitReady("overlay_interstitial"));
  ASSERT_TRUE(manager.Show("overlay_interstitial"));
  const std::shared_ptr<ads::DisplayAd> shown = manager.HeldAd("overlay_interstitial");
  StepSeconds(40);  // well past the inventory's replacement age
  EXPECT_EQ(manager.HeldAd("overlay_interstitial"), shown);

  manager.Close("overlay_interstitial");
  EXPECT_EQ(manager.HeldAd("overlay_interstitial"), nullptr);
  EXPECT_TRUE(shown->IsDestroyed());

  LogCapture log;
  // The board has a slot and a ready ad, so its refusal comes from the entry's type. The manager
  // must refuse before it takes the ad, or the inventory would lose one that was not shown.
  ASSERT_TRUE(overlays.library.WaitReady("board"));
  EXPECT_FALSE(manager.Show("board")) << "a 3D entry has no place on the canvas";
  EXPECT_FALSE(manager.Show("nowhere"));
  EXPECT_TRUE(log.Has("[ImmersiveOverlayMgr] 未配置 slot: nowhere"));
  EXPECT_TRUE(overlays.library.inventory.IsReady("board")) << "nothing was taken";
}

TEST(ImmersiveOverlayMgr, AdsSwitchedOffCloseEveryOverlayAndStopNewOnes) {
  test::AddPosters({"1x1"});
  Overlays overlays({AdConfig("banner")}, {{"banner", {800, 480}}});
  ASSERT_TRUE(overlays.library.WaitReady("banner"));
  ASSERT_TRUE(overlays.manager.Show("banner"));
  // No frame is stepped after the switch, so the overlay must close within this call.
  PellarkitAds::SetAdsEnabled(false);
  EXPECT_FALSE(overlays.manager.IsShowing("banner"));
  EXPECT_FALSE(overlays.manager.Show("banner"));
}

}  // namespace
}  // namespace dw
