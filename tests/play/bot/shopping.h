// Buying in the shop, by its tabs and the buttons on its cards.
#pragma once

#include <vector>

#include "play/bot/bot.h"

namespace dw::test {

// Opens the shop from play, buys the gun with the gold he has, puts it in his hand and goes back
// to play.
void BuyAndEquipGun(Bot& bot, int gunID);
// The same for clothes, each worn in its place.
void BuyAndWear(Bot& bot, const std::vector<int>& clothesIDs);

// Opens the shop's supplies and taps Buy on the pistol's rounds, then on the small and the big
// vials, while each is short of its most and the gold left would still pay for `reserve` more.
void TopUpSupplies(Bot& bot, int reserve = 0);

}  // namespace dw::test
