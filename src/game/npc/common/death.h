// What the deaths of all kinds have in common. A kind's Die state starts its clip and calls
// BeginDeath; when the timer is due it calls DropLoot, CountKill and Retire.
#pragma once

#include "engine/scene/node.h"
#include "game/characters/logic/player_base.h"

namespace dw {

// A rider who dies or is retired calls this, so that his horse stops passing its hits on to him.
void ReleaseHorse(const PlayerBase& rider);

// With a last cry, the character stops being a target, an obstacle and a dot on the map. Its first
// timer runs for that share of the clip.
void BeginDeath(PlayerBase& logic, AnimationType fall, float shareOfFall);

// What the character leaves. It is rolled once, so a mission that asks at the kill waits for the
// very goods that are dropped later.
std::optional<Loot> LootOf(PlayerBase& logic);
// Lays that where the body is. Null for no drop.
Node* DropLoot(PlayerBase& logic);

// For the achievements.
void CountKill(const PlayerBase& logic);
// Takes the blood bar away, and hands the body to the pool.
void Retire(PlayerBase& logic);

// The tutorial follows its gunman's end. Once it has been played this does nothing.
void TellTutorial(const PlayerBase& logic, FSMMessageType message, std::any extraInfo = {});

}  // namespace dw
