#pragma once

#include <functional>

#include "engine/ui/button.h"
#include "game/core/regulators.h"
#include "game/overlay/ui_window.h"

namespace dw {

// The button of a rewarded video in a window: grey until the host has a video ready, which it asks
// every 0.2 s of real time. Its reward reaches the window through a weak handle, and only between
// the window's show and its hide, so that a late or a repeated reward does nothing.
class VideoAdsButton {
 public:
  // "btVideoAds" and its sprite "sVideoAds".
  void Describe(Fields& fields);

  // At each show of the window: grey, until the next poll.
  void Reset();
  // Each frame of the window.
  void Poll();
  // Nothing happens while no video is ready.
  void Play(UI_Window& window, std::function<void()> reward);

  Button& GetButton() const { return *btVideoAds; }

 private:
  void UpdateVideoAdsButton();
  void SetVideoAdsButtonState(bool ready);

  Ref<Button> btVideoAds;
  Ref<Sprite> sVideoAds;
  FlexibleRealTimeRegulator poll_;
  bool isVideoAdsReady = false;
};

}  // namespace dw
