/*
 * Checks how tuning values travel from a JSON answer into the inventory: read by key, applied if
 * the version is higher, cached for the next start. A loopback server plays the remote side, and
 * log lines tell which way an answer was dealt with. The address and the applied version belong to
 * the class and not to an object, so a test sets the address before the component starts.
 */
#include "adlib/remote_config.h"

#include "ad_fixture.h"
#include "engine/io/preferences.h"
#include "support/loopback_server.h"

namespace dw {
namespace {

using test::AdLibrary;
using test::LogCapture;
using test::LoopbackServer;

TEST(ImmersiveAdRemoteConfig, ReadsTheFirstNumberAfterAKeyAndNoMore) {
  // The search goes by position, not by nesting, and moves on past a key whose value is no number.
  // An exponent is not read, so 1e3 yields "1", and a point needs a digit after it, so "5." yields
  // "5". Keys match by case.
  const struct {
    const char* json;
    std::optional<std::string> text;
  } cases[] = {
      {R"({"version": 4})", "4"},
      {R"({"version":-2, "x": 1})", "-2"},
      {R"({"version" :+7})", "+7"},
      {R"({"version": 2.0})", "2.0"},
      {R"({"version": 1e3})", "1"},
      {R"({"version": 5.})", "5"},
      {R"({"note": "version", "version": 9})", "9"},          // a key with no colon after it
      {R"({"version": "3", "inner": {"version": 8}})", "8"},  // the first that holds a number
      {R"({"a": {"version": 1}, "version": 6})", "1"},
      {R"({"Version": 1})", std::nullopt},
      {R"({"version": null})", std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ImmersiveAdRemoteConfig::FindNumberText(c.json, "version"), c.text) << c.json;
  }
  // The text 2.0 is found but is no integer, so it gives no value instead of 2. The same holds for
  // 99999999999, which is too large for 32 bits.
  EXPECT_EQ(ImmersiveAdRemoteConfig::ReadInteger(R"({"version": 2.0})", "version"), std::nullopt);
  EXPECT_EQ(ImmersiveAdRemoteConfig::ReadInteger(R"({"version": +7})", "version"), 7);
  EXPECT_EQ(ImmersiveAdRemoteConfig::ReadInteger(R"({"version": 99999999999})", "version"),
            std::nullopt);
  EXPECT_EQ(ImmersiveAdRemoteConfig::ReadDecimal(R"({"x": 1e3})", "x"), 1.f);
  EXPECT_EQ(ImmersiveAdRemoteConfig::ReadDecimal(R"({"x": -0.25})", "x"), -0.25f);
  // A one with sixty zeros lies beyond the largest float, about 3.4e38, so it counts as no value
  // and not as infinity.
  EXPECT_EQ(ImmersiveAdRemoteConfig::ReadDecimal(("{\"x\": 1" + std::string(60, '0') + "}"), "x"),
            std::nullopt);
  EXPECT_EQ(ImmersiveAdRemoteConfig::RequestUrl("https://ads.test/iig-config", "com.a b"),
            "https://ads.test/iig-config?package=com.a%20b&iig=1");
  // An address that already has a query is extended with & instead of a second question mark.
  EXPECT_EQ(ImmersiveAdRemoteConfig::RequestUrl("http://h/iig-config?k=1", ""),
            "http://h/iig-config?k=1&package=&iig=1");
}

// The server is declared before the library and so is destroyed after it: whatever asks goes
// before what answers.
class RemoteTuning : public testing::Test {
 protected:
  // The tuning starts with its object, after the inventory.
  void Start() {
    tuning = &library.root.Add<ImmersiveAdRemoteConfig>();
    library.Start();
  }
  // Waits for any of the four endings, so that a test which gets the wrong one fails on its own
  // checks and not by running out of time.
  bool Answered(const LogCapture& log) {
    return test::StepUntilAnswered([&] {
      return log.Has("[ImmersiveAdRemoteConfig] 已更新") || log.Has("请求失败") ||
             log.Has("响应无效") || log.Has("忽略不高于当前的配置");
    });
  }

  LoopbackServer server;
  AdLibrary library{{}};
  ImmersiveAdRemoteConfig* tuning = nullptr;
};

TEST_F(RemoteTuning, AppliesANewerVersionAndCachesIt) {
  server.Serve("/iig-config", {.body = R"({"version": 4, "readyUnusedExpireSeconds": 600})"});
  ImmersiveAdRemoteConfig::ConfigUrl() = server.Url("/iig-config");
  LogCapture log;
  Start();
  ASSERT_TRUE(Answered(log));
  EXPECT_EQ(library.inventory.readyUnusedExpireSeconds, 600);
  // The answer has no such key, so this value must stay as it was.
  EXPECT_EQ(library.inventory.loadRetryMaxSeconds, 60);
  EXPECT_EQ(ImmersiveAdRemoteConfig::AppliedVersion(), 4);
  EXPECT_EQ(preferences::GetString(ImmersiveAdRemoteConfig::kCacheKey),
            R"({"version": 4, "readyUnusedExpireSeconds": 600})");
  EXPECT_TRUE(
      log.Has("已更新 version=4 package= loadRetryInitialSeconds=5 loadRetryMaxSeconds=60 "
              "readyUnusedExpireSeconds=600 replaceAfterShowWithoutClickSeconds=30 "
              "replaceMinShowSeconds=2"));
  EXPECT_EQ(server.Requests().at(0).target, "/iig-config?package=&iig=1");
}

TEST_F(RemoteTuning, KeepsTheCachedTuningWhenTheServerHasNothingNewer) {
  const std::string cached = R"({"version": 3, "loadRetryInitialSeconds": 1.5})";
  // The cache is applied first and makes the current version 3. The server's version 3 is not
  // higher, so its 9 is refused and the stored text stays as it was.
  preferences::SetString(ImmersiveAdRemoteConfig::kCacheKey, cached);
  server.Serve("/iig-config", {.body = R"({"version": 3, "loadRetryInitialSeconds": 9})"});
  ImmersiveAdRemoteConfig::ConfigUrl() = server.Url("/iig-config");
  LogCapture log;
  Start();
  ASSERT_TRUE(Answered(log));
  EXPECT_TRUE(log.Has("使用缓存 version=3 loadRetryInitialSeconds=1.5"));
  EXPECT_TRUE(log.Has("忽略不高于当前的配置 version=3 current=3"));
  EXPECT_EQ(library.inventory.loadRetryInitialSeconds, 1.5f);
  EXPECT_EQ(preferences::GetString(ImmersiveAdRemoteConfig::kCacheKey), cached);
}

TEST_F(RemoteTuning, AppliesButDoesNotCacheAnOverlongBody) {
  const std::string start = R"({"version": 5, "replaceMinShowSeconds": 0, "pad": ")";
  // Start and padding come to one character under the limit, and the closing quote and brace add
  // two, which puts the body exactly one over.
  const std::string padding(ImmersiveAdRemoteConfig::kMaxCacheChars - 1 - start.size(), 'x');
  const std::string body = start + padding + "\"}";
  ASSERT_EQ(body.size(), ImmersiveAdRemoteConfig::kMaxCacheChars + 1);
  server.Serve("/iig-config", {.body = body});
  ImmersiveAdRemoteConfig::ConfigUrl() = server.Url("/iig-config");
  LogCapture log;
  Start();
  ASSERT_TRUE(Answered(log));
  // Zero is a value like any other here and replaces the default of 2.
  EXPECT_EQ(library.inventory.replaceMinShowSeconds, 0);
  EXPECT_EQ(ImmersiveAdRemoteConfig::AppliedVersion(), 5);
  EXPECT_FALSE(preferences::Has(ImmersiveAdRemoteConfig::kCacheKey));
}

TEST_F(RemoteTuning, KeepsWhatItHasWhenTheAnswerIsBadOrLate) {
  server.Serve("/error", {.body = "oops", .status = 500});
  // A number follows the key, but 2.0 is no integer, so the answer has no version and is rejected
  // as a whole.
  server.Serve("/garbage", {.body = "<html>{\"version\": 2.0}</html>"});
  // The answer is held back, so the request runs into its timeout. The status had already come,
  // which is why the expected line says code=200.
  server.Serve("/slow", {.body = R"({"version": 9})", .delivery = LoopbackServer::Delivery::Held});
  const struct {
    const char* path;
    const char* line;
  } cases[] = {
      {"/error", "请求失败，使用已有配置 code=500 err="},
      {"/garbage", "响应无效，使用已有配置。"},
      {"/slow", "请求失败，使用已有配置 code=200 err="},
  };
  preferences::SetString(ImmersiveAdRemoteConfig::kCacheKey,
                         R"({"version": 1, "loadRetryMaxSeconds": 30})");
  tuning = &library.root.Add<ImmersiveAdRemoteConfig>();
  tuning->requestTimeoutSeconds = 0;  // taken as 1
  library.Start();
  for (const auto& c : cases) {
    ImmersiveAdRemoteConfig::ConfigUrl() = server.Url(c.path);
    LogCapture log;
    // A new component asks again for each address. The cached 30 must outlast every one of these
    // failures.
    Node& again = Node::Create("Again");
    again.Add<ImmersiveAdRemoteConfig>().requestTimeoutSeconds = 1;
    EXPECT_TRUE(test::StepUntilAnswered([&] { return log.Has(c.line); })) << c.path;
    EXPECT_EQ(library.inventory.loadRetryMaxSeconds, 30) << c.path;
    Destroy(&again);
  }
  EXPECT_EQ(ImmersiveAdRemoteConfig::AppliedVersion(), 1);
  server.Release();
}

TEST_F(RemoteTuning, AsksNobodyWithoutAnAddress) {
  ImmersiveAdRemoteConfig::ConfigUrl().clear();
  server.Serve("/iig-config", {.body = R"({"version": 4})"});
  Start();
  test::StepFrames(60);
  EXPECT_TRUE(server.Requests().empty());
  // -1 stands for no tuning applied, from the cache or from a server.
  EXPECT_EQ(ImmersiveAdRemoteConfig::AppliedVersion(), -1);
}

}  // namespace
}  // namespace dw
