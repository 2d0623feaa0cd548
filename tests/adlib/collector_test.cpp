/*
 * Drives the event collector against a small HTTP server in the same process. A tracked event is
 * stamped, queued and written as one JSON line to a pending file; stepping frames then lets the
 * collector post the queue in batches, and an event leaves queue and file once its batch is
 * acknowledged. The tests read that path at several points: the queue, the raw file, the log and
 * the requests the server took. The collector is used through static calls, so its state outlives
 * a single call, and Configure comes before the first Track in each test that tracks.
 */
#include "adlib/analytics_collector.h"

#include "adlib/remote_config.h"
#include "engine/base/clock.h"
#include "engine/io/files.h"
#include "engine/io/preferences.h"
#include "platform/host/desktop_host.h"
#include "support/loopback_server.h"
#include "support/support.h"

namespace dw {
namespace {

using test::Folder;
using test::LogCapture;
using test::LoopbackServer;
using test::StepUntilAnswered;
using Collector = AppAnalyticsCollector;

// The UTF-8 byte order mark. The pending file starts with it, so text compared with the whole file
// must start with it too.
constexpr std::string_view kMark = "\xEF\xBB\xBF";

// Numbers the events from 0 in each call, so that loss, repetition and order can be read off "n"
// later. A second call starts again at 0, which is why tests that mix two groups give them
// different names.
void Collect(int count, std::string_view name = "shot") {
  for (int i = 0; i < count; ++i) {
    Collector::Track(name, [i](Json& event) { event["n"] = i; });
  }
}

// Returns the raw bytes, so that comparisons also cover the mark and the line ends.
std::string PendingText() { return ReadFile(Folder() / Collector::kPendingFileName); }

// The events of every batch the server took, by batch.
std::vector<std::vector<int>> Batches(const LoopbackServer& server) {
  std::vector<std::vector<int>> batches;
  for (const auto& request : server.Requests()) {
    EXPECT_EQ(request.contentType, "application/json");
    std::vector<int>& batch = batches.emplace_back();
    const Json body = Json::Parse(request.body);
    // The parsed body has a name of its own so that it outlives the loop over the array inside it.
    for (const Json& event : body.At("events").AsArray()) {
      batch.push_back(static_cast<int>(event.At("n").AsInteger()));
    }
  }
  return batches;
}

TEST(AppAnalyticsCollector, StampsEachEventInOrder) {
  DesktopHost host;
  host.knobs.apiLevel = 33;
  Collector::Configure("", Folder());
  Collector::SetIsTestData(true);
  // The callback's own keys land between "event_name" and the stamped ones, as the expected key
  // order below shows.
  Collector::Track("game_duration", [](Json& event) { event["game_level"] = 1; });
  // A null callback is allowed: the event then carries the stamped keys alone.
  Collector::Track("game_duration", nullptr);

  const std::vector<std::string> pending = Collector::Pending();
  ASSERT_EQ(pending.size(), 2);
  const Json event = Json::Parse(pending[0]);
  std::vector<std::string> keys;
  for (const auto& [key, value] : event.AsObject()) keys.push_back(key);
  EXPECT_THAT(keys, testing::ElementsAre("event_name", "game_level", "event_id", "user_id",
                                         "timestamp", "app_id", "app_version", "api_level", "is_tv",
                                         "param_version", "country", "is_test"));
  EXPECT_THAT(event.At("event_id").AsString(), testing::MatchesRegex("[0-9a-f]{32}"));
  // The event id differs from event to event, while the user id is shared and is the one kept in
  // the preferences.
  EXPECT_NE(event.At("event_id"), Json::Parse(pending[1]).At("event_id"));
  EXPECT_EQ(event.At("user_id").AsString(), preferences::GetString(Collector::kUserIdPrefsKey));
  EXPECT_EQ(event.At("user_id"), Json::Parse(pending[1]).At("user_id"));
  // Holds only while the calendar still reads what it read at Track, so no frame may be stepped in
  // between.
  EXPECT_EQ(event.At("timestamp").AsInteger(), Calendar::UtcMilliseconds());
  EXPECT_EQ(event.At("app_id").AsString(), host.PackageName());
  // The host gives the level as a number, but it is sent as text; "is_tv" and "param_version" keep
  // their own JSON types.
  EXPECT_EQ(event.At("api_level"), Json("33"));
  EXPECT_EQ(event.At("is_tv"), Json(false));
  EXPECT_EQ(event.At("param_version"), Json(-1));
  EXPECT_EQ(event.At("country").AsString().size(), 2);
  EXPECT_EQ(event.At("is_test"), Json(true));
  EXPECT_EQ(PendingText(), std::string(kMark) + pending[0] + "\n" + pending[1] + "\n");
}

TEST(AppAnalyticsCollector, LoadsWhatAnEarlierRunLeftAndDropsDamagedLines) {
  const std::string good = R"({"event_name":"a","n":1})";
  // After the mark come five lines: a good one padded with spaces and a carriage return, an empty
  // one, a blank one, one cut off in the middle of a key, and the good one again. Padding is
  // trimmed, blank lines are skipped, the cut one is dropped, and the repeated one is kept, for
  // equal lines are not merged.
  WriteFile(Folder() / Collector::kPendingFileName,
            std::string(kMark) + "  " + good + "  \r\n\n   \r\n{\"event_name\":\"b\",\"n\n" + good +
                "\n");
  Collector::Configure("", Folder());
  // Captured only after Configure, so the report of the damaged line has to come from Initialize,
  // where the file is read.
  LogCapture log;
  Collector::Initialize();
  EXPECT_THAT(Collector::Pending(), testing::ElementsAre(good, good));
  EXPECT_TRUE(log.Has("dropped a damaged pending line"));
  // Loading also rewrites the file in its tidy form, without the padding or the damaged line.
  EXPECT_EQ(PendingText(), std::string(kMark) + good + "\n" + good + "\n");
}

TEST(AppAnalyticsCollector, KeepsTheNewest1024) {
  Collector::Configure("", Folder());
  Collect(1030);
  const std::vector<std::string> pending = Collector::Pending();
  ASSERT_EQ(pending.size(), 1024);
  // 1030 events less 1024 leaves six too many; the oldest, 0 to 5, go, and 6 is now the first. The
  // file is cut down with the queue.
  EXPECT_EQ(Json::Parse(pending[0]).At("n"), Json(6));
  EXPECT_EQ(std::ranges::count(PendingText(), '\n'), 1024);
}

TEST(AppAnalyticsCollector, SendsNothingWithoutAWebAddress) {
  // Nothing at all, a scheme other than web, a path without a host, and a scheme without a host.
  for (const char* url : {"", "ftp://collector.test/x", "/events", "https://"}) {
    Collector::Reset();
    Collector::Configure(url, Folder());
    Collect(12);
    // Twelve events are more than a full batch of ten, and six seconds outlast the wait of a
    // smaller one, so either would have set off a post if the address were usable.
    test::StepSeconds(6);
    EXPECT_FALSE(Collector::IsFlushing()) << url;
  }
  // Each run found those of the last in the file.
  EXPECT_EQ(Collector::Pending().size(), 48);
}

TEST(AppAnalyticsCollector, PostsFullBatchesAtOnceAndTheRestRightAfter) {
  LoopbackServer server;
  // The status alone decides: an answer that is no JSON still acknowledges the batch.
  server.Serve("/events", {.body = "<garbage>"});
  Collector::Configure(server.Url("/events"), Folder());
  Collect(25);
  EXPECT_TRUE(StepUntilAnswered([] { return Collector::Pending().empty(); }));
  EXPECT_LT(Time::Real(), 4.5);  // the last five did not wait for the batch delay
  EXPECT_THAT(Batches(server),
              testing::ElementsAre(testing::SizeIs(10), testing::SizeIs(10), testing::SizeIs(5)));
  EXPECT_EQ(Batches(server)[2].back(), 24);
  // An emptied queue removes the file instead of leaving one with only the mark in it.
  EXPECT_FALSE(std::filesystem::exists(Folder() / Collector::kPendingFileName));

  // A lone event waits for the batch delay.
  Collect(1);
  // Just short of the delay, so the count is still the three posts from before.
  test::StepSeconds(4.8);
  EXPECT_EQ(server.Requests().size(), 3);
  EXPECT_TRUE(StepUntilAnswered([] { return Collector::Pending().empty(); }));
  EXPECT_EQ(server.Requests().size(), 4);
}

TEST(AppAnalyticsCollector, RetriesTheSameBatchFiveSecondsAfterAFailure) {
  LoopbackServer server;
  server.Serve("/events", {.status = 500});
  Collector::Configure(server.Url("/events"), Folder());
  Collect(15);
  LogCapture log;
  EXPECT_TRUE(StepUntilAnswered([&] { return log.Has("batch POST failed"); }));
  const double failedAt = Time::Real();
  EXPECT_TRUE(log.Has("code=500 count=10 retryAfter=5s"));
  // Swapped only after the failure is logged, so the first post meets the 500 and the retry meets
  // a good answer.
  server.Serve("/events", {});
  // Waits for five left and not for an empty queue: the rest follows right after, and would add a
  // third request to the two counted below.
  EXPECT_TRUE(StepUntilAnswered([] { return Collector::Pending().size() == 5; }));
  EXPECT_GE(Time::Real() - failedAt, 5);
  const auto batches = Batches(server);
  ASSERT_EQ(batches.size(), 2);
  EXPECT_EQ(batches[0], batches[1]);
}

TEST(AppAnalyticsCollector, KeepsEveryEventWhileTheServerIsDownAcrossARestart) {
  std::string deadUrl;
  {
    // The server lives only for this block, which leaves an address where nobody answers.
    LoopbackServer gone;
    deadUrl = gone.Url("/events");
  }
  Collector::Configure(deadUrl, Folder());
  Collect(12);
  LogCapture log;
  EXPECT_TRUE(StepUntilAnswered([&] { return log.Has("batch POST failed"); }));
  EXPECT_EQ(Collector::Pending().size(), 12);

  // The next run finds them in the file and sends them all.
  Collector::Reset();
  LoopbackServer server;
  server.Serve("/events", {});
  Collector::Configure(server.Url("/events"), Folder());
  // This run tracks nothing itself; the flush is what sets the events from the file going.
  Collector::RequestFlush();
  EXPECT_TRUE(StepUntilAnswered([] { return Collector::Pending().empty(); }));
  std::vector<int> sent;
  for (const auto& batch : Batches(server)) sent.insert(sent.end(), batch.begin(), batch.end());
  // A batch of ten and one of two, joined in the order they were tracked, with none lost or sent
  // twice.
  EXPECT_EQ(sent, (std::vector{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
  EXPECT_FALSE(std::filesystem::exists(Folder() / Collector::kPendingFileName));
}

TEST(AppAnalyticsCollector, AcknowledgesOnlyTheBatchsOwnEvents) {
  LoopbackServer server;
  // A held answer keeps the post open until Release, so the queue can change while the batch is
  // under way.
  server.Serve("/events", {.body = "accepted", .delivery = LoopbackServer::Delivery::Held});
  Collector::Configure(server.Url("/events"), Folder());
  Collect(10, "old");
  EXPECT_TRUE(StepUntilAnswered([&] { return !server.Requests().empty(); }));
  EXPECT_TRUE(Collector::IsUploading());
  // Meanwhile the cap pushes the whole batch out.
  Collect(1024, "new");
  LogCapture log;
  // Set before the release, so that the posts after the first are answered at once and not held as
  // well.
  server.Serve("/events", {});
  server.Release();
  EXPECT_TRUE(StepUntilAnswered([] { return Collector::Pending().empty(); }));
  // Acknowledging has to go by the events themselves and not by position: the ten sent are no
  // longer in the queue, and taking ten off its front would lose new events and leave 1014.
  EXPECT_TRUE(log.Has("batch POST ok code=200 count=10 remaining=1024"));
  std::map<std::string, int> sent;
  for (const auto& request : server.Requests()) {
    const Json body = Json::Parse(request.body);
    for (const Json& event : body.At("events").AsArray()) ++sent[event.At("event_name").AsString()];
  }
  EXPECT_THAT(sent, testing::ElementsAre(testing::Pair("new", 1024), testing::Pair("old", 10)));
}

TEST(AppAnalyticsCollector, GoesOnUploadingWhenTheFileCannotBeWritten) {
  LoopbackServer server;
  server.Serve("/events", {.body = "accepted", .delivery = LoopbackServer::Delivery::Held});
  Collector::Configure(server.Url("/events"), Folder());
  Collect(20);
  EXPECT_TRUE(StepUntilAnswered([&] { return !server.Requests().empty(); }));
  // The rewrite goes through a draft beside the file; a folder in its way makes it fail.
  const auto draft = Folder() / (std::string(Collector::kPendingFileName) + ".part");
  // The inner folder keeps the draft folder from being empty, so a plain remove cannot clear it.
  // It has to be there before the release, since the acknowledgement is what rewrites the file.
  std::filesystem::create_directories(draft / "in_the_way");
  LogCapture log;
  server.Serve("/events", {});
  server.Release();
  EXPECT_TRUE(StepUntilAnswered([&] { return log.Has("acknowledge failed"); }));
  EXPECT_TRUE(StepUntilAnswered([] { return Collector::Pending().empty(); }));
  // Two batches, two posts: the first leaves the queue in memory although the file could not
  // follow, or it would be sent again.
  EXPECT_EQ(server.Requests().size(), 2);
}

TEST(AppAnalyticsCollector, StandsStillWhilePlayIsFrozen) {
  LoopbackServer server;
  server.Serve("/events", {});
  Collector::Configure(server.Url("/events"), Folder());
  Collect(3);
  test::StepFrames(5);
  Time::SetScale(0);
  // Twice the batch delay goes by without a post, so the wait does not run on at time scale 0.
  test::StepSeconds(10);
  EXPECT_TRUE(server.Requests().empty());
  Time::SetScale(1);
  EXPECT_TRUE(StepUntilAnswered([] { return Collector::Pending().empty(); }));
}

TEST(AppAnalyticsCollector, GivesUpOnAPostThatTakesTooLong) {
  LoopbackServer server;
  server.Serve("/events", {.body = "accepted", .delivery = LoopbackServer::Delivery::Held});
  Collector::Configure(server.Url("/events"), Folder());
  Collect(10);
  LogCapture log;
  // The answer is held for good, so the collector has to reach its own time limit first; the wait
  // here gets a longer limit to allow for that.
  EXPECT_TRUE(StepUntilAnswered([&] { return log.Has("batch POST failed"); }, 30));
  EXPECT_TRUE(log.Has("count=10 retryAfter=5s"));
  // A post given up on counts as a failure: its events stay for the retry, and the upload is no
  // longer marked as running.
  EXPECT_EQ(Collector::Pending().size(), 10);
  EXPECT_FALSE(Collector::IsUploading());
  server.Release();
}

}  // namespace
}  // namespace dw
