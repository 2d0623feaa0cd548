/*
 * Runs the game's ad controller frame by frame on a desktop host with a scripted ad SDK, and
 * checks what ads do to the time scale, sound, input and the order of drawing. Launch builds the
 * controller from its template, and the tests then wait for named ads to become ready before
 * asking for them. A test that changes the SDK's script must do so before the load it means to
 * affect. The last test needs no scene: it checks how slots are placed for a given screen ratio.
 */
#include "game/ads/ads_instance.h"

#include "adlib/ad_inventory.h"
#include "adlib/pellarkit_ads.h"
#include "adlib/screen_overlay.h"
#include "ads/close_interstitial.h"
#include "engine/audio/audio_source.h"
#include "engine/base/clock.h"
#include "engine/scene/template.h"
#include "engine/ui/canvas.h"
#include "engine/ui/element.h"
#include "engine/ui/label.h"
#include "game/ads/ads_play_mgr.h"
#include "game/ads/components.h"
#include "game/ads/interstitial_panel.h"
#include "game/core/play_state.h"
#include "game/device/android_interact.h"
#include "game/overlay/common/screen_effect.h"
#include "game/overlay/components.h"
#include "platform/ads_sdk/desktop_ads_sdk.h"
#include "platform/host/desktop_host.h"

namespace dw {
namespace {

using test::StepFrames;
using test::StepSeconds;
using test::StepUntil;

// The game's controller, from its own template, over the desktop's network.
class GameAds : public testing::Test {
 protected:
  // An ASSERT in here returns from Launch alone, so the test goes on with a recorded failure.
  // Script settings that the first loads must see, such as a failure or a load time, are set
  // before this call.
  void Launch() {
    RegisterUiComponents();
    RegisterAdComponents();
    RegisterGameAdComponents();
    Node::Create("AndroidInteract").Add<AndroidInteract>();
    Template::Load("Prefabs/AdsInstance").Instantiate();
    ASSERT_NE(AdsInstance::Instance(), nullptr);
    ASSERT_TRUE(Panel());
  }
  static ImmersiveInterstitialPanelCanvas* Panel() {
    return AdsInstance::Instance()->interstitialPanelCanvas.Get();
  }
  // Without an inventory the answer is simply false, so StepUntil can poll this from the first
  // frame.
  static bool Ready(const std::string& adName) {
    ImmersiveAdInventory* inventory = ImmersiveAdInventory::Instance();
    return inventory && inventory->IsReady(adName);
  }
  static bool SlotShows() { return ImmersiveOverlayMgr::Instance()->IsShowing("screen_ad"); }
  static bool ShowInterstitial(bool fromPause = false) {
    return AdsInstance::ShowFullInterstitial(&AdsInstance::FullInterstitialFallback, fromPause);
  }
  // The press and the release each get a frame of their own, so the button sees a finger go down
  // on it and then lift. Tests wait for the close button to run before calling this.
  static void TapClose(int finger = 0) {
    Input::FingerDown(finger, Panel()->closeButton->CentreInPixels());
    StepFrames();
    Input::FingerUp(finger);
    StepFrames();
  }

  DesktopHost host;
  ads::DesktopAdsSdk sdk;
};

TEST_F(GameAds, TheInterstitialFreezesAndSilencesTheGameCountsDownAndGivesBackPlayWhenClosed) {
  Launch();
  ASSERT_TRUE(StepUntil([] { return Ready("overlay_interstitial") && Ready("screen_ad"); }));
  ASSERT_TRUE(AdsInstance::ShowUIAds("ad_ui_main"));
  // Half speed tells a restored scale from one that is merely reset to 1 when the ad closes.
  Time::SetScale(0.5f);

  ASSERT_TRUE(ShowInterstitial());
  EXPECT_EQ(Time::Scale(), 0);
  EXPECT_TRUE(AudioSource::AreAllPaused());
  EXPECT_FALSE(Ui::IsInputEnabled());
  EXPECT_FALSE(SlotShows());
  EXPECT_TRUE(ShowInterstitial()) << "already up";
  EXPECT_FALSE(AdsInstance::ShowUIAds("ad_ui_main"));
  EXPECT_EQ(AdsInstance::retryUIAdsConfigName, "") << "no retry while it shows";

  std::vector<std::string> counted;
  const double shownAt = Time::Real();
  const Label& label = *Panel()->countdownLabel;
  // Game time stands at scale 0 here, so the countdown is measured in real time. The 7 second
  // limit keeps a button that never comes from hanging the test.
  while (!Panel()->closeButton->IsRunning() && Time::Real() - shownAt < 7) {
    // The label is read every frame, but a text is kept only when it differs from the last one, so
    // many frames of "5" leave one entry.
    if (label.IsRunning() && (counted.empty() || counted.back() != label.Text())) {
      counted.push_back(label.Text());
    }
    StepFrames();
  }
  EXPECT_EQ(counted, (std::vector<std::string>{"5", "4", "3", "2", "1"}));
  EXPECT_GE(Time::Real() - shownAt, 5);
  EXPECT_FALSE(label.IsRunning());

  TapClose();
  EXPECT_FALSE(AdsInstance::IsFullInterstitialShowing());
  EXPECT_EQ(Time::Scale(), 0.5f);
  EXPECT_FALSE(AudioSource::AreAllPaused());
  EXPECT_FALSE(Ui::IsInputEnabled()) << "the closing tap must reach no window";
  EXPECT_TRUE(StepUntil([] { return Ui::IsInputEnabled(); }, 0.2));
  EXPECT_FALSE(SlotShows()) << "an interstitial the game asked for forgets the slot";
}

// Bought while the poster covers the screen, or switched on in the settings: the ad goes, and the
// dim and the close button go with it, before the countdown has ended.
TEST_F(GameAds, GoingAdFreeTakesTheWholeInterstitialAwayAndGivesBackPlay) {
  Launch();
  ASSERT_TRUE(StepUntil([] { return Ready("overlay_interstitial"); }));
  Time::SetScale(0.5f);
  ASSERT_TRUE(ShowInterstitial());
  // One second into the five second countdown there is no close button to tap, so the close below
  // can come only from switching ads off.
  StepSeconds(1);
  ASSERT_FALSE(Panel()->closeButton->IsRunning()) << "still counting down";

  PellarkitAds::SetAdsEnabled(false);
  EXPECT_FALSE(AdsInstance::IsFullInterstitialShowing());
  EXPECT_FALSE(Panel()->dim->IsRunning());
  EXPECT_EQ(Time::Scale(), 0.5f);
  EXPECT_FALSE(AudioSource::AreAllPaused());
  EXPECT_TRUE(StepUntil([] { return Ui::IsInputEnabled(); }, 1));
}

// Where on the screen's stack, from the bottom, the topmost element at or below that node lies.
size_t TopOf(const Node& node) {
  const std::vector<StackedElement> stack = StackElements();
  // The check comes before the decrement: three elements are visited as 2, 1, 0, and an empty
  // stack never enters the loop.
  for (size_t i = stack.size(); i-- > 0;) {
    if (stack[i].element->GetNode().IsWithin(node)) return i;
  }
  ADD_FAILURE() << node.Name() << " draws nothing";
  return 0;
}

TEST_F(GameAds, TheBlackFlashCoversTheScreenAdButNotTheInterstitial) {
  Launch();
  RegisterOverlayComponents();
  Node& flash = Template::Load("UIPrefab/Common/ScreenEffect").Instantiate();
  ASSERT_TRUE(StepUntil([] { return Ready("overlay_interstitial") && Ready("screen_ad"); }));
  ASSERT_TRUE(AdsInstance::ShowUIAds("ad_ui_playing"));

  // The order wanted, from the bottom, is screen ad, black, interstitial. The short wait lets the
  // flash come up before the stack is read.
  flash.Require<UI_ScreenEffect>().ShowScreenEffect(ScreenColorEffect::Black);
  StepSeconds(0.2);
  const Node& black = *Ref(flash.FindInSubtree("Black"));
  const Node& ad = ImmersiveOverlayMgr::Instance()->TryGetAdRectTransform("screen_ad")->GetNode();
  EXPECT_GT(TopOf(black), TopOf(ad)) << "the cut would show the banner alone on black";

  ASSERT_TRUE(ShowInterstitial());
  EXPECT_GT(TopOf(Panel()->GetNode()), TopOf(black)) << "a fade must not dim the interstitial";
}

// A mini-game's banner over its page, with a question of the game over that; and the loading
// screen, which shows a banner of its own.
TEST_F(GameAds, AScreenAdLiesOverItsPageUnderTheDimOfADialogAndOverTheLoadingScreen) {
  Launch();
  RegisterOverlayComponents();
  const Node& page = Template::Load("UIPrefab/Parts/Page").Instantiate();
  const Node& dialog = Template::Load("UIPrefab/Parts/Dialog").Instantiate();
  Node& loading = *Ref(Template::Load("UIPrefab/Common/Loading").Instantiate().Find("Screen"));
  ASSERT_TRUE(StepUntil([] { return Ready("screen_ad") && Ready("loading_ad"); }));
  // The return type is spelled out because the lambda would otherwise deduce a plain Node and
  // return a copy instead of the node on the stack.
  const auto adNode = [](const char* adName) -> const Node& {
    return ImmersiveOverlayMgr::Instance()->TryGetAdRectTransform(adName)->GetNode();
  };

  ASSERT_TRUE(AdsInstance::ShowUIAds("ad_mini_21"));
  StepFrames();
  EXPECT_GT(TopOf(adNode("screen_ad")), TopOf(page)) << "the banner belongs on its page";
  EXPECT_GT(TopOf(*Ref(dialog.Find("Dim"))), TopOf(adNode("screen_ad")))
      << "the banner would stay bright over the dimmed page";

  // Both halves share one scene, so the page's banner is hidden before the loading screen and its
  // own slot come on.
  AdsInstance::HideAllUIAds(true);
  loading.SetActiveWithChildren(true);
  ASSERT_TRUE(AdsInstance::ShowUIAds("ad_ui_loading"));
  StepFrames();
  EXPECT_GT(TopOf(adNode("loading_ad")), TopOf(loading)) << "hidden behind the loading screen";
}

TEST_F(GameAds, AResumeInterstitialBringsBackTheSlotThatWasUp) {
  Launch();
  ASSERT_TRUE(StepUntil([] { return Ready("overlay_interstitial") && Ready("screen_ad"); }));
  ASSERT_TRUE(AdsInstance::ShowUIAds("ad_ui_main"));
  // Leaving and returning without a frame between is enough to bring the interstitial. This path
  // must remember the slot that was up, unlike ShowInterstitial() in the first test, after which
  // the slot stays closed.
  AdsInstance::OnAppPause(true);
  AdsInstance::OnAppPause(false);
  ASSERT_TRUE(AdsInstance::IsFullInterstitialShowing());
  test::CloseInterstitial();
  EXPECT_TRUE(SlotShows());
}

TEST_F(GameAds, ARefusedInterstitialLeavesFrozenPlayAndTheWindowsAsTheyWere) {
  sdk.script.failure = ads::LoadError{3, "no fill"};
  Launch();
  StepSeconds(2);
  // Frozen through PlayState rather than Time, so that RecoverTimeScale below has something to
  // undo: the refusal must leave both the 0 and the way back to 1 intact.
  PlayState::SetTimeScale(0);  // the pause window
  EXPECT_FALSE(ShowInterstitial());
  EXPECT_EQ(Time::Scale(), 0) << "play behind the pause window stays frozen";
  EXPECT_FALSE(AudioSource::AreAllPaused());
  StepFrames(3);
  EXPECT_TRUE(Ui::IsInputEnabled());
  PlayState::RecoverTimeScale();
  EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(GameAds, ALaterRefusalDoesNotReplayTheLastInterstitialsClose) {
  Launch();
  ASSERT_TRUE(StepUntil([] { return Ready("overlay_interstitial") && Ready("screen_ad"); }));
  sdk.script.failure = ads::LoadError{2, "offline"};  // no second one comes
  ASSERT_TRUE(ShowInterstitial(true));
  test::CloseInterstitial();
  ASSERT_FALSE(Ready("overlay_interstitial"));
  // A close that ran a second time would put back the scale from before the first interstitial,
  // and this 0 would not survive.
  Time::SetScale(0);  // the map
  EXPECT_FALSE(ShowInterstitial());
  EXPECT_EQ(Time::Scale(), 0);
}

TEST_F(GameAds, WindowsStayDeafWhileANewInterstitialOpensDuringTheRecovery) {
  sdk.script.loadSeconds = 0.1;
  Launch();
  ASSERT_TRUE(StepUntil([] { return Ready("overlay_interstitial"); }));
  ASSERT_TRUE(ShowInterstitial());
  ASSERT_TRUE(StepUntil([] { return Panel()->closeButton->IsRunning(); }, 7));
  // The held finger keeps the input recovery of the first close pending until the second
  // interstitial is up. Lifting it then must not let that old recovery enable the windows under
  // the new ad, and the 1.5 seconds give it time to try.
  Input::FingerDown(3, {5, 5});  // a second finger stays on the glass
  TapClose();
  ASSERT_TRUE(StepUntil([] { return Ready("overlay_interstitial"); }, 0.8));
  ASSERT_TRUE(ShowInterstitial());
  Input::FingerUp(3);
  StepSeconds(1.5);
  EXPECT_FALSE(Ui::IsInputEnabled());
  test::CloseInterstitial();
  EXPECT_TRUE(Ui::IsInputEnabled());
}

TEST_F(GameAds, AScreenSlotIsRetriedEverySecondButTheLoadingOneIsNot) {
  // No ad is ready for the first 2.5 seconds, so both requests below are refused and only the
  // retry name tells them apart.
  sdk.script.loadSeconds = 2.5;
  Launch();
  EXPECT_FALSE(AdsInstance::ShowUIAds("ad_ui_loading"));
  EXPECT_EQ(AdsInstance::retryUIAdsConfigName, "");
  EXPECT_FALSE(AdsInstance::ShowUIAds("ad_ui_main"));
  EXPECT_EQ(AdsInstance::retryUIAdsConfigName, "ad_ui_main");
  const double askedAt = Time::Real();
  ASSERT_TRUE(StepUntil(SlotShows, 6));
  // A load of 2.5 seconds and at most one more until the next retry make about 3.5, under the
  // limit of 5.
  EXPECT_LT(Time::Real() - askedAt, 5);
  EXPECT_EQ(AdsInstance::retryUIAdsConfigName, "");
  EXPECT_EQ(AdsInstance::uiAdsConfigName, "ad_ui_main");
  AdsInstance::HideAllUIAds(true);
  EXPECT_FALSE(SlotShows());
  EXPECT_TRUE(AdsInstance::ShowUIAds("ad_ui_main")) << "shown again after being hidden";
}

TEST_F(GameAds, TheResumeInterstitialWaitsOutClicksVideosAndTheStore) {
  Launch();
  struct Case {
    const char* name;
    std::function<void()> before;
    double wait;
    bool shown;
  };
  // The cases run in order on one controller. Waits of 4.9 and 5.1 seconds lie on either side of a
  // 5 second limit after a click, and 2.9 and 3.1 on either side of 3 after a video. Both limits
  // have run out when the store cases come, so those can wait 0 seconds. "store closed" lifts the
  // block that "store open" sets, so the two must stay in this order.
  const Case cases[] = {
      {"ad clicked 4.9 s before", AdsInstance::OnImmersiveAdClicked, 4.9, false},
      {"ad clicked 5.1 s before", AdsInstance::OnImmersiveAdClicked, 5.1, true},
      {"video ended 2.9 s before", AdsInstance::OnRewardedVideoFlowEnded, 2.9, false},
      {"video ended 3.1 s before", AdsInstance::OnRewardedVideoFlowEnded, 3.1, true},
      {"store open", [] { AdsInstance::SetUIInterstitialBlocked("UI_Store", true); }, 0, false},
      {"store closed", [] { AdsInstance::SetUIInterstitialBlocked("UI_Store", false); }, 0, true},
      {"on the HUD", [] { AdsInstance::ShowUIAds("ad_ui_playing"); }, 0, false},
  };
  for (const Case& one : cases) {
    SCOPED_TRACE(one.name);
    // A shown interstitial is used up, so each case waits for the next one; otherwise a refusal
    // could mean merely that nothing was loaded.
    ASSERT_TRUE(StepUntil([] { return Ready("overlay_interstitial"); }));
    one.before();
    StepSeconds(one.wait);
    AdsInstance::OnAppPause(true);
    AdsInstance::OnAppPause(false);
    EXPECT_EQ(AdsInstance::IsFullInterstitialShowing(), one.shown);
    test::CloseInterstitial();
    StepSeconds(0.5);
  }
}

TEST(AdsPlayMgr, FitsTheSlotsBesideTheControlsToTheScreensShape) {
  struct Case {
    float ratio;
    const char* configName;
    Vec2 offset;
    float scale;
  };
  // Each row starts from offset {0.1, 0.2} and scale 0.7, so a row that expects {0.1, 0.2} says
  // the offset is left alone. At 1920 / 1080, about 1.78, dart shrinks to 0.45; at 1.662 it gets
  // 0.35, the scale that 21 has at 4 / 3, while the HUD's ad still gets 0.52.
  const Case cases[] = {
      {1920.f / 1080, "ad_ui_playing", {-0.19f, -0.11f}, 0.52f},
      {1920.f / 1080, "ad_ui_smallgame_over", {0.1f, 0.2f}, 0.58f},
      {1920.f / 1080, "ad_mini_dart", {0.1f, 0.2f}, 0.45f},
      {2340.f / 1080, "ad_ui_playing", {-0.18f, -0.11f}, 0.57f},
      {2340.f / 1080, "ad_mini_horse", {0.1f, 0.2f}, 0.55f},
      {2400.f / 1080, "ad_ui_playing", {-0.17f, -0.11f}, 0.6f},
      {2400.f / 1080, "ad_mini_shoot", {0.1f, 0.2f}, 0.6f},
      {2400.f / 1080, "ad_mini_quickdraw", {-0.02f, 0}, 0.55f},
      {4.f / 3, "ad_mini_21", {0.1f, 0.2f}, 0.35f},
      {4.f / 3, "ad_ui_smallgame_over", {0.1f, 0.2f}, 0.4f},
      {4.f / 3, "ad_ui_playing", {-0.19f, -0.11f}, 0.4f},
      // Between the two thresholds: the HUD's ad is past its own, the table games' are not.
      {1.662f, "ad_mini_dart", {0.1f, 0.2f}, 0.35f},
      {1.662f, "ad_ui_playing", {-0.19f, -0.11f}, 0.52f},
      {2.4f, "ad_ui_main", {0.1f, 0.2f}, 0.7f},  // left as authored
  };
  for (const Case& one : cases) {
    SCOPED_TRACE(fmt::format("{} at {:.3f}", one.configName, one.ratio));
    // AdjustParams writes into the stored configuration, so each case takes a fresh manager.
    AdsPlayMgr manager;
    manager.configs.push_back(
        {.configName = one.configName, .adName = "screen", .offset = {0.1f, 0.2f}, .scale = 0.7f});
    manager.AdjustParams(one.ratio);
    const AdsPosConfig& config = *manager.GetConfig(one.configName);
    EXPECT_TRUE(test::Near(Vec3(config.offset, 0), Vec3(one.offset, 0)));
    EXPECT_FLOAT_EQ(config.scale, one.scale);
  }
  EXPECT_EQ(AdsPlayMgr::ToVector(static_cast<AdsAlign>(12)), Vec2(0.5f));
}

}  // namespace
}  // namespace dw
