// The five mini-games: frame/ is the road that they share, from the post to the payout, and each
// other folder is one game, with its rules, stage, states and window.
#pragma once

namespace dw {

void RegisterMiniGameComponents();
// The hub as the lower folders reach it, and the games' states in their machines.
void ProvideMiniGames();

}  // namespace dw
