// What the shop charges, and how it takes it. Nothing here writes the store: spending reaches it at
// the next save point.
#pragma once

#include "game/core/item_kinds.h"

namespace dw {

// A price as a card shows it. Gems win over gold; a row with neither is free.
struct ShopPrice {
  PriceType priceType = PriceType::Gold;
  int priceCost = 0;

  bool IsFree() const { return priceCost <= 0; }
};

// `keptType` is the currency that a free price leaves in place.
ShopPrice PriceOf(int priceGold, int priceGem, PriceType keptType = PriceType::Gold);

bool MoneyEnough(PriceType priceType, int cost);
// Refreshes the top bar's counters. The balance never falls below 0.
void MoneyDeduct(PriceType priceType, int cost);
// Opens the currency store over the shop, on that currency.
void SendToStore(PriceType priceType);

// A pack of ammunition fills what room there is, and is charged for the rounds it puts in at the
// price of one round, rounded down. A row that sells no rounds buys nothing.
struct AmmunitionSale {
  int rounds = 0;
  int cost = 0;
};
AmmunitionSale SellAmmunition(int current, int maximum, int sellNum, int priceGold);

}  // namespace dw
