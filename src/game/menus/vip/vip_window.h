// The VIP window: the level that spending has earned, the points towards the next, the perks of
// both, and a gift box that wobbles while the gift of the day is waiting.
#pragma once

#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "engine/ui/tween.h"
#include "game/overlay/ui_window.h"

namespace dw {

class UI_VipWindow final : public WindowOf<UI_VipWindow> {
 public:
  UI_VipWindow() : WindowOf(UIAnimationType::Alpha_Scale, Play::Frozen) {}
  void Describe(Fields& fields) override;

  void Show(const std::any& parameter) override;
  // Also once the gift has been taken.
  void UpdateState();
  void UpdateGiftButton(int vipLevel);
  void SetCanRewardGift(bool canReward);
  bool CanReward() const { return CanRewardGift; }

 private:
  void BindButtons() override;
  void GiftClicked();

  Ref<Button> buttonBack, btGift;
  Ref<Label> lCurLevel, lCurLevelDescribe;
  Ref<Node> objectNextLevel, objectNextLevelDescribe;
  Ref<Node> objectNoPerks;  // in place of the perks of level 0, which has none
  Ref<Label> lNextLevel, lNextLevelDescribe;
  Ref<Node> objectProgress;
  Ref<Sprite> sProgress;
  Ref<Label> lProgress;
  Ref<TweenPosition> giftTweenPosition;
  Ref<TweenRotation> giftTweenRotation;
  Ref<Sprite> sBtGift;
  int curVipLevel = 0;
  bool CanRewardGift = false;
};

using UI_VipWindow_Creator = WindowCreator<UI_VipWindow>;

}  // namespace dw
