/*
 * Upgrades one gun by a level for money and spare parts. Show picks the gun, and UpdateState draws
 * its current and next level and stores the price and the parts needed; ClickedUprade then charges
 * those stored values, so the player pays what is on screen. After an upgrade UpdateState runs
 * again, which readies the next level's price or the maximum-level view. The sparks are a separate
 * component that switches itself off when its time is up.
 */
#include "game/shop/upgrade.h"

#include "game/characters/animation/clip_timing.h"
#include "game/data/goods.h"
#include "game/data/save/game_data_save.h"
#include "game/data/texts/my_string.h"
#include "game/data/weapons.h"
#include "game/overlay/ui_common.h"
#include "game/overlay/ui_manage.h"
#include "game/services/analytics.h"
#include "game/shop/pentagon.h"
#include "game/shop/preview.h"
#include "game/shop/shop_window.h"

namespace dw {
namespace {

constexpr float kShortOfPartsSeconds = 2.5f;

// The player's count of a kind of spare part; null for any other goods.
int* PartCounter(DropGoodsType type) {
  switch (type) {
    case DropGoodsType::GunPart1:
      return &GameDataSave::GunPart1;
    case DropGoodsType::GunPart2:
      return &GameDataSave::GunPart2;
    case DropGoodsType::GunPart3:
      return &GameDataSave::GunPart3;
    case DropGoodsType::GunPart4:
      return &GameDataSave::GunPart4;
    default:
      return nullptr;
  }
}

std::string Decimal(float value) { return fmt::format("{}", value); }

}  // namespace

// The table's reload_time is a factor on the length of the reload clip, not a time: a clip of 2
// seconds with a factor of 1.25 reads 2.50. Types other than the right-hand and double guns use
// the long gun's clip.
std::string ReloadText(int gunType, float reloadTime) {
  float clip = ClipTiming::longGunReloadTime;
  if (gunType == static_cast<int>(GunType::RightGun)) clip = ClipTiming::rightHandReloadTime;
  if (gunType == static_cast<int>(GunType::DoubleGun)) clip = ClipTiming::bothHandReloadTime;
  // "#0.00" rounds half away from zero.
  const double hundredths = std::round(static_cast<double>(clip * reloadTime) * 100);
  // A clip of 0.5 with a factor of 0.25 gives 0.125: rounding 12.5 makes 13 and prints 0.13, where
  // formatting 0.125 directly would print 0.12.
  return fmt::format("{:.2f}", hundredths / 100);
}

void UI_Shop_Upgrade::Describe(Fields& fields) {
  fields.Optional("uiShop", uiShop);
  fields("uiAnimationCtrl", uiAnimationCtrl)("buttonUpgrade", buttonUpgrade);
  fields("buttonBack", buttonBack)("labelGunName", labelGunName)("spriteGun", spriteGun);
  fields("labelCurLevel", labelCurLevel)("spritePrice", spritePrice)("labelPrice", labelPrice);
  fields("spriteNeedPart", spriteNeedPart)("lNeedPartName", lNeedPartName);
  fields("labelNeedNum", labelNeedNum)("labelHaveNum", labelHaveNum);
  fields("labelPowerBefore", labelPowerBefore)("labelPowerAfter", labelPowerAfter);
  fields("labelAmmoBefore", labelAmmoBefore)("labelAmmoAfter", labelAmmoAfter);
  fields("labelRangeBefore", labelRangeBefore)("labelRangeAfter", labelRangeAfter);
  fields("labelFireRateBefore", labelFireRateBefore)("labelFireRateAfter", labelFireRateAfter);
  fields("labelReloadBefore", labelReloadBefore)("labelReloadAfter", labelReloadAfter);
  fields("MoneyObject", MoneyObject)("CostPart", CostPart)("spriteUps", spriteUps);
}

void UI_Shop_Upgrade::OnCreate() {
  ComponentSingleton::OnCreate();
  buttonUpgrade->clicked.Connect(*this, [this] {
    PlayUiSound(AudioName::ui_button_normal);
    ClickedUprade();
  });
  buttonBack->clicked.Connect(*this, [this] {
    PlayUiSound(AudioName::ui_button_close);
    Hide(false);
  });
}

// The two numbers are not interchangeable: gunKindID finds the gun's data, displayIndex only its
// picture.
void UI_Shop_Upgrade::Show(int gunKindID, int displayIndex) {
  weaponID = gunKindID;
  uiIndex = displayIndex;
  // Must come before UpdateState: it switches back on whatever SetMaxLevelUI hid for an earlier
  // gun, and UpdateState then hides what this gun does not need.
  GetNode().SetActiveWithChildren(true);
  EnableButtons();
  // Hide pops the listener by the same object and method, so the two pairs have to stay alike.
  UI_Manage::GetInstance()->PushInputEscapeLisener({*this, &UI_Shop_Upgrade::KeyEscapeClicked});
  UpdateState();
  // Holds a Ref to the node and tests it, since the node may be destroyed before the animation is
  // over.
  uiAnimationCtrl->Show(UIAnimationType::Alpha_Scale, {}, [node = Ref(GetNode())] {
    if (node) node->SetActiveWithChildren(false);
  });
}

void UI_Shop_Upgrade::Hide(bool enforce) {
  // Buttons and the back key go first, so a window that is still fading out takes no second click.
  DisableButtons();
  if (const Ref<UI_Manage> manager = UI_Manage::GetInstance())
    manager->PopInputEscapeLisener({*this, &UI_Shop_Upgrade::KeyEscapeClicked});
  // A node that is already inactive has nothing to animate, so it is treated like a forced hide.
  if (enforce || !GetNode().IsActive()) {
    GetNode().SetActiveWithChildren(false);
    return;
  }
  uiAnimationCtrl->Hide(false);
}

void UI_Shop_Upgrade::EnableButtons() {
  // Kept beside the buttons' own state for the back key, which does not pass through a button and
  // would otherwise still work while they are disabled.
  buttonEnable = true;
  buttonBack->SetEnabled(true);
  buttonUpgrade->SetEnabled(true);
}

void UI_Shop_Upgrade::DisableButtons() {
  buttonEnable = false;
  buttonBack->SetEnabled(false);
  buttonUpgrade->SetEnabled(false);
}

void UI_Shop_Upgrade::KeyEscapeClicked() {
  if (!buttonBack->GetNode().IsActive() || !buttonEnable) return;
  PlayUiSound(AudioName::ui_button_close);
  Hide(false);
}

void UI_Shop_Upgrade::UpdateState() {
  const GunRealtimeData& record = GunLoader::GetGunRealtimeData(weaponID);
  labelGunName->SetText(GunLoader::GetGunOriData(weaponID).name);
  spriteGun->SetSprite(MyString::UIShopWeaponName.at(uiIndex));
  // Levels are stored from 0 and shown from 1, so a new gun at 0 reads "Level 1".
  labelCurLevel->SetText(fmt::format("Level {}", record.currentLevel + 1));
  // Returns before the next level is looked up, as the top one has none. If kMaxLevel were 5,
  // level 4 would still compare itself with 5, and level 5 would show "MAX".
  if (record.currentLevel > GunLoader::kMaxLevel - 1) return SetMaxLevelUI();

  const GunOriData& cur = GunLoader::GetOwnedGunLevelData(weaponID, record.currentLevel);
  const GunOriData& next = GunLoader::GetOwnedGunLevelData(weaponID, record.currentLevel + 1);
  labelPowerBefore->SetText(fmt::format("{}", cur.gun_atk));
  labelPowerAfter->SetText(fmt::format("{}", next.gun_atk));
  labelAmmoBefore->SetText(fmt::format("{}", cur.bullet_num));
  labelAmmoAfter->SetText(fmt::format("{}", next.bullet_num));
  labelRangeBefore->SetText(Decimal(cur.gun_range));
  labelRangeAfter->SetText(Decimal(next.gun_range));
  labelFireRateBefore->SetText(Decimal(cur.shoot_time));
  labelFireRateAfter->SetText(Decimal(next.shoot_time));
  labelReloadBefore->SetText(ReloadText(cur.gun_type, cur.reload_time));
  labelReloadAfter->SetText(ReloadText(next.gun_type, next.reload_time));

  // An upgrade costs what the next level's row says, not the current one's. The old priceType is
  // passed in so that a free upgrade keeps the currency already set.
  const ShopPrice price = PriceOf(next.price_gold, next.price_gem, priceType);
  priceType = price.priceType;
  priceCost = price.priceCost;
  MoneyObject->SetActiveWithChildren(!price.IsFree());
  spritePrice->SetSprite(priceType == PriceType::Gem ? MyString::CommonGemName
                                                     : MyString::CommonGoldName);
  labelPrice->SetText(fmt::format("{}", priceCost));

  // Keeps the index within the levels that can be upgraded, so with a kMaxLevel of 5 a gun_level
  // of 5 becomes 4 and -1 becomes 0. The at() calls below throw on an index outside their tables.
  const int step = std::clamp(cur.gun_level, 0, GunLoader::kMaxLevel - 1);
  needDropGoodType = WeaponUpgradeNeed::UpgradeNeedType.at(step);
  needDropGoodNum = WeaponUpgradeNeed::UpgradeNeedNum.at(step);
  const int* have = PartCounter(needDropGoodType);
  // For goods that are not gun parts the part's picture and numbers stay as they were, and
  // ClickedUprade refuses the upgrade.
  if (!have) return;
  // Turns the kind into a place in the picture table: GunPart1 gives 0. This relies on the four
  // parts following one another in the enum.
  const int part = static_cast<int>(needDropGoodType) - static_cast<int>(DropGoodsType::GunPart1);
  spriteNeedPart->SetSprite(MyString::DropGunTypeName.at(part));
  const GoodsOriData* goods = GoodsLoader::GetGoodsOriData(needDropGoodType);
  lNeedPartName->SetText(goods ? goods->name : "");
  labelNeedNum->SetText(fmt::format("{}", needDropGoodNum));
  labelHaveNum->SetText(fmt::format("{}", *have));
}

// There is no next level to buy, so the price, the parts, the arrows and the button go, while the
// current values stay readable on the left.
void UI_Shop_Upgrade::SetMaxLevelUI() {
  buttonUpgrade->GetNode().SetActiveWithChildren(false);
  MoneyObject->SetActiveWithChildren(false);
  CostPart->SetActiveWithChildren(false);
  for (const Ref<Node>& arrow : spriteUps) arrow->SetActiveWithChildren(false);
  const GunOriData& cur = *GunLoader::GetOwnedGunLevelData(weaponID);
  labelPowerBefore->SetText(fmt::format("{}", cur.gun_atk));
  labelAmmoBefore->SetText(fmt::format("{}", cur.bullet_num));
  labelRangeBefore->SetText(Decimal(cur.gun_range));
  labelFireRateBefore->SetText(Decimal(cur.shoot_time));
  labelReloadBefore->SetText(ReloadText(cur.gun_type, cur.reload_time));
  for (Label* after : {labelPowerAfter.Get(), labelAmmoAfter.Get(), labelRangeAfter.Get(),
                       labelFireRateAfter.Get(), labelReloadAfter.Get()})
    after->SetText("MAX");
}

// Every test comes before anything is taken, so a refused upgrade costs neither money nor parts.
// Money is tested first: a player short of both is sent to the store and does not see the hint
// about parts.
void UI_Shop_Upgrade::ClickedUprade() {
  GunRealtimeData& record = GunLoader::GetGunRealtimeData(weaponID);
  if (!record.own || record.currentLevel >= GunLoader::kMaxLevel) return;
  if (!MoneyEnough(priceType, priceCost)) return SendToStore(priceType);
  int* parts = PartCounter(needDropGoodType);
  if (!parts) return Overlay().uiBackMoneyBlood->UpdateMoney();
  // Having exactly the number needed is enough: 5 of 5 passes and leaves 0, while 4 of 5 only
  // brings up the hint.
  if (*parts < needDropGoodNum) {
    Overlay().uiWordHints->PlayDisappearAni("You do not have enough spare parts!",
                                            kShortOfPartsSeconds);
    return;
  }
  // A free price skips the charge, but the parts are still taken.
  if (priceCost > 0) MoneyDeduct(priceType, priceCost);
  *parts -= needDropGoodNum;

  if (uiShop) uiShop->uiWeaponLevelUp->Show();
  PlayUiSound(AudioName::ui_upgrade);
  // The record is a reference to the loader's own data, so this raises the gun itself. It has to
  // come before UpdateState and the pentagon, which are there to show the new level.
  ++record.currentLevel;
  UpdateState();
  if (uiShop) uiShop->uiPentagon->UpdatePentagon(uiShop->uiPentagon->gunID);
  // Reports the level as stored: going from 2 to 3 sends 3, while the label reads "Level 4".
  services::Analytics().FlurryTouched(FlurryType::gun_upgrade, record.currentLevel);
  // Brings the counters up to date even when the upgrade was free and MoneyDeduct did not run.
  Overlay().uiBackMoneyBlood->UpdateMoney();
}

// --- The sparks

void UI_Shop_WeaponLevelUp::Describe(Fields& fields) {
  fields.Optional("particle1", particle1).Optional("particle2", particle2);
}

void UI_Shop_WeaponLevelUp::Show() {
  constexpr float kSeconds = 0.5f, kSecondSeconds = 0.3f;
  GetNode().SetActiveWithChildren(true);
  openBoxState = LevelUpState::ShowingParticle;
  // The timer takes the longer of the two times. Calling Show again while the sparks are out
  // starts it afresh.
  m_tTimeRegulator.ResetPeriodTime(kSeconds);
  if (particle1) particle1->Play(kSeconds);
  if (particle2) particle2->Play(kSecondSeconds);
}

void UI_Shop_WeaponLevelUp::OnUpdate() {
  // The state is tested before the timer, so the timer counts only after a Show. Setting Null
  // before hiding makes it end once.
  if (openBoxState != LevelUpState::ShowingParticle || !m_tTimeRegulator.IsTimeEnd()) return;
  openBoxState = LevelUpState::Null;
  Hide();
}

}  // namespace dw
