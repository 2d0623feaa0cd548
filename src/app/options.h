#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>

#include "app/settings.h"
#include "game/core/scenes.h"

namespace dw {

// The command line. What is given here holds over the settings file, for this run.
struct Options {
  std::filesystem::path dataDir;  // empty for the user's own folders
  std::optional<IVec2> size;
  bool fullscreen = false;
  std::optional<TierSetting> tier;
  std::optional<uint64_t> seed;  // none leaves the random source as it is
  std::string scene = "FirstLoading";
  std::optional<GameScenes> play;  // a place to go straight into
  // The answer to --help or --version, which is all that such a run does.
  std::string printOnly;
};

// Without the program's name. A mistake throws an Error.
Options ParseOptions(std::span<const char* const> arguments);

}  // namespace dw
