/*
 * Registers setups for the shop's tabs, cards, chests, upgrade window and lesson, and for the
 * store and video windows. All of them start from StartPlaying, which goes through the main menu
 * into play and fills the purse. The shop is then opened by message, and later steps act on
 * UI_Shop's instance and its card list, as button clicks would. Time is run between opening and
 * clicking, so the order of the steps and the waits belong together.
 */
#include "game/core/mathf_vec.h"
#include "game/data/chests.h"
#include "game/data/save/game_data_save.h"
#include "game/flow/game_ctrl.h"
#include "game/flow/tutorial_flags.h"
#include "game/menus/main_menu.h"
#include "game/overlay/ui_common.h"
#include "game/overlay/ui_manage.h"
#include "game/shop/equipment_list.h"
#include "game/shop/gifts.h"
#include "game/shop/shop_window.h"
#include "game/shop/upgrade.h"
#include "sandbox/window_setup.h"

namespace dw::sandbox {
namespace {

using enum UI_Manage_Message;

// Play under way, with a purse that can buy most things.
void StartPlaying() {
  FinishedTutorial();
  GameDataSave::LastShowVipDayTime = MathfVec::GetNativeDayTime();  // seen today
  UI_Manage::Send(UMM_MainMenu_Show);
  UI_MainMenu::GetInstance()->ButtonStartClicked();
  RunUntil([] { return GameCtrl::GetInstance() && !UI_Common_Loading::IsLoadingActive; });
  RunFor(1);
  // The purse is filled after play is running, so nothing done on the way in can change these
  // amounts.
  GameDataSave::Gold = 12450;
  GameDataSave::Gem = 86;
  GameDataSave::HasPlayedUpgradWeapon = true;
}

// The shop over play, on a tab.
void ShowShop(ShopWindow tab) {
  StartPlaying();
  UI_Manage::Send(UMM_Shop_Show, ShopParam{tab, UIWindows::PlayingUI, {}});
}

// Taps the card of that place in the list, as a finger would.
void Pick(int card) {
  // The shop must already be open, since the list is reached through its instance. Places count
  // from 0, so Pick(4) taps the fifth card.
  UI_Shop_EquipmentList& list = *UI_Shop::GetInstance()->uiEquipmentList;
  list.ButtonItemBackClicked(*list.Cards().at(card));
}

// The chest tab, with its help seen or about to open by itself.
void ShowChests(bool helpSeen) {
  StartPlaying();
  // Set before the show message, so the flag is already in place when the tab opens.
  GameDataSave::HasShowBoxHelp = helpSeen;
  UI_Manage::Send(UMM_Shop_Show, ShopParam{ShopWindow::Box, UIWindows::PlayingUI, {}});
}

// A wooden chest bought, and so long after.
void OpenChest(float seconds) {
  ShowChests(true);
  // One second passes before the purchase, and the seconds asked for are counted from the
  // purchase. OpenChest(0.9f) therefore stops 1.9 seconds after the shop was asked to open.
  RunFor(1);
  UI_Shop_EquipmentList& list = *UI_Shop::GetInstance()->uiEquipmentList;
  list.ButtonItemBuyClicked(*list.Cards().at(0));
  RunFor(seconds);
}

// Vials that did not fit wait in the wooden chest, whose card says Open.
void ShowChestReward() {
  ShowChests(true);
  // The current count is raised to the maximum, leaving no room for more vials.
  GameDataSave::MinBloodCurNum = GameDataSave::MinBloodMaxNum;
  BoxRealtimeData::Chest& wooden = BoxLoader::GetBoxRealtimeData().Of(BoxType::Wooden);
  wooden.HasLaterReward = true;
  wooden.laterReward = {BoxDropType::Goods, 0, 3};
  // The reward is put in place before this second runs, and the Open button is pressed only after
  // it.
  RunFor(1);
  UI_Shop_EquipmentList& list = *UI_Shop::GetInstance()->uiEquipmentList;
  list.ButtonItemOpenClicked(*list.Cards().at(0));
}

void ShowUpgrade() {
  ShowShop(ShopWindow::Weapon);
  RunFor(0.5f);
  UI_Shop::GetInstance()->ShowUpgradeWindow();
}

// The first-launch lesson's arrangement, with the free gun brought to the middle.
void ShowTutorialGun() {
  ShowShop(ShopWindow::Weapon);
  RunFor(0.3f);
  // StartPlaying marks the tutorial finished in order to reach the shop, so the flag is cleared
  // only once the shop is up. The step is set after that.
  GameDataSave::HasPlayedTutorial = false;
  UI_Shop& shop = *UI_Shop::GetInstance();
  shop.SetTutorialStep(UIShopTutorialStep::Step_ScrollWeapon);
  UI_Shop_EquipmentList& list = *shop.uiEquipmentList;
  // The gun is found by its ID and not by its place, so reordering the cards does no harm. If no
  // card has that ID, the list stays where it was.
  for (const Ref<UI_Shop_EquipmentItem>& card : list.Cards())
    if (card->ID == UI_Shop_EquipmentList::kTutorialGunID)
      list.uiCenterOnChild->CentreOn(card->GetNode());
}

const WindowSetups setups({
    {"shop-weapons", {[] { ShowShop(ShopWindow::Weapon); }, 1.5f}},
    {"shop-clothes", {[] { ShowShop(ShopWindow::Clothes); }, 1.5f}},
    {"shop-coat",
     {[] {
        ShowShop(ShopWindow::Clothes);
        RunFor(1);
        Pick(4);
      },
      0.6f}},
    {"shop-owned",
     {[] {
        // Buys the second card, which the purse from StartPlaying has to cover.
        ShowShop(ShopWindow::Weapon);
        RunFor(0.5f);
        UI_Shop_EquipmentList& list = *UI_Shop::GetInstance()->uiEquipmentList;
        list.ButtonItemBuyClicked(*list.Cards().at(1));
      },
      1}},
    {"shop-supplies", {[] { ShowShop(ShopWindow::Supplies); }, 1}},
    {"shop-horses", {[] { ShowShop(ShopWindow::Horse); }, 1.5f}},
    {"shop-long-gun",
     {[] {
        ShowShop(ShopWindow::Weapon);
        RunFor(0.5f);
        Pick(11);
      },
      1.5f}},
    {"shop-double-gun",
     {[] {
        ShowShop(ShopWindow::Weapon);
        RunFor(0.5f);
        Pick(21);
      },
      1.5f}},
    {"shop-knife",
     {[] {
        ShowShop(ShopWindow::Weapon);
        RunFor(0.5f);
        Pick(23);
      },
      1.5f}},
    {"shop-upgrade", {ShowUpgrade, 0.6f}},
    {"shop-chests", {[] { ShowChests(true); }, 1.5f}},
    {"shop-gold-chest",
     {[] {
        ShowChests(true);
        RunFor(1);
        Pick(3);
      },
      1}},
    {"shop-chest-help", {[] { ShowChests(false); }, 1.5f}},
    {"shop-chest-opening", {[] { OpenChest(0.9f); }, 0}},
    {"shop-chest-sparks", {[] { OpenChest(1.6f); }, 0}},
    {"shop-chest-reward", {[] { OpenChest(2.2f); }, 0.4f}},
    {"shop-chest-later", {ShowChestReward, 0.6f}},
    {"shop-tutorial", {ShowTutorialGun, 0.6f}},
    {"shop-store-gold",
     {[] {
        // Opens the store straight over play, with no shop in between; the gem setup below opens
        // the shop first and passes it as the window the store comes from.
        StartPlaying();
        UI_Manage::Send(UMM_Store_Show, StoreParam{PriceType::Gold, UIWindows::PlayingUI});
      },
      0.6f}},
    {"shop-store-gems",
     {[] {
        ShowShop(ShopWindow::Weapon);
        RunFor(0.5f);
        UI_Manage::Send(UMM_Store_Show, StoreParam{PriceType::Gem, UIWindows::Shop});
      },
      0.6f}},
    {"shop-video-gold",
     {[] {
        // The video window is reached through the shop's instance, so the shop has to be opened
        // first.
        ShowShop(ShopWindow::Weapon);
        RunFor(0.5f);
        UI_Shop::GetInstance()->uiVideoAdsGet->Show();
      },
      0.6f}},
});

}  // namespace
}  // namespace dw::sandbox
