#pragma once

#include <filesystem>

namespace dw {

// Where the game writes.
struct UserFiles {
  // All under `dataDir`; in the user's XDG folders when that is empty.
  static UserFiles Locate(const std::filesystem::path& dataDir);

  std::filesystem::path save;
  std::filesystem::path settings;
  std::filesystem::path cache;  // a folder
  std::filesystem::path log;
};

}  // namespace dw
