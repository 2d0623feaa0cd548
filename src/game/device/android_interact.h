#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "game/core/analytics_events.h"
#include "game/core/singleton.h"

namespace dw {

// The game's side of the host (platform/host). Without a host, or with the debug switch on,
// commands do nothing and queries give defaults under which the game stays playable.
class AndroidInteract final : public PersistentSingleton<AndroidInteract> {
 public:
  enum class FeatureViewPosType {
    MIDDLE,
    LEFT,
    RIGHT,
    MIDDLE_LONG,
    Bottom_Left_Long,
    Bottom_Left_Short
  };

  // Looks the host up again, as it asks when its activity has changed.
  static void FetchActivity();

  // The host's loading screen. The run time is in seconds.
  static float GetCurrentRunTime();
  static bool isFakeLoadingShowing();
  static void disableFakeLoading();

  // The host's own promotions.
  static void showFeatureView(FeatureViewPosType type);
  static void hideFeatureView();
  static void disableFeatureScreen();
  static bool isFullScreenSmallShowing();
  static bool isFullScreenSmallReady();
  static void hideFullScreenSmall();
  static void showMoreGames();
  static void Rating();

  // The game's interstitial, and the real-time spacing between two of them.
  static bool showFullScreenSmall();
  static void ResetFullScreenTime();
  static bool CanShowFullScreen();
  static bool CanShowFullScreen2();

  static bool IsVideoAdsReady();
  // `reward` runs only if the video is watched to its end.
  static void ShowVideoAds(std::function<void()> reward);

  static bool GetAdFree();
  static void BuyPlayerSuccess();
  static float GetSafeWidthRatio();

  // Seconds as of the host's last fetch, or -1.
  static int64_t GetServeTime();
  static void ResetServeTime();

  static void FlurryTouched(FlurryType id, int value);

  // Schedules all the reminders, or cancels them when the player has switched them off.
  static void SetNotification();
  static void setNotification(int id, int64_t delaySeconds, std::string_view message);
  static void cancelNotification(int id);
  static void cancelAllNotification();

  static inline bool isDebugMode = false;

 private:
  void OnKept() override;
  void OnStart() override { cancelAllNotification(); }
  void OnQuit() override;
};

}  // namespace dw
