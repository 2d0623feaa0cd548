// What the loggers, the miners and the trapper have built.
#pragma once

#include "baker/scenery/piece.h"

namespace dw::baker::forest {

// An open shed of 11 x 6 m about the origin, with its water wheel behind it.
Piece Sawmill();
// About the origin.
Piece LogCabin(Vec2 size, int seed);
// These lie along X. Two rows hide a crouching gunman, and four a standing one.
Piece LogPile(int rows, int seed);
Piece PlankStack(int seed);
Piece Sawbuck();
Piece ChoppingBlock();
Piece CookingFire();
Piece PeltFrame(Rgb fur);
// A stockade of stakes, open to the front.
Piece Pen();
// Spans along Z, from y = 0 at both ends.
Piece LogBridge(float length);
Piece LookoutTower();
// The tunnel runs back from z = 0, and its rails come forward.
Piece MineMouth();
Piece OreCart();
// A cave among boulders, with bones before it.
Piece BearDen();

}  // namespace dw::baker::forest
