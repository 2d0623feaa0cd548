// The game's ad controller: the full-screen interstitial, the screen ad slots by configuration
// name, and the interstitial on a return from the background, with every rule that holds one back.
// It lives once for the whole run on the object of Prefabs/AdsInstance, whose child AdsBootstrap
// carries the ad library; the rest of the game reaches it through services::Ads().
#pragma once

#include <functional>
#include <set>
#include <string>

#include "engine/scene/component.h"
#include "game/services/ads.h"

namespace dw {

class AdsPlayMgr;
class ImmersiveInterstitialPanelCanvas;
class Node;

class AdsInstance final : public Component {
 public:
  static constexpr float kUIAdsRetryInterval = 1;
  static constexpr char kLoadingUIAdsConfigName[] = "ad_ui_loading";
  static constexpr float kImmersiveClickToPauseWindow = 5;
  static constexpr char kPlayingUIAdsConfigName[] = "ad_ui_playing";
  static constexpr float kAfterRewardedVideoHold = 3;

  static AdsInstance* Instance();

  void Describe(Fields& fields) override;

  static bool ShowFullInterstitial(std::function<void()> closeFallback, bool isFromPause);
  static bool IsFullInterstitialShowing();
  static void FullInterstitialFallback();
  static bool ShowUIAds(const std::string& configName);
  static void HideAllUIAds(bool clearRecoverAds);
  static void ClearRecoverAds();
  static void PauseAll();
  static void ResumeAll();
  static void OnImmersiveAdClicked();
  static void RewardedVideoOpen(bool open);
  static void OnRewardedVideoFlowEnded();
  static void SetUIInterstitialBlocked(const std::string& key, bool blocked);
  static bool IsResumeInterstitialBlocked();
  static bool IsPlayingUIAds();
  static bool IsMiniGameUIShowing();
  static void SetLogGameTimeTypeStart(LogGameTimeType type);
  static void LogLogGameTimeType();
  static void OnAppPause(bool pause);

  Ref<ImmersiveInterstitialPanelCanvas> interstitialPanelCanvas;
  Ref<Node> objAds;
  Ref<AdsPlayMgr> adsPlayMgr;

  // The run's state; a test reads it.
  static inline bool allPaused = false;
  static inline float timescaleBeforePause = 1;
  static inline std::string uiAdsBeforePause;
  static inline std::string uiAdsConfigName;
  static inline std::string retryUIAdsConfigName;
  static inline float retryUIAdsTimer = 0;
  static inline bool s_wasBackground = false;
  static inline bool s_immersiveClicked = false;
  static inline double s_immersiveClickTime = 0;
  static inline bool s_backgroundByImmersiveClick = false;
  static inline bool blockInterstitial = false;
  static inline double blockResumeInterstitialUntil = 0;
  static inline std::set<std::string, std::less<>> uiBlockers;
  static inline float logGameTimeDur = 0;
  static inline LogGameTimeType logGameTimeType = LogGameTimeType::None;
  // A show succeeded and has not closed yet: only then has the close action anything to restore.
  static inline bool interstitialOpen = false;

 private:
  void OnCreate() override;
  void OnDestroy() override;
  void OnUpdate() override;
  void OnBackground(bool inBackground) override { OnAppPause(inBackground); }

  static void StartRun();
  static bool TryShowUIAds(const std::string& configName);
  void AdoptBootstrap(Node& bootstrap);
  Routine RecoverInputAfterClose();

  bool registered_ = false;
};

// Provides services::Ads() over the controller.
void ProvideGameAds();

}  // namespace dw
