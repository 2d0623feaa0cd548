// What tells the five mini-games apart where they share a road: from the zone at the post to the
// payout. Each game keeps its rules, its states and its pages to itself.
#pragma once

#include <span>

#include "game/core/effects.h"
#include "game/core/message_types.h"
#include "game/core/mission_kinds.h"
#include "game/core/windows.h"
#include "game/core/zones.h"
#include "game/services/map_icons.h"

namespace dw {

struct MiniGameInfo {
  MiniGameType game;
  ColliderType zone;
  Effects marker;
  MiniMapHintsType icon;
  UI_Manage_Message show, hide;
  UIWindows window;     // the opener that names the game itself
  FSMMessageType left;  // what the player's state hears once the game is over
  void (*accept)();     // pays nothing: time runs again, and the game flow is told to begin
  void (*leave)();
};

// In the order in which their posts are marked.
std::span<const MiniGameInfo> AllMiniGames();
const MiniGameInfo& InfoOf(MiniGameType game);

}  // namespace dw
