// Looks at settings.toml once a second while the game runs, and hands over the settings whenever
// the file has changed. A file that no longer reads is logged and skipped until it is mended.
#pragma once

#include <filesystem>
#include <functional>

#include "app/settings.h"
#include "engine/base/ref.h"

namespace dw {

class SettingsWatch {
 public:
  using Changed = std::function<void(const Settings&)>;

  SettingsWatch(std::filesystem::path file, Changed changed);
  ~SettingsWatch();
  SettingsWatch(const SettingsWatch&) = delete;
  SettingsWatch& operator=(const SettingsWatch&) = delete;

  // What the game's frames call; tests may call it themselves.
  void Look();

 private:
  class Poller;

  std::filesystem::file_time_type Stamp() const;

  std::filesystem::path file_;
  Changed changed_;
  std::filesystem::file_time_type stamp_;
  double nextLook_ = 0;  // real time
  Ref<Poller> poller_;
};

}  // namespace dw
