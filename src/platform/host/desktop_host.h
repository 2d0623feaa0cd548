// The desktop's stand-in for a phone. Server time comes from the system clock, a purchase is a test
// that charges nothing, a rewarded video is a five-second card, and reminders and events are only
// logged. Nothing leaves the machine.
#pragma once

#include <map>
#include <optional>
#include <vector>

#include "engine/base/signal.h"
#include "engine/scene/node.h"
#include "platform/host/host.h"

namespace dw {

class DesktopHost final : public Host {
 public:
  // Ask and Play put a sheet before the player; the others answer at once, for tests.
  enum class SaleOutcome { Ask, Confirm, Cancel, Fail };
  enum class VideoOutcome { Play, Watch, Skip, Fail };

  // May be changed at any time.
  struct Knobs {
    SaleOutcome sale = SaleOutcome::Ask;
    VideoOutcome video = VideoOutcome::Play;
    bool videoReady = true;
    bool offline = false;  // no server time, videos or sales
    bool adFree = false;
    std::optional<int> systemMegabytes;  // by default the machine's, and enough for the best tier
    int graphicsMegabytes = 512;
    int apiLevel = 35;
    bool isTv = false;
  };

  struct Reminder {
    int64_t delaySeconds;
    std::string text;
  };

  // What the game has asked of it, for tests to read.
  struct Record {
    bool billingStarted = false;
    std::vector<int> purchases;  // whatever came of them
    std::map<int, Reminder> reminders;
    std::vector<std::string> events;  // the latest, each as "category/name/value"
    int cutoutMode = 0;
  };

  // Begins to fetch the server time.
  DesktopHost();
  ~DesktopHost() override;

  Knobs knobs;
  const Record& Recorded() const { return record_; }

  // Sets the entitlement and reports it as a sale.
  void GrantAdFree();

  // Each moves one clock and leaves the other two. The game sees a new server time at its next
  // fetch. The last two leave the system's calendar for a simulated one.
  void AdvanceServerTime(int64_t seconds) { serverAhead_ += seconds; }
  void AdvanceDeviceTime(int64_t seconds);
  void AdvanceRealTime(int64_t seconds);

  // --- Host

  float internalGetLeftTime() override;
  void internalHideFakeLoading() override {}
  bool isFakeLoadingShowing() override { return false; }
  void internalDisableFeatureScreen() override {}
  void internalShowFeatureView(int) override {}
  void internalHideFeatureView() override {}
  void internalHideFullScreenSmall() override {}
  bool internalIsFullScreenSmallShowing() override { return false; }
  bool internalIsFulScreenSmallReady() override { return false; }
  void internalMoreGames() override;
  void internalDirectToMarket() override;

  void internalStartBilling() override;
  void internalEndBilling() override { record_.billingStarted = false; }
  void purchase(int product) override;
  void internalSuccessfullyPurchased() override {}
  int internalGetAdFree() override { return knobs.adFree; }

  bool internalIsVideoAdsReady() override;
  void internalShowVideoAds() override;

  int64_t GetServeTime() override { return serverTime_; }
  void ResetServeTime() override;

  void internalSetNotification(int id, int64_t delaySeconds, std::string_view text) override;
  void internalCancelNotification(int id) override { record_.reminders.erase(id); }
  void internalFlurryButton(std::string_view category, std::string_view name,
                            std::string_view value) override;

  float internalGetSafeWidthRatio() override { return 1; }
  int SystemMegabytes() override;
  int GraphicsMegabytes() override { return knobs.graphicsMegabytes; }
  int ApiLevel() override { return knobs.apiLevel; }
  std::string Country() override;
  bool IsTv() override { return knobs.isTv; }
  // The installed bundles need no network, so only the knob makes this false.
  bool IsNetworkReachable() override { return !knobs.offline; }
  std::string PackageName() override { return "game.dustwater"; }
  std::string AppVersion() override;

  void RunOnUiThread(std::function<void()> task) override;
  void SetCutoutMode(int mode) override { record_.cutoutMode = mode; }

 private:
  // Runs the task between frames, unless the host is gone by then.
  void Later(std::function<void()> task);
  void EndSale(int product, bool sold);
  void EndVideo(bool watched);

  Lifetime lifetime_;
  Record record_;
  Ref<Node> saleSheet_;
  Ref<Node> videoCard_;
  bool videoPlaying_ = false;
  int64_t serverTime_ = -1;
  double started_ = 0;       // real time
  int64_t serverAhead_ = 0;  // of the device's calendar, in seconds
  bool serverTimeMissed_ = false;
};

}  // namespace dw
