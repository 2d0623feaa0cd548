/*
 * Checks the engine's basic helpers: rotations and vectors, number parsing, random ranges, records
 * in JSON, worker jobs, signals and the log left by a crash. The tests do not depend on each
 * other, and most call a helper with edge values and compare the result. The last one forks a
 * child for each kind of crash, because the process must really die, and the parent then reads the
 * log file it left.
 */
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <sstream>

#include "engine/base/crash_notes.h"
#include "engine/base/fields.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/base/signal.h"
#include "engine/base/text.h"
#include "engine/base/workers.h"
#include "support/support.h"

namespace dw {
namespace {

using test::Near;
using testing::HasSubstr;

TEST(Maths, EulerAnglesAreLeftHandedAndReadBackWrapped) {
  EXPECT_TRUE(Near(FromEuler({0, 90, 0}) * kForward, kRight));
  EXPECT_TRUE(Near(FromEuler({90, 0, 0}) * kForward, -kUp));
  // Angles read back between 0 and 360, so -10 returns as 350 and -90 as 270.
  EXPECT_TRUE(Near(ToEuler(FromEuler({-10, -90, 30})), {350, 270, 30}));
  // Looking straight down, yaw and roll turn about the same line and cannot be told apart; the
  // turn is given to yaw, with a wider tolerance.
  EXPECT_TRUE(Near(ToEuler(FromEuler({90, 40, 0})), {90, 40, 0}, 0.05f));
  for (float yaw = 0; yaw < 360; yaw += 15) {
    EXPECT_TRUE(Near(ToEuler(FromEuler({0, yaw, 0})), {0, yaw, 0}));
  }
}

TEST(Maths, ZeroAndParallelVectorsGiveSoundResults) {
  EXPECT_EQ(Normalised(Vec3(1e-6f)), Vec3(0));
  EXPECT_EQ(LookRotation(Vec3(0)), kNoRotation);
  EXPECT_TRUE(Near(LookRotation(kUp) * kForward, kUp));
  // Opposite vectors have no single axis between them, so one has to be picked; the result must
  // still be a half turn.
  EXPECT_TRUE(Near(FromToRotation(kRight, -kRight) * kRight, -kRight));
  EXPECT_TRUE(Near(Slerp(Vec3(0), kRight, 0.5f), {0.5f, 0, 0}));
  // Direction and length are blended separately: halfway between lengths 1 and 3 is 2, at 45
  // degrees, which gives 1.4142 on both axes.
  EXPECT_TRUE(Near(Slerp(kForward, kRight * 3.f, 0.5f), {1.4142f, 0, 1.4142f}));
  // The way round from one vector to its opposite may pass on either side, so the sign is dropped.
  EXPECT_TRUE(Near(glm::abs(Slerp(kForward, -kForward, 0.5f)), kRight));
  EXPECT_TRUE(Near(Slerp(kForward, kRight, 1.67f), kRight));
}

TEST(Text, ANumberMustBeTheWholeText) {
  EXPECT_EQ(ParseNumber<int>(" +12\r"), 12);
  EXPECT_EQ(ParseNumber<float>("-0.5"), -0.5f);
  // 2147483648 is one more than the largest 32-bit int, and is refused rather than wrapped.
  for (const char* bad : {"", "1.0", "12a", "+-1", "2147483648", "1 2"}) {
    EXPECT_FALSE(ParseNumber<int>(bad)) << bad;
  }
  for (const char* bad : {"nan", "inf", "1,5", "1e99"})
    EXPECT_FALSE(ParseNumber<float>(bad)) << bad;
}

TEST(Random, RangesReachTheirStatedEnds) {
  Random random;
  // Supplies the next draws, with 0 and 1 as the two extremes. Between includes both its ends,
  // while Below(4) gives at most 3.
  random.Force({0, 1, 1, 1});
  EXPECT_EQ(random.Between(-2, 5), -2);
  EXPECT_EQ(random.Between(-2, 5), 5);
  EXPECT_EQ(random.Below(4), 3);
  EXPECT_EQ(random.Range(1, 3), 3);
  EXPECT_EQ(random.Below(0), 0);
}

NAMED_ENUM(Metal, Tin, Silver = 10, Gold);

struct Purse {
  void Describe(Fields& fields) {
    // One description serves both reading and writing, and the order of the calls is the order in
    // the saved text.
    fields("metal", metal)("weight", weight)("day", day)("marks", marks);
  }

  Metal metal = Metal::Tin;
  float weight = 1;
  int64_t day = 0;
  std::vector<int> marks{7, 7};
};

TEST(Fields, ARecordIsSavedInOrderAndAbsentMembersKeepTheirValues) {
  Purse purse;
  // The list is replaced and not appended to, the unknown "old" is skipped, and weight keeps its
  // 1. An enum is read by name here but written as its number, 11 for Gold, which follows Silver =
  // 10.
  ReadJson(purse, Json::Parse(R"({"marks": [3], "day": 63900000000, "metal": "Gold", "old": 1})"));
  EXPECT_EQ(purse.weight, 1);
  purse.weight = 0.1f;
  // The float is written in its short form, 0.1, without the extra digits it would show as a
  // double.
  EXPECT_EQ(WriteField(purse).Dump(), R"({"metal":11,"weight":0.1,"day":63900000000,"marks":[3]})");

  for (const char* bad :
       {R"({"metal": 5})", R"({"marks": [4294967296]})", R"({"weight": 1e60})", "[]"}) {
    EXPECT_THROW(ReadJson(purse, Json::Parse(bad)), Error) << bad;
  }
  // Nesting this deep must end in an error and not in an exhausted stack.
  EXPECT_THROW(Json::Parse(std::string(100000, '[')), Error);
}

TEST(Workers, ManyJobsAtOnceAllFinishAndAFailureReachesItsCaller) {
  std::vector<std::future<int>> squares;
  for (int i = 0; i < 500; ++i) squares.push_back(OnWorker([i] { return i * i; }));
  auto failing = OnWorker([]() -> int { throw Error("a damaged picture"); });
  for (int i = 0; i < 500; ++i) EXPECT_EQ(squares[i].get(), i * i);
  // The exception thrown on the worker is kept in the future and thrown again by get.
  EXPECT_THROW(failing.get(), Error);
}

TEST(Signal, ListenersGoWithTheirOwnersEvenInMidCall) {
  Signal<int> signal;
  const Lifetime first;
  auto second = std::make_unique<Lifetime>();
  std::vector<int> heard;
  // During its own call this listener destroys the second owner, disconnects itself and connects a
  // successor. The signal must therefore skip the second listener, and the successor hears nothing
  // until the next Emit, hence 1 and then -2.
  signal.Connect(first, [&](int value) {
    heard.push_back(value);
    second.reset();
    signal.Disconnect(first);
    signal.Connect(first, [&](int later) { heard.push_back(-later); });
  });
  signal.Connect(*second, [&](int) { ADD_FAILURE(); });
  signal.Emit(1);
  signal.Emit(2);
  EXPECT_THAT(heard, testing::ElementsAre(1, -2));
}

// The program still dies of it, through the default handling or a sanitizer's, in a process of its
// own here.
TEST(Log, ACrashLeavesALastLineAndItsFramesInTheLog) {
  const struct {
    int signal;
    std::string_view said;
  } crashes[] = {
      {SIGABRT, "an abort"}, {SIGSEGV, "a bad memory access"}, {SIGFPE, "an arithmetic fault"}};
  for (const auto& crash : crashes) {
    const std::filesystem::path file = test::Folder() / fmt::format("crash-{}.log", crash.signal);
    // Output still in the buffers would be copied into the child by fork and could be printed
    // twice.
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
      OpenLogFile(file);
      NoteCrashesInLog(file);
      LogInfo("riding into town");
      if (crash.signal == SIGABRT) std::abort();
      raise(crash.signal);
      // Reached only if raise returns. The exit code 0 is what the parent takes as a failure to
      // die, and _exit skips the cleanup handlers inherited from the test program.
      _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // Both a death by signal and a nonzero exit code will do, since a sanitizer may end the
    // process in the second way.
    EXPECT_FALSE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << crash.said;
    std::stringstream log;
    log << std::ifstream(file).rdbuf();
    EXPECT_THAT(log.str(), HasSubstr("riding into town")) << crash.said;
    EXPECT_THAT(log.str(), HasSubstr(fmt::format("CRASH: the game died of {}, in\n", crash.said)));
    EXPECT_THAT(log.str(), HasSubstr("engine_tests")) << "a frame of the program";
  }
}

}  // namespace
}  // namespace dw
