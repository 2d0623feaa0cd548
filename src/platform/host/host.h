// What the device does for the game. A phone's activity would implement this, and its methods bear
// the activity's names; on the desktop it is DesktopHost.
//
// Calls come from the main thread and return at once. Answers come later, as messages to the node
// host_message::kReceiver (see engine/shell/messages.h).
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace dw {

namespace host_message {
constexpr char kReceiver[] = "BillingManager";
constexpr char kPurchased[] = "onPurcaseSuccess";  // with the product's id
constexpr char kVideoWatched[] = "VideoAdsCallBack";
constexpr char kVideoEnded[] = "OnRewardedVideoFlowEnded";  // whether watched or not
constexpr char kServerTime[] = "HasUpdateSeverTime";
constexpr char kHostChanged[] = "ShouldUpdateInteractAcitivity";
}  // namespace host_message

class Host {
 public:
  // Null when there is none; the game stays playable without.
  static Host* Current();

  Host(const Host&) = delete;
  Host& operator=(const Host&) = delete;
  virtual ~Host();

  // --- The host's own screens

  virtual float internalGetLeftTime() = 0;  // milliseconds that its loading screen has had
  virtual void internalHideFakeLoading() = 0;
  virtual bool isFakeLoadingShowing() = 0;
  virtual void internalDisableFeatureScreen() = 0;
  virtual void internalShowFeatureView(int position) = 0;
  virtual void internalHideFeatureView() = 0;
  virtual void internalHideFullScreenSmall() = 0;
  virtual bool internalIsFullScreenSmallShowing() = 0;
  virtual bool internalIsFulScreenSmallReady() = 0;
  virtual void internalMoreGames() = 0;
  virtual void internalDirectToMarket() = 0;

  // --- Billing

  virtual void internalStartBilling() = 0;
  virtual void internalEndBilling() = 0;
  // By index into kProducts. A completed sale sends kPurchased; any other outcome sends nothing.
  virtual void purchase(int product) = 0;
  virtual void internalSuccessfullyPurchased() = 0;
  virtual int internalGetAdFree() = 0;  // 1 when it is owned

  // --- Rewarded video

  virtual bool internalIsVideoAdsReady() = 0;
  // Sends kVideoWatched if it was watched to the end, and then always kVideoEnded.
  virtual void internalShowVideoAds() = 0;

  // --- Server time

  // Seconds since 1970 as of the last fetch, not a ticking clock; -1 before the first.
  virtual int64_t GetServeTime() = 0;
  // Fetches it again; success sends kServerTime.
  virtual void ResetServeTime() = 0;

  // --- Reminders and analytics

  virtual void internalSetNotification(int id, int64_t delaySeconds, std::string_view text) = 0;
  virtual void internalCancelNotification(int id) = 0;
  virtual void internalFlurryButton(std::string_view category, std::string_view name,
                                    std::string_view value) = 0;

  // --- The system

  virtual float internalGetSafeWidthRatio() = 0;
  virtual int SystemMegabytes() = 0;
  virtual int GraphicsMegabytes() = 0;
  virtual int ApiLevel() = 0;
  virtual std::string Country() = 0;  // two capitals, or empty when unknown
  virtual bool IsTv() = 0;
  virtual bool IsNetworkReachable() = 0;
  virtual std::string PackageName() = 0;
  virtual std::string AppVersion() = 0;

  // Runs the task later, on the thread that owns the window.
  virtual void RunOnUiThread(std::function<void()> task) = 0;
  static constexpr int kNeverInCutout = 2;
  // Whether the window may reach into the display's cutout. Only from RunOnUiThread.
  virtual void SetCutoutMode(int mode) = 0;

 protected:
  // The newest host is the current one.
  Host();
};

}  // namespace dw
