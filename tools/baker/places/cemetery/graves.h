// What marks the dead, and what keeps them company.
#pragma once

#include "baker/scenery/piece.h"

namespace dw::baker::cemetery {

// Stained by damp from the ground up, and patched with lichen.
Shape Weathered(const Shape& shape);
// About the origin.
Shape Cross(float height, float thickness, Rgb colour);
// A soft ball of light about the origin.
Piece Halo(float radius, Rgb colour);

// A marker of some kind, with its plot before it.
Piece Grave(int seed);
Piece WoodenCross(int seed);
Piece Obelisk(int seed);
// Lies along X: cover for a crouching gunman.
Piece TableTomb(int seed);
// These lie along Z.
Piece OpenGrave(int seed);
Piece Coffin(bool open);
// A hooded, winged figure on a plinth.
Piece Mourner();
Piece Candles();
Piece Bones(int seed);
Piece Crow();
Piece Wisp();
// Bare, twisted and some 7 m tall, with a crow or two.
Piece GnarledTree(int seed);
Piece HangingTree();
Piece Bramble(int seed);

}  // namespace dw::baker::cemetery
