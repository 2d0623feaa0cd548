#include "play/bot/shopping.h"

#include "engine/input/input.h"
#include "engine/scene/node.h"
#include "game/data/loadout.h"
#include "game/data/weapons.h"
#include "game/shop/equipment_item.h"
#include "game/shop/equipment_list.h"
#include "game/shop/shop_window.h"

namespace dw::test {
namespace {

constexpr int kShoppingFinger = 8;

UI_Shop_EquipmentItem* CardOf(int gun) {
  const UI_Shop* shop = UI_Shop::GetInstance();
  if (!shop || !shop->uiEquipmentList) return nullptr;
  const int sort = GunLoader::GetGunOriData(gun).gun_type <= 1 ? 0 : 1;  // pistols, long guns
  for (const Ref<UI_Shop_EquipmentItem>& card : shop->uiEquipmentList->Cards()) {
    if (card && card->Is(ShopWindow::Weapon, sort, gun)) return card;
  }
  return nullptr;
}

bool InReach(const Button* button) {
  return button && button->GetNode().IsLive() && button->IsTopHit();
}

void Press(Bot& bot, const Button& button) {
  Input::FingerDown(kShoppingFinger, button.CentreInPixels());
  StepFrames();
  Input::FingerUp(kShoppingFinger);
  bot.Wait(0.5);
}

// A swipe across the cards, from right to left, that brings the next ones into view.
void SlideCards(Bot& bot) {
  Node& view = UI_Shop::GetInstance()->uiEquipmentList->GetNode();
  const TouchArea* area = view.FindInSubtree("Frame")->Get<TouchArea>();
  const Vec2 centre = area->CentreInPixels();
  const Vec2 step(-40, 0);
  Input::FingerDown(kShoppingFinger, centre - 2.f * step);
  StepFrames();
  for (int i = -1; i <= 2; ++i) {
    Input::FingerMove(kShoppingFinger, centre + float(i) * step);
    StepFrames();
  }
  Input::FingerUp(kShoppingFinger);
  bot.Wait(1);  // for the cards to come to rest
}

}  // namespace

void BuyAndEquipGun(Bot& bot, int gun) {
  bot.Tap("buttonStore");
  bot.WaitUntil("the shop", [] { return Bot::CanTap("GunTab"); });
  bot.Tap("GunTab");
  bot.Wait(1);
  constexpr int kSwipes = 12;
  for (int swipe = 0; !(CardOf(gun) && InReach(CardOf(gun)->buttonBuy)); ++swipe) {
    if (swipe == kSwipes) throw Error("no card of gun {} came within reach", gun);
    SlideCards(bot);
  }
  Press(bot, *CardOf(gun)->buttonBuy);
  bot.WaitUntil("the gun to be his", [&] { return InReach(CardOf(gun)->buttonEquip); });
  Press(bot, *CardOf(gun)->buttonEquip);
  bot.Tap("TopBar/Back");
  bot.WaitUntil("play again", [] { return Bot::CanTap("buttonPause"); });
  if (MyPlayerLoader::GetMyPlayerRealtimeData().gun_kind_ID != gun) {
    throw Error("gun {} was bought but is not in his hand", gun);
  }
}

}  // namespace dw::test
