#pragma once

#include "game/core/item_kinds.h"

namespace dw {

// What a continue costs when none is free.
constexpr int kContinuePrice = 5;

// Of those that the player's bonuses give him each day. The first call of a device day starts the
// count afresh.
int FreeContinuesLeftToday();

// False, with nothing paid, when the purse is short. A price of 0 is always paid.
bool PayForContinue(PriceType currency, int price);

}  // namespace dw
