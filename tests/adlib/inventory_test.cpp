/*
 * Follows ads through the inventory: configured, loaded aspect by aspect or all at once, parked
 * while ready, taken by a caller, then replaced or destroyed. The SDK's script decides how loads
 * end, and tests watch the inventory's events, its timers and the SDK's list of requests. Time is
 * skipped or stepped instead of waited for, so an hour's expiry and long back-offs can be checked.
 * The last tests cover the helpers for aspect labels and load errors, which need no library.
 */
#include "adlib/ad_inventory.h"

#include "ad_fixture.h"
#include "adlib/native_ad_release.h"
#include "engine/base/clock.h"
#include "engine/ui/canvas.h"

namespace dw {
namespace {

using enum ImmersiveAdAspectRatioPreset;
using test::AdConfig;
using test::AdLibrary;
using test::LogCapture;
using test::StepFrames;
using test::StepUntil;

// Keeps what a taker hears in order of arrival. A paid event with a value adds its micros, so 1500
// is heard as "paid 1500".
class Receiver final : public IImmersiveAdEventReceiver {
 public:
  void OnAdImpression() override { heard.push_back("impression"); }
  void OnAdClicked() override { heard.push_back("click"); }
  void OnAdPaidEvent(const std::optional<ads::AdValue>& value) override {
    heard.push_back(value ? "paid " + std::to_string(value->micros) : "paid");
  }
  std::vector<std::string> heard;
};

// Keeps the order of the request, as in "16:5,1:1", so a comparison also catches aspects sent in
// the wrong order.
std::string AspectsOf(const ads::LoaderRequest& request) {
  std::string text;
  for (const ads::AspectRatio aspect : request.aspects) {
    text += fmt::format("{}{}:{}", text.empty() ? "" : ",", aspect.width, aspect.height);
  }
  return text;
}

TEST(ImmersiveAdInventory, ParksAReadyAdAndLoadsTheNextOnceItIsTaken) {
  // The second "screen" differs in type, so the Canvas request below shows that the first entry
  // wins. The entry with an empty name must load nothing, which leaves a single request.
  AdLibrary library({AdConfig("screen", ImmersiveAdType::UI_CANVAS, {Ratio16x5, Ratio1x1}),
                     AdConfig("screen", ImmersiveAdType::SCENE_3D), AdConfig("")});
  test::AddPosters({"1x1"});
  LogCapture log;
  library.Start();
  EXPECT_TRUE(log.Has("重复 adName: screen"));
  ASSERT_TRUE(library.WaitReady("screen"));

  // It asked for both aspects; only the square has a poster.
  ASSERT_EQ(library.sdk.Requests().size(), 1);
  EXPECT_EQ(AspectsOf(library.sdk.Requests()[0]), "16:5,1:1");
  EXPECT_EQ(library.sdk.Requests()[0].kind, ads::AdKind::Canvas);
  const CanvasRect* rect = library.inventory.TryGetReadyAdRectTransform("screen");
  ASSERT_NE(rect, nullptr);
  EXPECT_EQ(rect->Size(), Vec2(300, 300));
  EXPECT_EQ(rect->GetNode().Parent()->Name(), "InventoryCanvasPark");
  // A parked ad is kept out of the live scene until its taker gives it a parent there.
  EXPECT_FALSE(rect->GetNode().IsLive());
  EXPECT_EQ(library.inventory.TryGetReadyAdAspectRatio("screen"), 1.f);

  Receiver receiver;
  const auto ad = library.inventory.Take("screen", &receiver);
  ASSERT_NE(ad, nullptr);
  EXPECT_FALSE(library.inventory.IsReady("screen"));
  EXPECT_TRUE(library.inventory.IsLoading("screen"));
  // The first Take emptied the slot and began the next load. A further Take gets null and starts
  // nothing, so the requests stay at two.
  EXPECT_EQ(library.inventory.Take("screen", &receiver), nullptr);
  EXPECT_EQ(library.inventory.Take("unknown", &receiver), nullptr);
  EXPECT_EQ(library.sdk.Requests().size(), 2);

  // Shown, it is seen, earns and is clicked; its taker hears each after the inventory's event.
  std::vector<std::string> events;
  Lifetime listening;
  library.inventory.adImpression.Connect(listening, [&](const ImmersiveAdEventInfo& info) {
    events.push_back(info.adName + " " + info.aspect);
  });
  Node& screen = Node::Create("Screen");
  screen.Add<Canvas>();
  ad->SetParent(screen);
  ad->Show();
  // Showing the ad is enough for the impression and the payment, two entries; the click comes only
  // from the test.
  EXPECT_TRUE(StepUntil([&] { return receiver.heard.size() == 2; }));
  library.sdk.Click(*ad);
  StepFrames();
  // The event names the aspect of the ad that came, 1:1, not the pair that was asked for.
  EXPECT_THAT(events, testing::ElementsAre("screen 1:1"));
  EXPECT_THAT(receiver.heard, testing::ElementsAre("impression", "paid 1500", "click"));

  // Once its taker lets it go, nothing more is heard of it.
  library.inventory.NotifyAdDestroyed(ad.get());
  // The ad still exists here and can be clicked, but the notice above has cut its receiver off, so
  // the count stays at three.
  library.sdk.Click(*ad);
  StepFrames();
  EXPECT_EQ(receiver.heard.size(), 3);
  ImmersiveNativeAdRelease::Destroy(ad);
  // No frame is stepped after Destroy, so the ad's object must have left the screen within that
  // call.
  EXPECT_EQ(screen.ChildCount(), 0);
}

TEST(ImmersiveAdInventory, ThrowsAwayAnAdLeftUntakenForAnHour) {
  // Two placements expire together so that both ways of noticing it are seen: board when it is
  // asked about, banner in the frame step.
  AdLibrary library({AdConfig("board", ImmersiveAdType::SCENE_3D), AdConfig("banner")});
  test::AddPosters({"1x1"});
  library.Start();
  ASSERT_TRUE(library.WaitReady("board") && library.WaitReady("banner"));
  EXPECT_EQ(library.sdk.Requests()[0].kind, ads::AdKind::Scene3D);
  const size_t loads = library.sdk.Requests().size();

  Time::SkipRealTime(3599);
  StepFrames();
  EXPECT_TRUE(library.inventory.IsReady("board"));
  // Brings the wait to 3600.5 seconds, just past the limit of 3600; at 3599 the ad was still good.
  Time::SkipRealTime(1.5);
  LogCapture log;
  EXPECT_FALSE(library.inventory.IsReady("board"));  // on access
  EXPECT_TRUE(log.Has("Ready 未用过期(访问时) adName=board"));
  StepFrames();  // and in the per-frame step
  EXPECT_TRUE(log.Has("Ready 未用过期 adName=banner after=3600s"));
  // Each expired ad is followed by a new load, hence two more requests.
  EXPECT_EQ(library.sdk.Requests().size(), loads + 2);
  EXPECT_TRUE(library.WaitReady("board") && library.WaitReady("banner"));
  // Two live ads, not four: the expired pair were destroyed and not merely forgotten.
  EXPECT_EQ(library.sdk.LiveAds().size(), 2);
}

TEST(ImmersiveAdInventory, StepsThroughTheAspectsAndThenBacksOff) {
  // 1:1 is listed twice but tried once per round, which is why each event gives a total of three.
  AdLibrary library(
      {AdConfig("strip", ImmersiveAdType::UI_CANVAS, {Ratio16x5, Ratio1x1, Ratio4x5, Ratio1x1},
                ImmersiveAspectLoadMode::ListOrder)});
  library.sdk.script.failure = ads::LoadError{2, "Network error."};
  // Loads fail without delay, so the time between two requests is the retry wait alone, bar a few
  // frames that the rounding removes.
  library.sdk.script.loadSeconds = 0;
  library.Start();

  // The wait before each load, and what the load asked for.
  struct Load {
    double wait;
    std::string aspect;
  };
  std::vector<Load> loads;
  double last = Time::Real();
  Lifetime listening;
  // Connected after Start has already asked for 16:5, so the first load recorded is the second
  // aspect. The (i + 1) % 3 below makes up for that.
  library.inventory.adLoadRequested.Connect(listening, [&](const ImmersiveAdLoadEventInfo& info) {
    loads.push_back({std::round(Time::Real() - last), info.requestedAspects});
    last = Time::Real();
    EXPECT_EQ(info.aspectTotal, 3);
  });
  EXPECT_TRUE(StepUntil([&] { return loads.size() == 13; }, 400));
  // Two seconds pass between aspects of a round. After a full round has failed the wait is 5, then
  // 10, 20 and 40, doubling each time.
  const std::vector<double> waits = {2, 2, 5, 2, 2, 10, 2, 2, 20, 2, 2, 40, 2};
  const std::string aspects[] = {"16:5", "1:1", "4:5"};
  for (size_t i = 0; i < loads.size(); ++i) {
    EXPECT_EQ(loads[i].wait, waits[i]) << i;
    EXPECT_EQ(loads[i].aspect, aspects[(i + 1) % 3]) << i;
  }

  // A success sets the back-off back to its start.
  test::AddPosters({"16x5", "1x1", "4x5"});
  library.sdk.script.failure.reset();
  // The next load fails and the one after it succeeds, an empty outcome standing for success, so
  // the ad arrives after a long run of failures.
  library.sdk.script.nextOutcomes = {ads::LoadError{3, "No fill."}, std::nullopt};
  EXPECT_TRUE(StepUntil([&] { return library.inventory.IsReady("strip"); }, 200));
  EXPECT_EQ(library.inventory.RetryFailCount("strip"), 0);
  library.sdk.script.failure = ads::LoadError{3, "No fill."};
  library.inventory.Take("strip", nullptr);
  EXPECT_TRUE(StepUntil([&] { return library.inventory.RetryFailCount("strip") == 1; }, 30));
  // One failure counted goes with a 5 second wait, not the 2 seconds between aspects, so the count
  // rises by rounds. Without the reset the wait would be far longer.
  EXPECT_NEAR(library.inventory.RetryTimer("strip"), 5, 0.02);
}

TEST(ImmersiveAdInventory, AStretchOfferOfflineStaysAtTheLongestWait) {
  AdLibrary library({AdConfig("banner")});
  library.inventory.loadRetryInitialSeconds = 0;  // taken as 0.1
  library.inventory.loadRetryMaxSeconds = 0.2f;
  library.sdk.script.failure = ads::LoadError{2, "Network error."};
  library.sdk.script.loadSeconds = 0;
  library.Start();
  // From 0.1 the wait reaches its ceiling of 0.2 at the second failure and must stay there. Forty
  // failures show that a long run neither overflows nor lifts it; plain doubling would be past 50
  // billion seconds by then.
  EXPECT_TRUE(StepUntil([&] { return library.inventory.RetryFailCount("banner") >= 40; }, 60));
  EXPECT_NEAR(library.inventory.RetryTimer("banner"), 0.2f, 0.02);
}

TEST(ImmersiveAdInventory, RecordsWhatEachLoadAskedFor) {
  AdLibrary library({AdConfig("none"), AdConfig("near", ImmersiveAdType::UI_CANVAS,
                                                {Ratio1x1, Ratio16x5, Ratio19x10, Ratio1x2},
                                                ImmersiveAspectLoadMode::ScreenPriority)});
  // The lists are changed after the library is built but before Start. Without aspects the
  // placement asks for 1:1; without a unit id it logs and sends no request, so one event is left.
  library.inventory.ads[0].aspectRatios.clear();
  library.inventory.ads[1].adUnitId.clear();
  std::vector<ImmersiveAdLoadEventInfo> requested;
  Lifetime listening;
  library.inventory.adLoadRequested.Connect(
      listening, [&](const ImmersiveAdLoadEventInfo& info) { requested.push_back(info); });
  LogCapture log;
  library.Start();
  EXPECT_TRUE(log.Has("adUnitId 为空 adName=near"));
  ASSERT_EQ(requested.size(), 1);
  EXPECT_EQ(requested[0].requestedAspects, "1:1");
  // A load that does not step through aspects has no place in a sequence, and -1 says so.
  EXPECT_EQ(requested[0].aspectAttemptIndex, -1);
  EXPECT_EQ(requested[0].aspectLoadMode, ImmersiveAspectLoadMode::None);

  // The order follows the 16:9 screen, nearest first.
  EXPECT_EQ(ImmersiveAdAspectRatios::OrderByScreenProximity(
                {Ratio1x1, Ratio16x5, Ratio19x10, Ratio1x2, Ratio1x1}, 16.f / 9),
            (std::vector{Ratio19x10, Ratio1x1, Ratio1x2, Ratio16x5}));
}

TEST(ImmersiveAdInventory, DestroysAnAdThatComesAfterARefresh) {
  AdLibrary library({AdConfig("banner")});
  test::AddPosters({"1x1"});
  library.Start();
  EXPECT_TRUE(library.inventory.IsLoading("banner"));
  // The first load is still on its way. Refresh starts a second, so the first one's ad will arrive
  // for a request that no longer counts.
  library.inventory.Refresh("banner");
  {
    LogCapture log;
    library.inventory.Refresh("nobody");
    EXPECT_TRUE(log.Has("未知 adName: nobody"));
  }
  int succeeded = 0;
  Lifetime listening;
  library.inventory.adLoadSucceeded.Connect(listening,
                                            [&](const ImmersiveAdLoadEventInfo&) { ++succeeded; });
  ASSERT_TRUE(library.WaitReady("banner"));
  // Gives the outdated ad time to arrive too, so that the counts below are taken after both loads
  // have ended.
  StepFrames(60);
  EXPECT_EQ(succeeded, 1);
  EXPECT_EQ(library.sdk.Requests().size(), 2);
  EXPECT_EQ(library.sdk.LiveAds().size(), 1);
  // One success, one live ad and one parked child for two requests: the outdated ad was neither
  // announced nor parked, and was destroyed.
  EXPECT_EQ(library.inventory.ParkRootFor(library.inventory.ads[0]).ChildCount(), 1);
}

TEST(ImmersiveAdInventory, AnEmptyLoadRetriesWithoutAFailureEvent) {
  AdLibrary library({AdConfig("banner")});
  library.sdk.script.loadsWithoutAd = true;
  int failed = 0;
  Lifetime listening;
  library.inventory.adLoadFailed.Connect(listening,
                                         [&](const ImmersiveAdLoadEventInfo&) { ++failed; });
  LogCapture log;
  library.Start();
  EXPECT_TRUE(StepUntil([&] { return log.Has("Loaded ad is null adName=banner"); }));
  // A load that ends with neither ad nor error still takes the first back-off step. Listeners to
  // adLoadFailed hear nothing, so they cannot count on an event for each retry.
  EXPECT_NEAR(library.inventory.RetryTimer("banner"), 5, 0.02);
  EXPECT_EQ(failed, 0);
}

TEST(ImmersiveAdInventory, ReplacesAShowingAdByItsRules) {
  AdLibrary library({});
  library.Start();
  ImmersiveAdInventory& inventory = library.inventory;
  // Moves the clock well past zero so that now minus up to 31 seconds stays positive; a negative
  // start time has a meaning of its own below.
  Time::SkipRealTime(100);
  const double now = Time::Real();
  // Two rules are crossed here. By age, an ad shown over 30 seconds ago is replaced once this show
  // has lasted 2 seconds: 1.9 is too short, 2 is enough. By click, the mode decides whether to
  // swap at once, at the next show or not at all. Disabled turns off the click rule alone, so a
  // clicked ad 31 seconds old still goes.
  const struct {
    ImmersiveReplaceAfterClickMode mode;
    bool clicked;
    double shownAgo;
    bool nextShow;
    float showSeconds;
    bool replace;
  } cases[] = {
      {ImmersiveReplaceAfterClickMode::OnNextShow, false, 29.9, false, 10, false},
      {ImmersiveReplaceAfterClickMode::OnNextShow, false, 30.01, false, 1.9f, false},
      {ImmersiveReplaceAfterClickMode::OnNextShow, false, 30.01, false, 2, true},
      {ImmersiveReplaceAfterClickMode::OnNextShow, true, 1, true, 0, true},
      {ImmersiveReplaceAfterClickMode::OnNextShow, true, 1, false, 0, false},
      {ImmersiveReplaceAfterClickMode::ImmediateWhileShowing, true, 1, false, 0, true},
      {ImmersiveReplaceAfterClickMode::Disabled, true, 31, true, 3, true},
      {ImmersiveReplaceAfterClickMode::Disabled, true, 1, true, 3, false},
  };
  for (const auto& c : cases) {
    inventory.replaceAfterClick = c.mode;
    EXPECT_EQ(
        inventory.ShouldReplaceShowingAd(c.clicked, now - c.shownAgo, c.nextShow, c.showSeconds),
        c.replace)
        << EnumName(c.mode) << " " << c.shownAgo << " " << c.showSeconds;
  }
  // A start of -1 means the ad has not been shown, so no length of show makes it due.
  EXPECT_FALSE(inventory.ShouldReplaceShowingAd(false, -1, false, 100));
  // Zero switches the age rule off, or an ad shown 1000 seconds ago would be replaced.
  inventory.replaceAfterShowWithoutClickSeconds = 0;
  EXPECT_FALSE(inventory.ShouldReplaceShowingAd(false, now - 1000, false, 100));
}

TEST(ImmersiveAdInventory, IsConfiguredByItsTemplate) {
  ImmersiveAdInventory inventory;
  // Enum fields are written by name in the template, and its top-level keys set the inventory's
  // own fields.
  ReadJsonStrictly(inventory, Json::Parse(R"({
    "ads": [{"adName": "overlay_interstitial", "adType": "UI_CANVAS", "adUnitId": "unit/7",
             "aspectRatios": ["Ratio19x10", "Ratio6x5"], "aspectLoadMode": "ScreenPriority",
             "overlayHoldUntilClose": true}],
    "loadRetryMaxSeconds": 90, "replaceAfterClick": "ImmediateWhileShowing"})"));
  ASSERT_EQ(inventory.ads.size(), 1);
  const ImmersiveAdConfig& config = inventory.ads[0];
  EXPECT_TRUE(config.IsOverlayType() && config.UsesSequentialAspectLoad());
  EXPECT_TRUE(config.overlayHoldUntilClose);
  EXPECT_EQ(config.aspectRatios, (std::vector{Ratio19x10, Ratio6x5}));
  EXPECT_EQ(inventory.loadRetryMaxSeconds, 90);
  EXPECT_EQ(inventory.replaceAfterClick, ImmersiveReplaceAfterClickMode::ImmediateWhileShowing);
}

TEST(ImmersiveAdAspectRatios, NamesRatiosAsTheyWereAskedFor) {
  // A preferred label wins if its ratio fits: 3.2 becomes 32:10 when that was asked for, and 7:2,
  // being 3.5, is passed over. Otherwise a close preset is named, as 1.21 gives 6:5. Entries that
  // do not parse are skipped, so 8 ends at 364:45, about 8.09. Zero and negative ratios have no
  // label.
  const struct {
    float ratio;
    const char* preferred;
    std::optional<std::string> label;
  } cases[] = {
      {3.2f, "", "16:5"},     {3.2f, "32:10", "32:10"},    {3.2f, " 7:2 , 32:10", "32:10"},
      {1.9f, "1:1", "19:10"}, {1.21f, "", "6:5"},          {0, "1:1", std::nullopt},
      {-1, "", std::nullopt}, {8.0f, "x:1,8:0", "364:45"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ImmersiveAdAspectRatios::LabelFromAspectRatio(c.ratio, c.preferred), c.label)
        << c.ratio << " " << c.preferred;
  }
  // Both sides must be whole numbers and the right one above zero. The left may be negative, as
  // the -1.5 below shows.
  for (const char* bad : {":5", "5:", "a:1", "3:0", "3:-1", "35", "3.5:1"}) {
    EXPECT_EQ(ImmersiveAdAspectRatios::TryParseLabelRatio(bad), std::nullopt) << bad;
  }
  EXPECT_EQ(ImmersiveAdAspectRatios::TryParseLabelRatio("-3:2"), -1.5f);

  LogCapture log;
  // An index outside the presets is logged and taken as 1:1, the same fallback that an empty list
  // gets below.
  EXPECT_EQ(ImmersiveAdAspectRatios::GetSize(ImmersiveAdAspectRatioPreset(11)).width, 1);
  EXPECT_TRUE(log.Has("无效索引 11，回退 1:1"));
  EXPECT_EQ(ImmersiveAdAspectRatios::DedupPresets({}), std::vector{Ratio1x1});
}

TEST(ImmersiveAdLoadEventInfoUtil, LabelsErrors) {
  // Negative codes all read "unknown", while a positive one without a name keeps its number, as in
  // "code_9".
  const std::pair<int, const char*> labels[] = {
      {0, "internal"}, {1, "invalid_request"}, {2, "network"}, {3, "no_fill"},
      {-1, "unknown"}, {-7, "unknown"},        {9, "code_9"}};
  for (const auto& [code, label] : labels) {
    EXPECT_EQ(ImmersiveAdLoadEventInfoUtil::ErrorCodeLabel(code), label);
  }
  ImmersiveAdLoadEventInfo info;
  ImmersiveAdLoadEventInfoUtil::ApplyLoadError(info, nullptr);
  EXPECT_EQ(std::tie(info.errorCode, info.errorMessage, info.error),
            std::tuple(-1, "unknown", "unknown"));
  const ads::LoadError error{3, "No fill."};
  ImmersiveAdLoadEventInfoUtil::ApplyLoadError(info, &error);
  EXPECT_EQ(info.error, "3: No fill.");
  // An empty message leaves nothing to put after the code, so the error text falls back to the
  // code's label.
  ImmersiveAdLoadEventInfoUtil::ApplyLoadErrorMessage(info, 2, "");
  EXPECT_EQ(info.error, "network");
}

}  // namespace
}  // namespace dw
