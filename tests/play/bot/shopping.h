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

}  // namespace dw::test
