/*
 * Runs popups that hand over a shop reward, with one shared open and close path that pairs a
 * back-key listener with an OK button. The VIP gift is granted while its popup is being filled in,
 * before the fade starts, so its OK merely closes. The video gold is instead paid by the first OK
 * after each showing. Both write their results to the save data and then refresh a display that is
 * already on screen.
 */
#include "game/shop/gifts.h"

#include "engine/scene/template.h"
#include "game/core/mathf_vec.h"
#include "game/data/goods.h"
#include "game/data/save/game_data_save.h"
#include "game/data/texts/my_string.h"
#include "game/data/vip.h"
#include "game/menus/vip/vip_window.h"
#include "game/overlay/common/top_bar.h"
#include "game/overlay/ui_common.h"
#include "game/overlay/ui_manage.h"
#include "game/services/rewards.h"

namespace dw {

void ShopGiftPopup::Describe(Fields& fields) {
  // Optional because OnCreate falls back to the animation control on the popup's own node.
  fields.Optional("uiAnimationCtrl", uiAnimationCtrl);
  // The button is bound under the name the subclass gave its constructor, "btOK" or "buttonOk".
  fields(okField_, ok_);
}

void ShopGiftPopup::OnCreate() {
  if (!uiAnimationCtrl) uiAnimationCtrl = GetNode().Require<UI_AnimationCtrl>();
  ok_->clicked.Connect(*this, [this] { OkClicked(); });
}

void ShopGiftPopup::Open() {
  GetNode().SetActiveWithChildren(true);
  EnableButtons();
  UI_Manage::GetInstance()->PushInputEscapeLisener({*this, &ShopGiftPopup::OnBackKey});
  uiAnimationCtrl->Show(UIAnimationType::Alpha_Scale, {}, [node = Ref(GetNode())] {
    // A fading Hide does not switch the node off itself and leaves that to this callback. The Ref
    // lets it notice that the node has gone in the meantime.
    if (node) node->SetActiveWithChildren(false);
  });
}

void ShopGiftPopup::Hide(bool enforce) {
  DisableButtons();
  if (const Ref<UI_Manage> manager = UI_Manage::GetInstance())
    manager->PopInputEscapeLisener({*this, &ShopGiftPopup::OnBackKey});
  // An inactive popup has nothing to fade, so it takes the enforced way out.
  if (enforce || !GetNode().IsActive()) return GetNode().SetActiveWithChildren(false);
  uiAnimationCtrl->Hide(false);
}

void UI_Shop_VipGet::Describe(Fields& fields) {
  ShopGiftPopup::Describe(fields);
  fields("lItem1Name", lItem1Name)("sItem1", sItem1)("lItem1Num", lItem1Num);
  fields("lItem2Name", lItem2Name)("sItem2", sItem2)("lItem2Num", lItem2Num);
}

void UI_Shop_VipGet::Open(int vipLevel) {
  constexpr std::string_view kTemplate = "UIPrefab/Shop/VipGet";
  UI_VipWindow* vipWindow = UI_VipWindow::GetInstance();
  if (!vipWindow) return LogWarning("no VIP window to give the gift of VIP {}", vipLevel);
  // It lives beside the windows, so that the VIP window's own show does not wake it.
  Node& holder = UI_Manage::GetInstance()->GetNode();
  // The popup is looked up by the name given to it below. If the two strings differ, every opening
  // adds another copy.
  Node* popup = holder.Find("UI_Shop_VipGet");
  if (!popup) {
    popup = &Template::Load(kTemplate).InstantiateInactive(&holder);
    popup->SetName("UI_Shop_VipGet");
  }
  UI_Shop_VipGet& gift = popup->Require<UI_Shop_VipGet>();
  // Set before Show, which refreshes this window once the gift is granted.
  gift.uiVipWindow = *vipWindow;
  gift.Show(vipLevel);
}

void UI_Shop_VipGet::Show(int vipLevel) {
  GetNode().SetActiveWithChildren(true);
  EnableButtons();
  const std::vector<GoodsReward> gifts = VipDailyBonusLoader::GetLevelReward(vipLevel);
  if (gifts.empty()) {
    lItem1Num->SetText("x0");
    lItem2Num->SetText("x0");
    return;
  }
  const struct {
    Ref<Label> name;
    Ref<Sprite> picture;
    Ref<Label> count;
  } slots[] = {{lItem1Name, sItem1, lItem1Num}, {lItem2Name, sItem2, lItem2Num}};
  // Stops at the shorter of the slots and the gifts. Each pass shows and grants from the same row,
  // so a num of 3 reads "x3" and adds 3.
  for (size_t i = 0; i < std::size(slots) && i < gifts.size(); ++i) {
    const GoodsOriData& goods = GoodsLoader::GetGoodsOriData(gifts[i].ID);
    slots[i].picture->SetSprite(MyString::GetDropItemUIName(goods.dropGoodsType));
    slots[i].count->SetText(fmt::format("x{}", gifts[i].num));
    slots[i].name->SetText(goods.name);
    services::Rewards().AddPlayerGoods(goods.dropGoodsType, gifts[i].num);
  }
  // The day is stored before the VIP window refreshes, so that refresh already runs with the new
  // value.
  GameDataSave::VipRewardDay = MathfVec::GetServeDayTime();
  if (uiVipWindow) uiVipWindow->UpdateState();
  ShopGiftPopup::Open();
}

void UI_Shop_VipGet::OkClicked() {
  PlayUiSound(AudioName::ui_button_close);
  Hide(false);
}

void UI_Shop_VideoAdsGet::Show() {
  // Arms one payment per showing. The flag starts out true, so an OK without a Show pays nothing.
  paid_ = false;
  Open();
}

void UI_Shop_VideoAdsGet::OkClicked() {
  // The button stays live while it fades: a second tap must not pay again.
  if (!std::exchange(paid_, true)) PayVideoGold();
  Hide(false);
}

void UI_Shop_VideoAdsGet::PayVideoGold() {
  GameDataSave::AddGold(kVideoGold);
  // AddGold has already changed the total, so the new sum is what gets saved.
  GameDataSave::SaveGold(GameDataSave::Gold);
  Overlay().uiBackMoneyBlood->UpdateMoney();
}

}  // namespace dw
