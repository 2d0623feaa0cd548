// The shop, as a player uses it between missions.
#pragma once

#include "play/bot/bot.h"

namespace dw::test {

// Opens the shop from the HUD, slides the weapon tab's cards along until the gun's card is in
// reach, buys it, puts it in his hand and goes back to play. `gun` is the id of its first level.
void BuyAndEquipGun(Bot& bot, int gun);

}  // namespace dw::test
