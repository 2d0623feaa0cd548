// The whole library at once: tuning, ads and their events on their way to the collecting server.
#include "ad_fixture.h"
#include "adlib/ad_analytics.h"
#include "adlib/analytics_collector.h"
#include "adlib/pellarkit_ads.h"
#include "adlib/remote_config.h"
#include "support/loopback_server.h"

namespace dw {
namespace {

using test::AdConfig;
using test::AdLibrary;
using test::LoopbackServer;
using test::StepUntilAnswered;
using Collector = AppAnalyticsCollector;

// Gathers the events of all posts into one list, in order of arrival, and leaves out the tuning
// request, which is no POST. Each call parses everything again, so it can be polled, and it checks
// that no batch holds more than ten.
std::vector<Json> Received(const LoopbackServer& server) {
  std::vector<Json> events;
  for (const auto& request : server.Requests()) {
    if (request.method != "POST") continue;
    const Json body = Json::Parse(request.body);
    EXPECT_LE(body.At("events").AsArray().size(), 10);
    for (const Json& event : body.At("events").AsArray()) events.push_back(event);
  }
  return events;
}

// Tuning and analytics join before Start, so they are present for the first load. Two placements
// give four events a launch: a request and a success each.
std::unique_ptr<AdLibrary> Launch() {
  auto library = std::make_unique<AdLibrary>(std::vector{AdConfig("banner"), AdConfig("board")});
  library->root.Add<ImmersiveAdRemoteConfig>();
  library->root.Add<ImmersiveAdAnalyticsCustom>();
  library->Start();
  return library;
}

TEST(AdLibrary, EventsCarryTheTuningAppliedAlsoAfterARelaunchOffline) {
  LoopbackServer server;
  server.Serve("/iig-config", {.body = R"({"version": 4, "loadRetryInitialSeconds": 3})"});
  server.Serve("/events", {});
  Collector::Configure(server.Url("/events"), test::Folder());
  ImmersiveAdRemoteConfig::ConfigUrl() = server.Url("/iig-config");
  {
    const auto library = Launch();
    EXPECT_TRUE(StepUntilAnswered([&] { return library->inventory.IsReady("board"); }));
    EXPECT_TRUE(StepUntilAnswered([&] { return Received(server).size() == 4; }));
    EXPECT_EQ(ImmersiveAdRemoteConfig::AppliedVersion(), 4);
  }

  // The next launch finds no tuning server, and the collector's server is down until later.
  PellarkitAds::Reset();
  // These states are static and outlive the first library, so a relaunch within one process has to
  // clear them by hand. What carries over is what was stored.
  ImmersiveAdRemoteConfig::ResetAppliedVersion();
  Collector::Reset();
  ImmersiveAdRemoteConfig::ConfigUrl() = "http://127.0.0.1:9/iig-config";
  Collector::Configure("http://127.0.0.1:9/events", test::Folder());
  const auto library = Launch();
  // Read straight after the launch, with no answer awaited: the 3 can only come from the cache.
  EXPECT_EQ(library->inventory.loadRetryInitialSeconds, 3);
  EXPECT_TRUE(StepUntilAnswered([] { return Collector::Pending().size() == 4; }));
  for (const std::string& line : Collector::Pending()) {
    // The cached tuning brings its version along, so events made offline are still marked with 4.
    EXPECT_EQ(Json::Parse(line).At("param_version"), Json(4)) << line;
  }

  Collector::Reset();
  // The same folder is given again, so the events left unsent before the reset are found and can
  // be flushed.
  Collector::Configure(server.Url("/events"), test::Folder());
  Collector::RequestFlush();
  EXPECT_TRUE(StepUntilAnswered([] { return Collector::Pending().empty(); }));
  const std::vector<Json> events = Received(server);
  // Four events from each launch, with none lost and none sent twice.
  ASSERT_EQ(events.size(), 8);
  std::vector<std::string> names;
  for (const Json& event : events) names.push_back(event.At("event_name").AsString());
  EXPECT_EQ(std::ranges::count(names, "immersive_ad_load_request"), 4);
  EXPECT_EQ(std::ranges::count(names, "immersive_ad_load_success"), 4);
}

}  // namespace
}  // namespace dw
