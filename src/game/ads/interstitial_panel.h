// The game's full-screen interstitial: the overlay ad "overlay_interstitial" fitted into its host
// on the ad canvas, a dim behind it, the windows deaf, and a countdown where the close button
// comes after five seconds of real time. Closing it hides the ad and calls the close action once.
// Ads turned off while it shows (the ad-free purchase) close it at once, as its button would.
// AdsBootstrap starts the ad library when the device is new enough for it.
#pragma once

#include <functional>

#include "adlib/listeners.h"
#include "adlib/screen_overlay.h"
#include "engine/scene/component.h"

namespace dw {

class Button;
class CanvasRect;
class Label;

class ImmersiveInterstitialPanelCanvas final : public Component {
 public:
  void Describe(Fields& fields) override;

  // The action runs once: when the panel hides, or at once when the show is refused.
  bool Show(std::function<void()> onHide);
  void Close();
  void ForceClose();
  bool CanOnBack() const { return !showing_; }
  void SetCloseAvailable(bool available);
  void SetCountdown(bool visible, int seconds);

  bool IsShowing() const { return showing_; }

  ImmersiveInterstitialOverlayLayout overlayLayout;
  Ref<CanvasRect> dim;
  Ref<Button> closeButton;
  Ref<Label> countdownLabel;
  float closeDelaySeconds = 5;
  float closeTopOffset = 0;
  float closePortraitGap = 10;
  float closeRightOffset = 0;
  float closeLandscapeGap = 8;

 private:
  void OnCreate() override;
  void OnDestroy() override;
  void OnDisable() override;
  void OnLateUpdate() override;

  void PlaceDim(CanvasRect& host);
  void AlignClose();
  void FinishCountdown();
  Routine Countdown();
  void StopCountdown();
  void HideParts();

  bool closeEnabled_ = false;
  bool showing_ = false;
  std::function<void()> onHide_;
  Ref<CanvasRect> host_;
  Listeners<bool>::Id adsEnabledListener_ = 0;
};

class AdsBootstrap final : public Component {
 public:
  static constexpr int kLowestApiLevel = 23;

 private:
  void OnStart() override;
};

}  // namespace dw
