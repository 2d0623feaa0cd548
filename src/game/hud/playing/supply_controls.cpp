/*
 * Sells and spends rounds and vials from the play screen, working directly on the counters in
 * GameDataSave. Both controls buy through SupplyControl::Buy, which changes the caller's stock by
 * reference and reports whether the purchase went through. The ammunition control goes from gun to
 * bullet row to pouch, and puts up an offer when the stock is low; the offered row's ID is kept
 * for the buy button. The vial control derives a single state from missing health and vials
 * carried, shows the one button that suits it, and works the state out afresh after a vial is
 * used.
 */
#include "game/hud/playing/supply_controls.h"

#include "game/characters/body/ammunition.h"
#include "game/data/loadout.h"
#include "game/data/mission_objectives.h"
#include "game/data/save/game_data_save.h"
#include "game/data/supplies.h"
#include "game/data/texts/my_string.h"
#include "game/data/weapons.h"
#include "game/flow/game_ctrl.h"
#include "game/hud/playing/errands.h"
#include "game/hud/playing/playing_ui.h"
#include "game/overlay/ui_common.h"
#include "game/services/missions.h"

namespace dw {
namespace {

using Save = GameDataSave;

constexpr float kFullToastSeconds = 1.5f;
constexpr int kSmallWound = 40, kBigWound = 60;  // missing health

// The two references point into GameDataSave, so buying through a Pouch changes the saved counters
// themselves, even when the Pouch is const. The stock counts as low strictly under lowBelow.
struct Pouch {
  int& stock;
  int& capacity;
  int lowBelow;
  std::string_view icon;
};

std::optional<Pouch> PouchFor(const BulletOriData& row) {
  switch (static_cast<BulletType>(row.bullet_type)) {
    case BulletType::Pistol:
      return Pouch{Save::PistolBullet, Save::PistolBulletMax, 20, MyString::MinBulletsUI[1]};
    case BulletType::Shotgun:
      return Pouch{Save::ShotgunBullet, Save::ShotgunBulletMax, 15, MyString::MinBulletsUI[2]};
    case BulletType::Rilfe:
      return Pouch{Save::RilfeBullet, Save::RilfeBulletMax, 30, MyString::MinBulletsUI[0]};
    default:
      return std::nullopt;
  }
}

// Returns a reference, so callers can both read the count and change it in place.
int& VialsCarried(bool isBig) { return isBig ? Save::MaxBloodCurNum : Save::MinBloodCurNum; }

BloodAddState SuitedState() {
  using enum BloodAddState;
  const MyPlayerRealtimeData& player = MyPlayerLoader::GetMyPlayerRealtimeData();
  const int missing = player.max_blood - player.current_blood;
  const bool hasSmall = VialsCarried(false) > 0, hasBig = VialsCarried(true) > 0;
  // With a maximum of 100, 65 health is 35 missing and shows nothing. At 55 health, 45 are
  // missing: a small vial comes first, then a big one, then the offer of a small one. At 30
  // health, 70 are missing and the big vial takes first place.
  if (missing < kSmallWound) return Null;
  if (missing < kBigWound) return hasSmall ? ShowSmall : hasBig ? ShowBig : ShowBuySmall;
  // With no health left, a vial is neither shown nor sold.
  if (player.current_blood <= 0) return Null;
  return hasBig ? ShowBig : hasSmall ? ShowSmall : ShowBuyBig;
}

}  // namespace

void SupplyControl::Describe(Fields& fields) {
  fields("uiPlaying", uiPlaying)("objectBuyBullets", objectBuyBullets);
  fields("labelBuyCost", labelBuyCost)("spriteMoneyType", spriteMoneyType);
}

void SupplyControl::ShowPrice(const SupplyOriData& supply) {
  // A gold price above zero wins; otherwise the price is in gems. Buy makes the same test, so the
  // two must change together or the player pays in another currency than the one shown.
  const bool inGold = supply.price_gold > 0;
  spriteMoneyType->SetSprite(inGold ? MyString::CommonGoldName : MyString::CommonGemName);
  labelBuyCost->SetText(std::to_string(inGold ? supply.price_gold : supply.price_gem));
}

bool SupplyControl::Buy(const SupplyOriData& supply, int amount, int& stock, int capacity) {
  // Room is checked before money, so a full stock costs nothing and doesn't send the player to the
  // store.
  if (stock >= capacity) {
    Overlay().uiWordHints->PlayDisappearAni(MyString::PackageIsFull, kFullToastSeconds);
    return false;
  }
  const bool inGold = supply.price_gold > 0;
  if (inGold ? Save::Gold < supply.price_gold : Save::Gem < supply.price_gem) {
    // This passes through the HUD's click dead time, so the store stays closed if another click
    // was accepted less than 0.1 s before.
    uiPlaying->CommonButtonClicked(inGold ? UICommonButtons::GoldAdd : UICommonButtons::GemAdd);
    return false;
  }
  inGold ? Save::AddGold(-supply.price_gold) : Save::AddGem(-supply.price_gem);
  // The full price is paid even when only part fits: with 95 of 100 in stock, buying 20 gives 100.
  stock = Clamp(stock + amount, 0, capacity);
  Overlay().uiBackMoneyBlood->UpdateMoney();
  return true;
}

void UI_PlayingUI_BulletCtrl::Describe(Fields& fields) {
  SupplyControl::Describe(fields);
  fields("buttonBulletsAdd", buttonBulletsAdd)("buttonBulletsBuy", buttonBulletsBuy);
  fields("labelBullets", labelBullets)("buyBulletWords", buyBulletWords);
  fields("spriteBuyBullet", spriteBuyBullet)("spriteBullet", spriteBullet);
}

void UI_PlayingUI_BulletCtrl::OnCreate() {
  buttonBulletsAdd->clicked.Connect(*this, [this] {
    AcknowledgeClick();
    if (RefusesShop()) return;
    OpenShop(ShopWindow::Supplies);
    TellTutorialOfShop();
  });
  buttonBulletsBuy->clicked.Connect(*this, [this] {
    AcknowledgeClick();
    BuyBullets(bulletID);
    // Runs whether or not the purchase succeeded.
    uiPlaying->CheckShootAndReloadButton();
  });
}

// Any click on either button settles the hint for good, even if the shop is refused or the
// purchase fails: the saved flag keeps ShowBulletsAdd from owing it again.
void UI_PlayingUI_BulletCtrl::AcknowledgeClick() {
  PlayUiSound(AudioName::ui_button_normal);
  SetHintOwed(false);
  Save::HasShownBuyBulletTutorial = true;
}

void UI_PlayingUI_BulletCtrl::SetHintOwed(bool owed) {
  hintOwed_ = owed;
  // Both flags meet here, so a hint that becomes owed while it stands aside stays hidden and
  // appears when SetHintStandsAside(false) calls back in.
  buyBulletWords->SetActiveWithChildren(hintOwed_ && !hintStandsAside_);
}

void UI_PlayingUI_BulletCtrl::SetHintStandsAside(bool aside) {
  hintStandsAside_ = aside;
  // Under a hidden offer it stays hidden whatever its own flag says.
  SetHintOwed(hintOwed_);
}

void UI_PlayingUI_BulletCtrl::Show() {
  // Clears the hint before the checks below, which may find it owed again; the other way round it
  // would be wiped out.
  SetHintOwed(false);
  const MyPlayerRealtimeData& player = MyPlayerLoader::GetMyPlayerRealtimeData();
  SetBulletsActive(player.gun_kind_ID, player.isUsingGun);
  if (PlayState::GetInstance()) Ammunition::UpdateBullets();
}

void UI_PlayingUI_BulletCtrl::SetBulletsActive(int id, bool isGun) {
  // The node must be active before the hint check, since ShowBulletsAdd does nothing on an
  // inactive control.
  GetNode().SetActiveWithChildren(isGun);
  if (isGun) uiPlaying->CheckBuyBulletHints(id);
}

void UI_PlayingUI_BulletCtrl::UpdateGunBullets(int loaded, int rest) {
  labelBullets->SetText(fmt::format("{}/{}", loaded, rest));
}

void UI_PlayingUI_BulletCtrl::CheckBuyBulletHints(int gunID) {
  // A negative ID stands for no gun, and must not reach the table lookups below.
  if (gunID < 0) return HideBulletsAdd();
  const BulletOriData& row =
      BulletLoader::GetBulletOriData(GunLoader::GetGunOriData(gunID).bullet_ID);
  const std::optional<Pouch> pouch = PouchFor(row);
  if (pouch) {
    for (Sprite* sprite : {spriteBuyBullet, spriteBullet}) sprite->SetSprite(pouch->icon);
  }
  // Where no gun can be drawn, rounds are no errand.
  const bool isLow = !pouch || pouch->stock < pouch->lowBelow;
  // With the pistol, 19 rounds in stock bring up the offer and 20 take it down. Until the tutorial
  // has been played the offer stays down at any stock.
  isLow&& Save::HasPlayedTutorial && !UI_PlayingUI::IsShootingBarred() ? ShowBulletsAdd(row.ID)
                                                                       : HideBulletsAdd();
}

void UI_PlayingUI_BulletCtrl::ShowBulletsAdd(int id) {
  if (!GetNode().IsActive()) return;
  objectBuyBullets->SetActiveWithChildren(true);
  bulletID = id;
  ShowPrice(BulletLoader::GetBulletOriData(id));
  // Comes after the offer is activated with its children, because that switches the hint's words
  // on as well; this call sets them right.
  SetHintOwed(Save::HasPlayedTutorial && !Save::HasShownBuyBulletTutorial);
}

void UI_PlayingUI_BulletCtrl::BuyBullets(int id) {
  const BulletOriData& row = BulletLoader::GetBulletOriData(id);
  const std::optional<Pouch> pouch = PouchFor(row);
  if (!pouch || !Buy(row, row.sell_num, pouch->stock, pouch->capacity)) return;
  // Reached only after a paid purchase. Without a GameCtrl the rounds are still in the save, and
  // there is just nobody to tell.
  if (GameCtrl* game = GameCtrl::GetInstance()) game->BuyedBullets();
}

void UI_PlayingUI_BulletCtrl::EnableButtons() {
  for (Button* button : {buttonBulletsAdd, buttonBulletsBuy}) button->SetEnabled(true);
}

void UI_PlayingUI_BulletCtrl::DisableButtons() {
  for (Button* button : {buttonBulletsAdd, buttonBulletsBuy}) button->SetEnabled(false);
}

void UI_PlayingUI_BloodAdd::Describe(Fields& fields) {
  SupplyControl::Describe(fields);
  fields("buttonMinBlood", buttonMinBlood)("buttonMaxBlood", buttonMaxBlood);
  fields("labelMinBlood", labelMinBlood)("labelMaxBlood", labelMaxBlood);
  fields("buttonBuyBlood", buttonBuyBlood)("spriteBlood", spriteBlood);
}

void UI_PlayingUI_BloodAdd::OnCreate() {
  buttonMinBlood->clicked.Connect(*this, [this] { AddBlood(false); });
  buttonMaxBlood->clicked.Connect(*this, [this] { AddBlood(true); });
  buttonBuyBlood->clicked.Connect(*this, &UI_PlayingUI_BloodAdd::BuyBlood);
}

void UI_PlayingUI_BloodAdd::CheckBloodHints() { SetCurrentState(SuitedState()); }

void UI_PlayingUI_BloodAdd::SetCurrentState(BloodAddState state) {
  using enum BloodAddState;
  bloodAddState = state;
  const bool sells = state == ShowBuySmall || state == ShowBuyBig;
  // Activates the control's own node alone; the three lines below then decide for each part, so at
  // most one of the two vials and the offer is visible. In the Null state all are off.
  GetNode().SetActive(state != Null);
  buttonMinBlood->GetNode().SetActiveWithChildren(state == ShowSmall);
  buttonMaxBlood->GetNode().SetActiveWithChildren(state == ShowBig);
  objectBuyBullets->SetActiveWithChildren(sells);
  labelMinBlood->SetText(std::to_string(VialsCarried(false)));
  labelMaxBlood->SetText(std::to_string(VialsCarried(true)));
  if (!sells) return;
  const bool isBig = state == ShowBuyBig;
  ShowPrice(BloodLoader::GetBloodOriData(isBig));
  spriteBlood->SetSprite(MyString::PlayingBuyBlood[isBig]);
}

void UI_PlayingUI_BloodAdd::BuyBlood() {
  const bool isBig = bloodAddState == BloodAddState::ShowBuyBig;
  // The state on screen decides what is bought. A click arriving in any state that sells nothing
  // is ignored, so no money is taken.
  if (!isBig && bloodAddState != BloodAddState::ShowBuySmall) return;
  const int capacity = isBig ? Save::MaxBloodMaxNum : Save::MinBloodMaxNum;
  // The bought vial is drunk at once: a count of 0 goes to 1 in Buy and back to 0 in AddBlood. If
  // Buy fails, health and state stay as they were.
  if (Buy(BloodLoader::GetBloodOriData(isBig), 1, VialsCarried(isBig), capacity)) AddBlood(isBig);
}

void UI_PlayingUI_BloodAdd::AddBlood(bool isBig) {
  if (int& carried = VialsCarried(isBig); carried > 0) {
    MyPlayerRealtimeData& player = MyPlayerLoader::GetMyPlayerRealtimeData();
    const int recovery = BloodLoader::GetBloodOriData(isBig).recover_blood;
    // Healing stops at the maximum: at 80 of 100, a recovery of 50 gives 100 and the rest is lost
    // with the vial.
    player.current_blood = std::min(player.max_blood, player.current_blood + recovery);
    PlayUiSound(isBig ? AudioName::ui_use_blood2 : AudioName::ui_use_blood1);
    --carried;
    services::Missions().SpecialData().SetUsedBlood(true);
    Overlay().uiBackMoneyBlood->UpdateBlood();
  }
  // Runs after the count and the health have changed, so the new state fits both. With no vial
  // carried, this is all the method does.
  CheckBloodHints();
}

void UI_PlayingUI_BloodAdd::SetButtonsEnabled(bool enabled) {
  for (Button* button : {buttonMinBlood, buttonMaxBlood, buttonBuyBlood})
    button->SetEnabled(enabled);
}

}  // namespace dw
