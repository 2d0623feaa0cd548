/*
 * Keeps the button's picture in step with the host's answer on whether a video is ready, and pays
 * the reward from the callback of a shown video.
 */
#include "game/menus/video_ads_button.h"

#include "game/device/android_interact.h"

namespace dw {

void VideoAdsButton::Describe(Fields& fields) {
  fields("btVideoAds", btVideoAds)("sVideoAds", sVideoAds);
}

void VideoAdsButton::Reset() {
  constexpr float kPollSeconds = 0.2f;
  poll_.ResetPeriodTime(kPollSeconds);
  SetVideoAdsButtonState(false);
}

void VideoAdsButton::Poll() {
  if (!poll_.IsTimeEnd()) return;
  poll_.ReEnableRegulator();
  UpdateVideoAdsButton();
}

void VideoAdsButton::UpdateVideoAdsButton() {
  const bool ready = AndroidInteract::IsVideoAdsReady();
  // The sprites are set again only when the answer has changed since the last poll.
  if (ready != isVideoAdsReady) SetVideoAdsButtonState(ready);
}

void VideoAdsButton::SetVideoAdsButtonState(bool ready) {
  const std::string_view sprite = ready ? "BT_shangDian" : "UI_FREE_greybackground";
  isVideoAdsReady = ready;
  btVideoAds->SetNormalSprite(sprite);
  sVideoAds->SetSprite(sprite);
}

void VideoAdsButton::Play(UI_Window& window, std::function<void()> reward) {
  // Asks the host afresh, since the picture may be as old as the last poll.
  if (!AndroidInteract::IsVideoAdsReady()) return;
  // The button lives as long as its window.
  AndroidInteract::ShowVideoAds([owner = Ref(window), this, reward = std::move(reward)] {
    if (!owner) return;
    // Grey again even if the window has closed meanwhile.
    SetVideoAdsButtonState(false);
    if (owner->IsOpen()) reward();
  });
}

}  // namespace dw
