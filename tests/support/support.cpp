/*
 * Holds the test program's main, the helpers that step frames, and a listener that resets shared
 * state around each test. The helpers reach that listener through globals: ExpectFaults sets the
 * number it will demand, and AddResources lists what it must unmount. StepSeconds and StepUntil
 * both go through StepFrames, so frame watches see those frames too.
 */
#include "support/support.h"

#include <unistd.h>

#include <algorithm>
#include <utility>

#include "engine/base/clock.h"
#include "engine/base/fault.h"
#include "engine/base/random.h"
#include "engine/io/assets.h"
#include "engine/io/bundle_cache.h"
#include "engine/io/preferences.h"
#include "engine/scene/scene.h"
#include "engine/shell/frame.h"

namespace dw::test {
namespace {

namespace fs = std::filesystem;

int expectedFaults = 0;
std::vector<AssetSourcePtr> addedResources;  // by this test
std::vector<const std::function<void()>*> frameWatches;

class Surroundings final : public testing::EmptyTestEventListener {
  void OnTestStart(const testing::TestInfo&) override {
    faults_.clear();
    expectedFaults = 0;
    fs::remove_all(Folder());
    fs::create_directories(Folder());
    bundle_cache::SetFolder(Folder() / "cache");
    Random::Shared() = Random(1);
    Time::SetScale(1);
    Calendar::Simulate({.year = 2025, .month = 6, .day = 2, .hour = 12});
  }

  // The scene goes first, while the resources it was built from are still mounted. The count comes
  // last, so that faults raised during the clearing up are included.
  void OnTestEnd(const testing::TestInfo&) override {
    Scene::Clear();
    for (const AssetSourcePtr& source : std::exchange(addedResources, {})) {
      UnmountResources(source);
    }
    preferences::Close();
    fs::remove_all(Folder());
    EXPECT_THAT(faults_, testing::SizeIs(expectedFaults));
  }

  // Declared before the listener that fills it, so it is destroyed after it.
  std::vector<std::string> faults_;
  LogListener listener_{[this](LogLevel, std::string_view line) {
    if (line.starts_with("FAULT")) faults_.emplace_back(line);
  }};
};

}  // namespace

void StepFrames(int count) {
  for (int i = 0; i < count; ++i) {
    StepFrame(kFrame);
    // Walks a copy, so a look may add a watch without upsetting the loop. The new one is first
    // called after the next frame.
    for (const std::function<void()>* look : std::vector(frameWatches)) (*look)();
  }
}

FrameWatch::FrameWatch(std::function<void()> look) : look_(std::move(look)) {
  frameWatches.push_back(&look_);
}

FrameWatch::~FrameWatch() { std::erase(frameWatches, &look_); }

void StepSeconds(double realSeconds) {
  // Rounds to whole frames: 0.05 s is 3, and less than half a frame is none.
  StepFrames(static_cast<int>(std::lround(realSeconds / kFrame)));
}

bool StepUntil(const std::function<bool()>& condition, double realSeconds) {
  const double deadline = Time::Real() + realSeconds;
  while (!condition()) {
    if (Time::Real() >= deadline) return false;
    StepFrames();
  }
  return true;
}

const fs::path& Folder() {
  // The process id keeps test processes that run at once out of each other's folders.
  static const fs::path folder = fs::temp_directory_path() / fmt::format("dustwater-{}", getpid());
  return folder;
}

void AddResources(std::map<std::string, std::string> files) {
  // Never reset, so each set gets a name of its own: test1, test2.
  static int count = 0;
  addedResources.push_back(MemoryAssets(fmt::format("test{}", ++count), std::move(files)));
  MountResources(addedResources.back());
}

void ExpectFaults(int count) { expectedFaults = count; }

std::string ErrorOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const std::exception& error) {
    return error.what();
  }
  return "";
}

bool LogCapture::Has(std::string_view part) const {
  return std::ranges::any_of(lines_,
                             [part](const auto& line) { return line.find(part) != line.npos; });
}

testing::AssertionResult Near(Vec3 actual, Vec3 expected, float tolerance) {
  // A NaN coordinate fails, since no comparison with it holds.
  if (glm::distance(actual, expected) <= tolerance) return testing::AssertionSuccess();
  return testing::AssertionFailure()
         << fmt::format("({}, {}, {}) is not within {} of ({}, {}, {})", actual.x, actual.y,
                        actual.z, tolerance, expected.x, expected.y, expected.z);
}

}  // namespace dw::test

int main(int argc, char** argv) {
  testing::InitGoogleMock(&argc, argv);
  dw::RegisterEngineComponents();
  // gtest owns the listener. Listeners hear of a test's end in reverse order, so this one can
  // still fail the test before the default printer reports it.
  testing::UnitTest::GetInstance()->listeners().Append(new dw::test::Surroundings);
  return RUN_ALL_TESTS();
}
