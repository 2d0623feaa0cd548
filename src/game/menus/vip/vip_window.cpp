/*
 * Fills the VIP window from the current level and points, and runs its gift box. UpdateState reads
 * the level once into curVipLevel, draws both levels and the progress from it, and ends with the
 * gift button. That last step settles CanRewardGift, which a click on the box goes by later, so
 * UpdateState has to run again after anything that changes the level or the gift.
 */
#include "game/menus/vip/vip_window.h"

#include "game/core/mathf_vec.h"
#include "game/data/save/game_data_save.h"
#include "game/data/vip.h"
#include "game/device/android_interact.h"
#include "game/flow/game_ctrl.h"
#include "game/overlay/ui_common.h"
#include "game/overlay/ui_manage.h"
#include "game/services/shop.h"

namespace dw {
namespace {

constexpr float kNoNetworkSeconds = 2.5f;

std::string LevelName(int level) { return fmt::format("VIP {}", level); }

}  // namespace

void UI_VipWindow::Describe(Fields& fields) {
  UI_Window::Describe(fields);
  fields("buttonBack", buttonBack)("btGift", btGift)("lCurLevel", lCurLevel);
  fields("lCurLevelDescribe", lCurLevelDescribe)("objectNextLevel", objectNextLevel);
  fields("objectNextLevelDescribe", objectNextLevelDescribe)("lNextLevel", lNextLevel);
  fields("lNextLevelDescribe", lNextLevelDescribe)("objectProgress", objectProgress);
  fields("sProgress", sProgress)("lProgress", lProgress);
  fields("giftTweenPosition", giftTweenPosition)("giftTweenRotation", giftTweenRotation);
  fields("sBtGift", sBtGift)("objectNoPerks", objectNoPerks);
}

void UI_VipWindow::BindButtons() {
  OnBack(*buttonBack, [] { UI_Manage::Send(UI_Manage_Message::UMM_VipWindow_Hide); });
  OnClick(*btGift, [this] { GiftClicked(); });
}

void UI_VipWindow::Show(const std::any& parameter) {
  GameDataSave::LastShowVipDayTime = MathfVec::GetNativeDayTime();
  UI_Window::Show(parameter);
  UpdateState();
}

void UI_VipWindow::UpdateState() {
  // Without a GameCtrl these two refreshes are skipped, and the window still fills itself below.
  if (GameCtrl* game = GameCtrl::GetInstance()) {
    game->UpdatePlayerProperty();
    services::Shop().UpdateVipDefence();
  }
  curVipLevel = VipDailyBonusLoader::GetVipLevel();
  objectProgress->SetActive(true);
  lCurLevel->SetText(LevelName(curVipLevel));
  lCurLevelDescribe->SetText(VipDailyBonusLoader::GetCurLevelDescribe(curVipLevel));
  objectNoPerks->SetActive(curVipLevel == 0);
  const bool isMax = VipDailyBonusLoader::IsCurLevelIsMaxLevel(curVipLevel);
  objectNextLevel->SetActiveWithChildren(!isMax);
  objectNextLevelDescribe->SetActiveWithChildren(!isMax);
  // At the top level there is no next one to ask the needed points of, so the bar is simply full.
  if (isMax) {
    sProgress->SetFillAmount(1);
    lProgress->SetText("MAX");
  } else {
    const int points = VipDailyBonusLoader::GetVipPoints();
    const int needed = VipDailyBonusLoader::GetCurLevelNeedPoints(curVipLevel + 1);
    // The casts keep the fraction: 150 of 200 points fill 0.75 of the bar, where whole numbers
    // would give 0.
    sProgress->SetFillAmount(static_cast<float>(points) / static_cast<float>(needed));
    lProgress->SetText(fmt::format("{}/{}", points, needed));
    lNextLevel->SetText(LevelName(curVipLevel + 1));
    lNextLevelDescribe->SetText(VipDailyBonusLoader::GetCurLevelDescribe(curVipLevel + 1));
  }
  UpdateGiftButton(curVipLevel);
}

void UI_VipWindow::UpdateGiftButton(int vipLevel) {
  // Until the server time is known no gift counts as due, because the day of the last one cannot
  // be compared with today.
  const bool due =
      MathfVec::ServeTimeReady() && GameDataSave::VipRewardDay != MathfVec::GetServeDayTime();
  SetCanRewardGift(due && VipDailyBonusLoader::HaveReward(vipLevel));
}

void UI_VipWindow::SetCanRewardGift(bool canReward) {
  CanRewardGift = canReward;
  sBtGift->SetSprite(canReward ? "BT_giftBox1" : "BT_giftBox2");
  for (Tween* wobble :
       {static_cast<Tween*>(giftTweenPosition), static_cast<Tween*>(giftTweenRotation)}) {
    wobble->SetEnabled(canReward);
    if (canReward) wobble->Restart();
  }
  // A wobble that is switched off midway would leave the box shifted or tilted, so both tweens go
  // back to their start.
  if (!canReward) {
    giftTweenPosition->SetProgress(0);
    giftTweenRotation->SetProgress(0);
  }
}

void UI_VipWindow::GiftClicked() {
  if (CanRewardGift) return services::Shop().ShowVipGift(curVipLevel);
  // With the server time known, the gift is simply not due and the click does nothing; otherwise
  // the time is reset and a hint about the network shown.
  if (MathfVec::ServeTimeReady()) return;
  AndroidInteract::ResetServeTime();
  Overlay().uiWordHints->PlayDisappearAni(MyString::NeedNetwork, kNoNetworkSeconds);
}

}  // namespace dw
