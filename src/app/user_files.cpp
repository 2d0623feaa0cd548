/*
 * Works out the paths of the save, settings, cache and log. A given data folder holds them all;
 * otherwise each follows its own XDG variable, or a folder under HOME. Only paths are made here,
 * no folders.
 */
#include "app/user_files.h"

#include "engine/base/error.h"

namespace dw {
namespace {

namespace fs = std::filesystem;

// A relative path in one of these variables does not count.
fs::path AbsoluteFrom(const char* variable) {
  const char* value = std::getenv(variable);
  // Unset, empty and relative values all give an empty path, which callers take as absent.
  return value && value[0] == '/' ? value : "";
}

fs::path XdgFolder(const char* variable, const char* underHome) {
  if (const fs::path base = AbsoluteFrom(variable); !base.empty()) return base / "dustwater";
  const fs::path home = AbsoluteFrom("HOME");
  // HOME matters only for a variable that gives no folder.
  if (home.empty()) throw Error("HOME is not set; name a folder for the save with --data-dir");
  return home / underHome / "dustwater";
}

}  // namespace

UserFiles UserFiles::Locate(const fs::path& dataDir) {
  const auto folder = [&](const char* variable, const char* underHome) {
    // Made absolute at once, so a later change of working directory does not move the files.
    return dataDir.empty() ? XdgFolder(variable, underHome) : fs::absolute(dataDir);
  };
  return {.save = folder("XDG_DATA_HOME", ".local/share") / "save.db",
          .settings = folder("XDG_CONFIG_HOME", ".config") / "settings.toml",
          .cache = folder("XDG_CACHE_HOME", ".cache") / "cache",
          .log = folder("XDG_STATE_HOME", ".local/state") / "dustwater.log"};
}

}  // namespace dw
