// The models and weapons of everybody but the user. Each sort is awaited first, and can then be
// taken any number of times without a wait.
#pragma once

#include "engine/scene/node.h"
#include "game/core/character_kinds.h"

namespace dw {

class Player;

// Lasts at least a frame even for a model that is loaded: whoever starts a spawn has finished its
// own work before the body exists, and a wave is spread over many frames.
Routine GenerateModel(AnimalType kind);
Node& NewModel(AnimalType kind);
// A retired body of that model if the pool has one.
Node& TakeModel(AnimalType kind);

// In all four, an id below 0 is no weapon.
Routine GenerateGun(int gunID);
Routine GenerateKnife(int knifeID);
void GiveGun(Player& body, int gunID);      // holstered
void GiveKnife(Player& body, int knifeID);  // in the right hand

}  // namespace dw
