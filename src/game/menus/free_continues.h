#pragma once

namespace dw {

// What a continue costs when none is free.
constexpr int kContinuePrice = 5;

// Of those that the player's bonuses give him each day. The first call of a device day starts the
// count afresh.
int FreeContinuesLeftToday();

}  // namespace dw
