#include "play/bot/shopping.h"

#include "game/data/loadout.h"
#include "game/data/weapons.h"
#include "game/shop/equipment_item.h"
#include "game/shop/equipment_list.h"
#include "game/shop/shop_window.h"

namespace dw::test {
namespace {

UI_Shop_EquipmentList& List() { return *UI_Shop::GetInstance()->uiEquipmentList; }

bool Reachable(const TouchArea& widget) {
  return widget.GetNode().IsLive() && widget.IsRunning() && widget.IsTopHit();
}

// Taps the cards toward the gun's until his card sits in the middle, where its buttons are.
UI_Shop_EquipmentItem& BringUp(Bot& bot, int gunID) {
  const int kind = GunLoader::GetGunOriData(gunID).gun_type <= 1 ? 0 : 1;
  constexpr int kMostTaps = 40;
  for (int tap = 0; tap < kMostTaps; ++tap) {
    const std::vector<Ref<UI_Shop_EquipmentItem>>& cards = List().Cards();
    const auto wanted = std::ranges::find_if(
        cards, [&](const auto& card) { return card->Is(ShopWindow::Weapon, kind, gunID); });
    if (wanted == cards.end()) throw Error("the shop has no card for gun {}", gunID);
    if (Reachable(*(*wanted)->buttonBuy) || Reachable(*(*wanted)->buttonEquip)) return **wanted;
    // The shown card nearest to his in the row.
    const UI_Shop_EquipmentItem* nearest = nullptr;
    std::ptrdiff_t gap = 0;
    for (auto card = cards.begin(); card != cards.end(); ++card) {
      if (!Reachable(*(*card)->buttonBackground)) continue;
      const std::ptrdiff_t apart = std::abs(card - wanted);
      if (!nearest || apart < gap) nearest = card->Get(), gap = apart;
    }
    if (!nearest) throw Error("no card of the shop can be tapped");
    bot.Tap(*nearest->buttonBackground);
    bot.Wait(1);
  }
  throw Error("the card of gun {} never came to the middle", gunID);
}

}  // namespace

void BuyAndEquipGun(Bot& bot, int gunID) {
  bot.Tap("buttonStore");
  bot.WaitUntil("the shop", [] {
    const UI_Shop* shop = UI_Shop::GetInstance();
    return shop && shop->uiEquipmentList && Reachable(*shop->uiEquipmentList->buttonGun);
  });
  bot.Tap(*List().buttonGun);
  bot.Wait(0.5);
  UI_Shop_EquipmentItem& card = BringUp(bot, gunID);
  if (!GunLoader::GetGunRealtimeData(gunID).own) {
    bot.Tap(*card.buttonBuy);
    bot.Wait(0.5);
    if (!GunLoader::GetGunRealtimeData(gunID).own) {
      throw Error("the shop would not sell gun {}: {}", gunID, Bot::Whereabouts());
    }
  }
  bot.Tap(*card.buttonEquip);
  bot.Wait(0.5);
  if (MyPlayerLoader::GetMyPlayerRealtimeData().gun_kind_ID != gunID) {
    throw Error("gun {} is not in his hand: {}", gunID, Bot::Whereabouts());
  }
  bot.Tap("TopBar/Back");
  bot.WaitForPlay();
}

}  // namespace dw::test
