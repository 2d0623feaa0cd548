#pragma once

#include <string_view>

#include "engine/base/named_enum.h"
#include "game/services/service.h"

namespace dw {
class Node;

// How a timed stretch of play began: with the Start button, or on a return from the background.
NAMED_ENUM(LogGameTimeType, None, MainGame, FocusGame);
}  // namespace dw

namespace dw::services {

// The game's ad controller.
class AdService : public Service<AdService> {
 public:
  // Shows the interstitial with its usual close action. True also when it is already up.
  virtual bool ShowFullInterstitial(bool isFromPause) = 0;
  virtual bool IsFullInterstitialShowing() = 0;
  // While a video is open, a return from the background brings no interstitial.
  virtual void RewardedVideoOpen(bool open) = 0;
  // A video's end, watched or not, holds the return interstitial back a little longer.
  virtual void OnRewardedVideoFlowEnded() {}
  // A window that keeps the return interstitial away while it is up: "UI_Store", "UI_SaleOffer".
  virtual void SetUIInterstitialBlocked(std::string_view /*window*/, bool /*blocked*/) {}

  virtual bool ShowUIAds(std::string_view configName) = 0;
  virtual void HideAllUIAds(bool clearRecoverAds) = 0;
  virtual void ClearRecoverAds() = 0;

  // Gives a scene's ad boards the game camera, and has them take their ads.
  virtual void BindSceneAds(Node& boards, Node& gameController) = 0;
  // Hides those boards.
  virtual void SetPauseBlocked(bool blocked) = 0;

  // Begin a stretch of play, and report its length.
  virtual void SetLogGameTimeTypeStart(LogGameTimeType type) = 0;
  virtual void LogLogGameTimeType() = 0;
};

inline AdService& Ads() { return AdService::Get(); }

}  // namespace dw::services
