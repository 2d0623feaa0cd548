#include "app/app.h"

#include "adlib/ad_analytics.h"
#include "adlib/analytics_collector.h"
#include "adlib/native_ad_release.h"
#include "adlib/pellarkit_ads.h"
#include "adlib/remote_config.h"
#include "app/wiring.h"
#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/io/assets.h"
#include "engine/io/bundle_cache.h"
#include "engine/scene/scene.h"
#include "game/data/save/game_data_save.h"
#include "game/flow/launch.h"
#include "game/menus/main_menu.h"
#include "platform/host/host_sheets.h"

namespace dw {
namespace {

using preferences::SaveHealth;

// The game saves often, and a full disk should not make it unplayable.
constexpr double kSecondsBetweenSaveNotices = 300;

// The game measures its tier from the memory that the host reports.
std::optional<int> MegabytesFor(TierSetting tier) {
  switch (tier) {
    case TierSetting::low:
      return 256;
    case TierSetting::low_middle:
      return 512;
    case TierSetting::middle:
      return 768;
    default:
      return std::nullopt;
  }
}
constexpr int kWeakGraphicsMegabytes = 64;

// The game keeps what lasts a run in statics; a second run in one process starts from the save
// alone, as a new process would.
void ForgetEarlierRun() {
  GameDataSave::ForgetRun();
  GameSystemSetting::ForgetRun();
  UI_MainMenu::ForgetRun();
}

}  // namespace

App::App(const Options& options) : files_(UserFiles::Locate(options.dataDir)) {
  ForgetEarlierRun();
  const SaveHealth health = OpenSaveAndLog();
  LogInfo("Dustwater {}, with its save in {}", host_.AppVersion(), files_.save.string());
  ReadSettings(options);
  ConfigureHost();
  ConfigureAds();
  bundle_cache::SetFolder(files_.cache);
  if (options.seed) {
    LogInfo("Seed {}", *options.seed);
    Random::Shared() = Random(*options.seed);
  }

  WireGame(settings_);
  FirstSceneLoad::placeToPlay = options.play;
  if (!Scene::CanLoad(options.scene)) {
    throw Error("there is no scene '{}' in {}", options.scene, DataFolder().string());
  }
  Scene::Load(options.scene);
  ReportSaveHealth(health);
  settingsWatch_.emplace(files_.settings,
                         [this](const Settings& changed) { TakeChangedSettings(changed); });
  preferences::FlushFailed().Connect(lifetime_,
                                     [this](const std::string& why) { ReportFailedSave(why); });
}

App::~App() {
  preferences::Close();
  Scene::Clear();
  // The ad library was started on this run's network, which goes with it.
  PellarkitAds::Reset();
}

// The save comes first: its lock keeps a second instance away from the first one's log.
SaveHealth App::OpenSaveAndLog() {
  std::vector<std::pair<LogLevel, std::string>> early;
  std::optional<LogListener> listener;
  listener.emplace([&](LogLevel level, std::string_view line) { early.emplace_back(level, line); });
  const SaveHealth health = preferences::Open(files_.save);
  listener.reset();

  try {
    OpenLogFile(files_.log);
  } catch (const std::exception& error) {
    fmt::print(stderr, "dustwater: playing without a log: {}\n", error.what());
  }
  for (const auto& [level, line] : early) WriteLog(level, line);
  return health;
}

void App::ReadSettings(const Options& options) {
  settings_ = Settings::Load(files_.settings);
  settings_.windowSize = options.size.value_or(settings_.windowSize);
  settings_.fullscreen |= options.fullscreen;
  settings_.tier = options.tier.value_or(settings_.tier);
}

// A phone's host sells the ad-free entitlement in its own store; here it comes with the setting,
// at once when it is turned on during play. The other settings wait for the next launch.
void App::TakeChangedSettings(const Settings& changed) {
  if (!changed.adFree || host_.knobs.adFree) return;
  LogInfo("The advertisements are removed, as the settings now ask");
  settings_.adFree = true;
  host_.GrantAdFree();
}

void App::ConfigureHost() {
  DesktopHost::Knobs& knobs = host_.knobs;
  knobs.adFree = settings_.adFree;
  knobs.offline = settings_.offline;
  knobs.systemMegabytes = MegabytesFor(settings_.tier);
  if (knobs.systemMegabytes) knobs.graphicsMegabytes = kWeakGraphicsMegabytes;
}

// The ad library starts when the game's ad bootstrap asks; here it only learns its settings.
void App::ConfigureAds() {
  // A phone without a connection finds no advertisement to load.
  constexpr int kNetworkError = 2;
  if (settings_.offline) adsNetwork_.script.failure = {kNetworkError, "No network connection"};
  ImmersiveNativeAdRelease::CaptureMainThread();
  NetworkAdsBackend::EnsureRegistered();
  AppAnalyticsCollector::Configure(settings_.analyticsUrl, files_.save.parent_path());
  ImmersiveAdAnalyticsCustom::IsTestData() = settings_.analyticsTestData;
  ImmersiveAdRemoteConfig::ConfigUrl() = settings_.adTuningUrl;
}

void App::ReportSaveHealth(SaveHealth health) const {
  if (health == SaveHealth::Sound) return;
  const char* outcome = health == SaveHealth::Restored
                            ? "The last good copy has been loaded in its place."
                            : "There was no good copy, so a new game begins.";
  ShowNotice("Your save was damaged", fmt::format("{}\n\nThe damaged file is kept in {}", outcome,
                                                  files_.save.parent_path().string()));
}

void App::ReportFailedSave(const std::string& reason) {
  if (saveNotice_ || Time::Real() < nextSaveNotice_) return;
  nextSaveNotice_ = Time::Real() + kSecondsBetweenSaveNotices;
  saveNotice_ = ShowNotice(
      "Your game could not be saved",
      fmt::format("You can play on, and it will try again at the next save.\n\n{}", reason));
}

}  // namespace dw
