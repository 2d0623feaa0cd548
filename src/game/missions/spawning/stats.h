// Copies the rows of the creature tables into bodies, after InitPlayer.
#pragma once

#include "game/data/creatures.h"

namespace dw {

class Player;

// What every row has: who it is, its blood, its loot and its pace.
void ApplyBasicStats(Player& body, const CreatureOriData& row, ScenePosType post);
// Nobody but the user sprints.
void ApplySpeeds(Player& body, const CreatureOriData& row);

// The basics, and how it fights.
void ApplyStats(Player& body, const GunmanOriData& row, ScenePosType post);
void ApplyStats(Player& body, const MeleeOriData& row, ScenePosType post);
void ApplyStats(Player& body, const EnemyZombiesOriData& row, ScenePosType post);
void ApplyStats(Player& body, const AnimalOriData& row, ScenePosType post);

}  // namespace dw
