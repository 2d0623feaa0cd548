// settings.toml. A new setting is a member here, and a line in Describe and in the first run's
// text.
#pragma once

#include <filesystem>
#include <string>

#include "engine/base/fields.h"

namespace dw {

NAMED_ENUM(TierSetting, automatic, low, low_middle, middle, high);

constexpr int kShortestWindowSide = 240;
constexpr int kLongestWindowSide = 8192;
bool IsWindowSize(IVec2 size);

struct Settings {
  // Writes the file with its defaults explained when it is absent. A mistake throws an Error that
  // names the file and the line.
  static Settings Load(const std::filesystem::path& file);

  void Describe(Fields& fields);

  IVec2 windowSize{1280, 720};
  bool fullscreen = false;
  int samples = 0;  // 0 leaves it to the kind of graphics device
  float volume = 1;
  TierSetting tier = TierSetting::automatic;
  bool adFree = false;
  bool offline = false;
  std::string sceneBundleUrl;  // empty for the installed folder
  std::string analyticsUrl;    // empty sends nothing
  std::string adTuningUrl;     // empty asks nobody
  bool analyticsTestData = false;
};

}  // namespace dw
