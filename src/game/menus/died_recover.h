#pragma once

#include "engine/ui/label.h"
#include "game/core/windows.h"
#include "game/menus/free_continues.h"
#include "game/menus/video_ads_button.h"
#include "game/overlay/ui_window.h"

namespace dw {

// After a death outside a mission: continue on the spot, rest in the Bar, or visit the shop first.
// It has no way to be merely closed.
class UI_DiedRecover final : public WindowOf<UI_DiedRecover> {
 public:
  UI_DiedRecover() : WindowOf(UIAnimationType::Alpha_Scale, Play::Frozen) {}
  void Describe(Fields& fields) override;

  void Show(const std::any& parameter) override;
  void KeyEscapeClicked() override { ClosedHostAd(); }

 private:
  void BindButtons() override;
  void AnimationInFinished() override { WaitingShowAds(); }
  void OnUpdate() override { videoAds.Poll(); }

  void UpdateSate();
  void WaitingShowAds();
  void PayAndContinue();
  static void ContinueGame();

  Ref<Button> buttonRest, buttonContinue, buttonStore;
  Ref<Label> LabelDescribe1, LabelDescribe2;
  Ref<Node> objectMoneyCost;
  Ref<Node> objectFree;
  Ref<Label> lFreeTime;
  VideoAdsButton videoAds;
  PriceType priceType = PriceType::Gem;
  int price = kContinuePrice;
  UIWindows whichCallMe = UIWindows::PlayingUI;

  // The interstitials that were due since the last special offer.
  static inline int HasShowFullScreenTimes = 0;
};

}  // namespace dw
