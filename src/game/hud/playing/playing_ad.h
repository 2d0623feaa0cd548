#pragma once

#include <string_view>

namespace dw {

// Decides when the HUD's screen ad may show, by counting the windows that are open over it. This
// outlives the HUD's window, which the weakest tier destroys.
class PlayingAd {
 public:
  static void ShowPlayingAd();
  static void OnOverlayShow();
  static void OnOverlayHide();
  // The next window to close brings no ad, because another is about to open.
  static void DelayRecoverAdOnce() { skipRecoverOnNextOverlayHide = true; }
  // For the map and the shop, once they have faded out.
  static void RecoverAdAfterMapHidden();
  static void OnLoadingHidden();

 protected:
  static void OnPlayingShow();
  static void OnPlayingHide();

 private:
  static constexpr std::string_view AdUIPlaying = "ad_ui_playing";

  static inline bool isPlayingShowing = false;
  static inline int overlayCount = 0;
  static inline bool skipRecoverOnNextOverlayHide = false;
};

}  // namespace dw
