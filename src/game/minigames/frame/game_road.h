// The steps that every mini-game takes alike on its way from the post to the payout, and back to
// free play. The game states and pages call them at their own moments.
#pragma once

#include "game/core/item_kinds.h"
#include "game/core/mission_kinds.h"
#include "game/core/windows.h"
#include "game/overlay/common/top_bar.h"
#include "game/overlay/ui_window.h"

namespace dw {

// After the black flash that opens a game: the people, the portals and the mini-game markers go,
// and the mission markers too unless the game keeps them; then the player's state sets him up.
void OpenMiniGameStage(bool hideMissionMarkers);
// Behind the flash that closes a game: its window goes, the HUD, the people and the markers come
// back, the player's state is told that the game is over, and the game flow returns to free play.
void LeaveMiniGame(MiniGameType game, bool showMissionMarkers);

// Takes a bet from the purse. A short purse pays nothing, and opens the store on that currency for
// `caller`.
bool PayBet(PriceType currency, int bet, UIWindows caller);
void OpenStore(PriceType currency, UIWindows caller);
// The top bar's gold and gem "+" over a game's window open the store on that currency for `caller`.
void OpenStoreFromTopBar(UICommonButtons button, UIWindows caller);
// A game's window takes or refuses clicks together with all its pages.
void SetPagesEnabled(std::initializer_list<UIBase*> pages, bool enabled);

// Pays winnings in the bet's currency: gold is first raised by the player's gold bonus, truncated.
// Returns what was paid.
int PayWinnings(PriceType currency, int winNumber);
// The sprite of a price's coin or gem.
std::string_view CurrencySprite(PriceType currency);

}  // namespace dw
