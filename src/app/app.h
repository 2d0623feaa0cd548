// The whole game but for its window and its sound, which program.cpp adds. Tests boot it the same
// way, and step the frames themselves:
//
//   App app({.dataDir = test::Folder()});
//   app.GetHost().knobs.sale = DesktopHost::SaleOutcome::Confirm;
#pragma once

#include <optional>

#include "app/options.h"
#include "app/settings_watch.h"
#include "app/user_files.h"
#include "engine/io/preferences.h"
#include "platform/ads_sdk/desktop_ads_sdk.h"
#include "platform/host/desktop_host.h"

namespace dw {

class App {
 public:
  // Opens the save, the log and the settings, wires the game together, and asks for the first
  // scene, which the next frame loads. Throws an Error when it cannot.
  explicit App(const Options& options);
  // Saves nothing, like a kill; Application::Close is the orderly way out.
  ~App();

  const UserFiles& Files() const { return files_; }
  // With the options laid over them.
  const Settings& GetSettings() const { return settings_; }
  DesktopHost& GetHost() { return host_; }

 private:
  preferences::SaveHealth OpenSaveAndLog();
  void ReadSettings(const Options& options);
  void ConfigureHost();
  void ConfigureAds();
  void ReportSaveHealth(preferences::SaveHealth health) const;
  void ReportFailedSave(const std::string& reason);
  void TakeChangedSettings(const Settings& changed);

  UserFiles files_;
  Settings settings_;
  DesktopHost host_;
  ads::DesktopAdsSdk adsNetwork_;
  Lifetime lifetime_;
  Ref<Node> saveNotice_;
  double nextSaveNotice_ = 0;  // real time
  std::optional<SettingsWatch> settingsWatch_;
};

}  // namespace dw
