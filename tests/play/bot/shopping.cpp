/*
 * Buys by touch alone: each public function enters the shop from the HUD, brings the wanted card
 * within reach, taps its buttons and goes back to play. Guns and clothes share BuyAndEquip, while
 * supplies are bought one tap at a time. Whether a tap worked is read from the game's data
 * afterwards, and a failure throws with the shop still open.
 */
#include "play/bot/shopping.h"

#include "engine/input/input.h"
#include "game/data/clothes.h"
#include "game/data/loadout.h"
#include "game/data/save/game_data_save.h"
#include "game/data/supplies.h"
#include "game/data/weapons.h"
#include "game/shop/equipment_item.h"
#include "game/shop/equipment_list.h"
#include "game/shop/shop_window.h"

namespace dw::test {
namespace {

// Follows the shop's pointers unchecked, so it may be called only once OpenShop has returned.
UI_Shop_EquipmentList& List() { return *UI_Shop::GetInstance()->uiEquipmentList; }

bool Reachable(const TouchArea& widget) {
  return widget.GetNode().IsLive() && widget.IsRunning() && widget.IsTopHit();
}

// Either button will do, since a card may be wanted for buying or just for equipping.
bool Shown(const UI_Shop_EquipmentItem& card) {
  return Reachable(*card.buttonBuy) || Reachable(*card.buttonEquip);
}

// A sale offer may come up over the shop, as he buys: he says no to it.
void TurnDownOffers(Bot& bot) {
  // Asks again after each close, so a second offer behind the first is turned down too.
  while (Bot::CanTap("UI_SaleOffer/Fit/Content/Frame/Close")) {
    bot.Tap("UI_SaleOffer/Fit/Content/Frame/Close");
    bot.Wait(0.5);
  }
}

// Drags the row of cards by a finger on a card, toward the ware's until its card shows.
UI_Shop_EquipmentItem& BringUp(Bot& bot, ShopWindow tab, int kind, int ID) {
  constexpr int kFinger = 7;
  constexpr int kDragFrames = 12;
  constexpr float kDragPixels = 240;
  constexpr int kMostDrags = 20;
  // Looks before it drags, so a card already within reach is returned without moving the row.
  for (int drag = 0; drag < kMostDrags; ++drag) {
    TurnDownOffers(bot);
    const std::vector<Ref<UI_Shop_EquipmentItem>>& cards = List().Cards();
    const auto wanted =
        std::ranges::find_if(cards, [&](const auto& card) { return card->Is(tab, kind, ID); });
    if (wanted == cards.end())
      throw Error("the shop has no card for {} {}", static_cast<int>(tab), ID);
    if (Shown(**wanted)) return **wanted;
    // The first card within reach is both the grip for the finger and the mark to compare with:
    // the list's order tells which way the wanted card lies. With the wanted one at 6 and this one
    // at 2, the finger goes left.
    const auto shown = std::ranges::find_if(
        cards, [](const auto& card) { return Reachable(*card->buttonBackground); });
    if (shown == cards.end()) throw Error("no card of the shop can be reached");
    // Cards further on lie to the right: the finger moves to the left to bring them in.
    const float toward = wanted > shown ? -1.f : 1.f;
    const Vec2 from = (*shown)->buttonBackground->CentreInPixels();
    Input::FingerDown(kFinger, from);
    StepFrames();
    // Spreads the drag over frames, 20 pixels in each, to reach 240 at the twelfth.
    for (int frame = 1; frame <= kDragFrames; ++frame) {
      Input::FingerMove(kFinger, from + Vec2(toward * kDragPixels * frame / kDragFrames, 0));
      StepFrames();
    }
    Input::FingerUp(kFinger);
    // Gives the row time to settle before the cards are looked at again.
    bot.Wait(1);
  }
  throw Error("the card of {} {} never came into view", static_cast<int>(tab), ID);
}

// On the tab that `tabButton` opens; `owned` and `worn` tell how the buying went.
void BuyAndEquip(Bot& bot, Button& tabButton, ShopWindow tab, int kind, int ID,
                 const std::function<bool()>& owned, const std::function<bool()>& worn) {
  bot.Tap(tabButton);
  bot.Wait(0.5);
  UI_Shop_EquipmentItem& card = BringUp(bot, tab, kind, ID);
  // What he owns already is not bought twice; it goes straight to Equip.
  if (!owned()) {
    bot.Tap(*card.buttonBuy);
    bot.Wait(0.5);
    if (!owned())
      throw Error("the shop would not sell {} {}: {}", static_cast<int>(tab), ID,
                  Bot::Whereabouts());
  }
  if (!worn()) bot.Tap(*card.buttonEquip);
  bot.Wait(0.5);
  if (!worn())
    throw Error("{} {} is not in use: {}", static_cast<int>(tab), ID, Bot::Whereabouts());
}

void OpenShop(Bot& bot) {
  bot.Tap("buttonStore");
  bot.WaitUntil("the shop", [] {
    const UI_Shop* shop = UI_Shop::GetInstance();
    return shop && shop->uiEquipmentList && Reachable(*shop->uiEquipmentList->buttonGun);
  });
}

void CloseShop(Bot& bot) {
  // An offer lying over the shop would take the tap meant for Back.
  TurnDownOffers(bot);
  bot.Tap("TopBar/Back");
  bot.WaitForPlay();
}

}  // namespace

void TopUpSupplies(Bot& bot, int reserve) {
  struct Supply {
    SupplyType type;
    int id;
    int price;
    // References to the live counters, not copies, so that `wanted` sees the effect of each
    // purchase.
    const int& have;
    const int& most;
  };
  // Takes the first vial of the asked size in the loader's order.
  const auto vial = [](bool big) {
    for (const int id : BloodLoader::GetBloodKindIDs()) {
      if (BloodLoader::GetIsBigBlood(id) == big) return id;
    }
    throw Error("the shop sells no {} vial", big ? "big" : "small");
  };
  const int rounds = BulletLoader::GetBulletOriData(BulletType::Pistol).ID;
  const int small = vial(false), big = vial(true);
  const Supply wants[] = {
      {SupplyType::Bullet, rounds, BulletLoader::GetBulletOriData(rounds).price_gold,
       GameDataSave::PistolBullet, GameDataSave::PistolBulletMax},
      {SupplyType::Blood, small, BloodLoader::GetBloodOriData(small).price_gold,
       GameDataSave::MinBloodCurNum, GameDataSave::MinBloodMaxNum},
      {SupplyType::Blood, big, BloodLoader::GetBloodOriData(big).price_gold,
       GameDataSave::MaxBloodCurNum, GameDataSave::MaxBloodMaxNum}};
  // The reserve must be left after paying: at a price of 100 and a reserve of 500 he needs 600
  // gold.
  const auto wanted = [&](const Supply& supply) {
    return supply.have < supply.most && GameDataSave::Gold >= supply.price + reserve;
  };
  // With nothing to buy, or too little gold, the shop is not opened at all.
  if (std::ranges::none_of(wants, wanted)) return;
  OpenShop(bot);
  bot.Tap(*List().buttonSupplies);
  bot.Wait(0.5);
  // Served in order, so rounds have first call on the gold and the big vials get what remains.
  for (const Supply& supply : wants) {
    while (wanted(supply)) {
      UI_Shop_EquipmentItem& card =
          BringUp(bot, ShopWindow::Supplies, static_cast<int>(supply.type), supply.id);
      // A copy, since `have` changes under the purchase. An unchanged count throws, which also
      // keeps the loop from tapping forever.
      const int before = supply.have;
      TurnDownOffers(bot);
      bot.Tap(*card.buttonBuy);
      bot.Wait(0.3);
      if (supply.have == before)
        throw Error("the shop would not sell supply {}: {}", supply.id, Bot::Whereabouts());
    }
  }
  CloseShop(bot);
}

void BuyAndEquipGun(Bot& bot, int gunID) {
  OpenShop(bot);
  // Gun types 0 and 1 go under kind 0, and type 2 or above under kind 1, as the cards are matched.
  const int kind = GunLoader::GetGunOriData(gunID).gun_type <= 1 ? 0 : 1;
  BuyAndEquip(
      bot, *List().buttonGun, ShopWindow::Weapon, kind, gunID,
      [=] { return GunLoader::GetGunRealtimeData(gunID).own; },
      [=] { return MyPlayerLoader::GetMyPlayerRealtimeData().gun_kind_ID == gunID; });
  CloseShop(bot);
}

void BuyAndWear(Bot& bot, const std::vector<int>& clothesIDs) {
  OpenShop(bot);
  // A piece's place in this list, not its ID, gives its slot: place 7 leaves 1, a coat.
  const std::vector<int>& kinds = ClothesLoader::GetClothesKindIDs();
  for (const int ID : clothesIDs) {
    // Hats, coats and trousers take turns along the row.
    const auto slot = static_cast<int>(std::ranges::find(kinds, ID) - kinds.begin()) % 3;
    // True if the ID is in any of the three places, whichever slot was worked out for the card.
    const auto worn = [=] {
      const MyPlayerRealtimeData& loadout = MyPlayerLoader::GetMyPlayerRealtimeData();
      return loadout.head_ID == ID || loadout.body_ID == ID || loadout.pant_ID == ID;
    };
    BuyAndEquip(
        bot, *List().buttonClothes, ShopWindow::Clothes, slot, ID,
        [=] { return ClothesLoader::GetClothesRealtimeData(ID).own; }, worn);
  }
  CloseShop(bot);
}

}  // namespace dw::test
