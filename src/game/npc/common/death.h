// What the deaths of all kinds have in common.
#pragma once

#include "engine/scene/node.h"
#include "game/characters/logic/player_base.h"

namespace dw {

// A rider who dies or is retired calls this, so that his horse stops passing its hits on to him.
void ReleaseHorse(const PlayerBase& rider);

// Rolls the character's loot, if it has any, and lays it where the body is. Null for no drop.
Node* DropLoot(const PlayerBase& logic);

}  // namespace dw
