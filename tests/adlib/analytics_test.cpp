/*
 * Checks which events the ad analytics send as ads load, show, earn and are clicked. The fixture
 * adds the analytics to the library's root while that is still inactive; a test then sets up
 * posters or a failure, calls Start() and reads the uploader's pending lines back through
 * Collected(). Other tests cover the console log, play sessions and analytics that exist before
 * the library does.
 */
#include "adlib/ad_analytics.h"

#include "ad_fixture.h"
#include "adlib/analytics_collector.h"

namespace dw {
namespace {

using enum ImmersiveAdAspectRatioPreset;
using test::AdConfig;
using test::AdLibrary;
using test::LogCapture;
using test::StepUntil;
using Collector = AppAnalyticsCollector;

// What the uploader holds, without its stamps.
std::vector<Json> Collected() {
  // Each pending line is one JSON event. Its own fields come first and the stamps start at
  // "event_id", so copying stops there; this relies on the order of the keys.
  std::vector<Json> events;
  for (const std::string& line : Collector::Pending()) {
    Json event = Json::Parse(line);
    Json own = Json::Object{};
    for (auto& [key, value] : event.AsObject()) {
      if (key == "event_id") break;
      own[key] = value;
    }
    events.push_back(own);
  }
  return events;
}

class AdAnalytics : public testing::Test {
 protected:
  // The library is a member and so already built when the body runs, which lets the analytics join
  // its root before Start() makes it live.
  AdAnalytics() {
    Collector::Configure("", test::Folder());
    analytics = &library.root.Add<ImmersiveAdAnalyticsCustom>();
  }

  AdLibrary library{{AdConfig("banner", ImmersiveAdType::UI_CANVAS, {Ratio16x5, Ratio1x1})}};
  ImmersiveAdAnalyticsCustom* analytics;
};

TEST_F(AdAnalytics, SendsEachLoadWithItsFields) {
  // The ad asks for 16:5 first, but only a 1:1 poster exists. The request therefore names 16:5
  // with no loaded aspect, and the success reports 1:1.
  test::AddPosters({"1x1"});
  library.Start();
  ASSERT_TRUE(library.WaitReady("banner"));
  const std::vector<Json> events = Collected();
  ASSERT_EQ(events.size(), 2);
  EXPECT_EQ(events[0].Dump(),
            R"({"event_name":"immersive_ad_load_request","ad_unit_id":"unit/banner",)"
            R"("ad_name":"banner","aspect":"16:5","aspect_mode":"None","attempt":"batch",)"
            R"("error_code":-1,"error_type":"unknown","loaded_aspect":""})");
  EXPECT_EQ(events[1].At("event_name"), Json("immersive_ad_load_success"));
  EXPECT_EQ(events[1].At("loaded_aspect"), Json("1:1"));
}

TEST_F(AdAnalytics, CutsALongErrorMessageBetweenCharacters) {
  std::string message;
  for (int i = 0; i < 300; ++i) message += "é";  // two bytes each
  library.sdk.script.failure = ads::LoadError{3, "x" + message};
  library.Start();
  // Two pending events are the request and then its failure, so the failure is at index 1.
  ASSERT_TRUE(StepUntil([] { return Collector::Pending().size() == 2; }));
  const Json failed = Collected()[1];
  EXPECT_EQ(failed.At("event_name"), Json("immersive_ad_load_fail"));
  EXPECT_EQ(failed.At("error_code"), Json(3));
  EXPECT_EQ(failed.At("error_type"), Json("no_fill"));
  EXPECT_EQ(failed.At("error_message").AsString(), ("x" + message).substr(0, 1 + 511 * 2));
}

TEST_F(AdAnalytics, SendsWhatAnAdOnShowEarnsAndTellsOfClicks) {
  test::AddPosters({"16x5"});
  int clicks = 0;
  ImmersiveAdAnalyticsCustom::OnImmersiveAdClicked().Add([&] { ++clicks; });
  library.Start();
  ASSERT_TRUE(library.WaitReady("banner"));
  const auto ad = library.inventory.Take("banner", nullptr);
  Node& screen = Node::Create("Screen");
  ad->SetParent(screen);
  ad->Show();
  library.sdk.script.earnings.reset();
  // Waits until the payment is the latest event, so that the click made next is sure to come after
  // it.
  ASSERT_TRUE(
      StepUntil([] { return Collected().back().At("event_name") == Json("immersive_ad_paid"); }));
  library.sdk.Click(*ad);
  test::StepFrames();

  std::vector<std::string> shown;
  for (const Json& event : Collected()) {
    // Load events carry "loaded_aspect", even when it is empty, as in a request. Leaving them out
    // keeps the impression, the payment and the click, in that order.
    if (!event.Find("loaded_aspect")) shown.push_back(event.Dump());
  }
  const std::string fields = R"("ad_unit_id":"unit/banner","ad_name":"banner","aspect":"16:5"})";
  EXPECT_THAT(shown, testing::ElementsAre(R"({"event_name":"immersive_ad_impression",)" + fields,
                                          R"({"event_name":"immersive_ad_paid",)" + fields,
                                          R"({"event_name":"immersive_ad_click",)" + fields));
  EXPECT_EQ(clicks, 1);

  // With uploads off, a click still reaches the game.
  analytics->uploadToCustom = false;
  // Counted before the second click, so that an upload caused by it would show as a difference.
  const size_t collected = Collector::Pending().size();
  library.sdk.Click(*ad);
  test::StepFrames();
  EXPECT_EQ(clicks, 2);
  EXPECT_EQ(Collector::Pending().size(), collected);
}

TEST_F(AdAnalytics, LogsEarningsWhenAsked) {
  analytics->logToConsole = true;
  LogCapture log;
  const ImmersiveAdEventInfo info{"banner", "unit/banner", "16:5", 3.2f};
  // The qualified name calls the base class's own TrackPaid, not an override in the custom class.
  analytics->ImmersiveAdAnalytics::TrackPaid(
      info, ads::AdValue{"USD", 1500, ads::PrecisionKind::Precise});
  // An ad without a value logs "value=null" in place of currency, amount and precision.
  analytics->ImmersiveAdAnalytics::TrackPaid(info, std::nullopt);
  EXPECT_THAT(log.Lines(),
              testing::ElementsAre(
                  "[ImmersiveAdAnalytics] ad_paid adName=banner unit=unit/banner aspect=16:5 "
                  "currency=USD valueMicros=1500 precision=Precise",
                  "[ImmersiveAdAnalytics] ad_paid adName=banner unit=unit/banner aspect=16:5 "
                  "value=null"));
}

TEST_F(AdAnalytics, ReportsTheLengthOfAPlaySession) {
  library.Start();
  // Called on the class, without an instance, yet uploadToCustom of the fixture's component
  // governs it below.
  ImmersiveAdAnalyticsCustom::LogGameDuration(42.5f, 1);
  const Json last = Collected().back();
  EXPECT_EQ(last.Dump(),
            R"({"event_name":"game_duration","duration_seconds":42.5,"game_level":1})");
  analytics->uploadToCustom = false;
  ImmersiveAdAnalyticsCustom::LogGameDuration(10, 2);
  // A second event would differ in both duration and level, so finding the same last event shows
  // that nothing was added.
  EXPECT_EQ(Collected().back(), last);
}

// Made without the fixture, because the analytics must exist before any inventory does.
TEST(ImmersiveAdAnalytics, FindsAnInventoryThatComesLater) {
  Node& early = Node::Create("Analytics");
  auto& analytics = early.Add<ImmersiveAdAnalytics>();
  LogCapture log;
  // With no inventory to find, these frames must pass without a subscription.
  test::StepFrames(3);
  EXPECT_FALSE(analytics.IsSubscribed());
  AdLibrary library({AdConfig("banner")});
  library.Start();
  test::StepFrames(3);
  EXPECT_TRUE(analytics.IsSubscribed());
  // The log has been captured since before the library existed, so a repeated subscription in the
  // later frames would be counted too.
  EXPECT_EQ(std::ranges::count(log.Lines(), "[ImmersiveAdAnalytics] subscribed"), 1);
  // The request is logged as well, so the late subscription still came in time for the first load.
  // AdConfig leaves the aspects at their default when none are given, which shows here as 1:1.
  EXPECT_TRUE(
      log.Has("[ImmersiveAdAnalytics] ad_load_request adName=banner unit=unit/banner "
              "aspects=1:1 attempt=batch mode=None"));
}

}  // namespace
}  // namespace dw
