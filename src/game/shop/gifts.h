// The shop's small popups: the day's goods of a VIP level and the gold of a watched video, and the
// chests' popups (chests.h) are made the same way. Each keeps the back key to itself; the gifts
// ignore it, so their OK is the only way out.
#pragma once

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/overlay/ui_window.h"

namespace dw {

class UI_VipWindow;

class ShopGiftPopup : public Component, public UIBase {
 public:
  void Describe(Fields& fields) override;

  // Enforced, it is gone at once; otherwise it fades.
  void Hide(bool enforce);
  void EnableButtons() override { ok_->SetEnabled(true); }
  void DisableButtons() override { ok_->SetEnabled(false); }

  Ref<UI_AnimationCtrl> uiAnimationCtrl;

 protected:
  explicit ShopGiftPopup(std::string_view okField) : okField_(okField) {}
  ~ShopGiftPopup() = default;

  // Activates it, takes the back key and fades in.
  void Open();
  void OnCreate() override;
  virtual void OkClicked() { Hide(false); }
  // The back key reaches no one else while the popup is up. Most ignore it.
  virtual void BackKeyPressed() {}
  bool OkEnabled() const { return ok_->IsEnabled(); }

 private:
  void OnBackKey() { BackKeyPressed(); }

  std::string_view okField_;
  Ref<Button> ok_;
};

// The day's gift of a VIP level, granted as it opens, over the VIP window.
class UI_Shop_VipGet final : public ShopGiftPopup {
 public:
  UI_Shop_VipGet() : ShopGiftPopup("btOK") {}
  void Describe(Fields& fields) override;

  // Puts the popup on the open VIP window, the first time from its template.
  static void Open(int vipLevel);
  void Show(int vipLevel);

  Ref<UI_VipWindow> uiVipWindow;
  Ref<Label> lItem1Name, lItem1Num, lItem2Name, lItem2Num;
  Ref<Sprite> sItem1, sItem2;

 private:
  void OkClicked() override;
};

// The gold of the shop's watched video, paid once on OK.
class UI_Shop_VideoAdsGet final : public ShopGiftPopup {
 public:
  static constexpr int kVideoGold = 100;

  UI_Shop_VideoAdsGet() : ShopGiftPopup("buttonOk") {}
  void Show();
  // Writes the gold at once, as a paid-for reward must be.
  static void PayVideoGold();

 private:
  void OkClicked() override;

  bool paid_ = true;
};

}  // namespace dw
