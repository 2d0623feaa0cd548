// What every test may use. Each test has a process and a folder of its own, a seeded random source
// and a simulated calendar, and fails on any fault that it did not expect.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/base/maths.h"

namespace dw::test {

constexpr double kFrame = 1.0 / 60;

void StepFrames(int count = 1);
void StepSeconds(double realSeconds);
// False when the condition still does not hold after that much real time.
[[nodiscard]] bool StepUntil(const std::function<bool()>& condition, double realSeconds = 10);

// Looks at the game after every frame that the test steps, for as long as it exists.
class FrameWatch {
 public:
  explicit FrameWatch(std::function<void()> look);
  ~FrameWatch();
  FrameWatch(const FrameWatch&) = delete;
  FrameWatch& operator=(const FrameWatch&) = delete;

 private:
  std::function<void()> look_;
};

// Empty at first, and removed when the test ends.
const std::filesystem::path& Folder();

// Lays these files, by path, over the game's resources, until the test ends.
void AddResources(std::map<std::string, std::string> files);

// The test must raise exactly this many faults.
void ExpectFaults(int count);

// The message of what `action` throws; empty when it throws nothing.
std::string ErrorOf(const std::function<void()>& action);

// The lines logged while it exists.
class LogCapture {
 public:
  const std::vector<std::string>& Lines() const { return lines_; }
  bool Has(std::string_view part) const;

 private:
  std::vector<std::string> lines_;
  LogListener listener_{[this](LogLevel, std::string_view line) { lines_.emplace_back(line); }};
};

// EXPECT_TRUE(Near(node.Position(), {1, 2, 3}));
testing::AssertionResult Near(Vec3 actual, Vec3 expected, float tolerance = 1e-3f);

}  // namespace dw::test
