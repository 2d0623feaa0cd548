/*
 * Turns table prices into one charge, tests it against the saved gold and gems, and takes it.
 * MoneyDeduct makes no check of its own, so MoneyEnough has to come first.
 */
#include "game/shop/purse.h"

#include <algorithm>

#include "game/core/windows.h"
#include "game/data/save/game_data_save.h"
#include "game/overlay/ui_common.h"
#include "game/overlay/ui_manage.h"

namespace dw {

ShopPrice PriceOf(int priceGold, int priceGem, PriceType keptType) {
  if (priceGem > 0) return {PriceType::Gem, priceGem};
  if (priceGold > 0) return {PriceType::Gold, priceGold};
  return {keptType, 0};
}

bool MoneyEnough(PriceType priceType, int cost) {
  switch (priceType) {
    case PriceType::Gold:
      return GameDataSave::Gold >= cost;
    case PriceType::Gem:
      return GameDataSave::Gem >= cost;
    default:
      // A currency other than gold or gems affords nothing, not even a cost of 0.
      return false;
  }
}

void MoneyDeduct(PriceType priceType, int cost) {
  if (priceType == PriceType::Gold) GameDataSave::AddGold(-cost);
  if (priceType == PriceType::Gem) GameDataSave::AddGem(-cost);
  Overlay().uiBackMoneyBlood->UpdateMoney();
}

void SendToStore(PriceType priceType) {
  UI_Manage::Send(UI_Manage_Message::UMM_Store_Show, StoreParam{priceType, UIWindows::Shop});
}

AmmunitionSale SellAmmunition(int current, int maximum, int sellNum, int priceGold) {
  if (sellNum <= 0) return {};
  const int rounds = std::min(maximum - current, sellNum);
  if (rounds < 1) return {};
  // The division comes first: 30 rounds for 100 gold make 3 a round, so room for 10 costs 30.
  return {rounds, rounds * (priceGold / sellNum)};
}

}  // namespace dw
