// What stands and hangs in the saloon. A wall piece has its back in z = 0.
#pragma once

#include <string_view>

#include "baker/scenery/piece.h"

namespace dw::baker::bar {

constexpr float kTableHeight = .78f;

Shape Bottle(int seed);
Shape Tumbler();
Shape BeerMug();
Shape Spittoon();

// One who sits on it looks along +Z.
Piece Chair();
Piece Stool();
// Round, and laid with a lamp and drinks.
Piece Table(int seed);
Piece Piano();
Piece Stove(float pipeHeight);
Piece HatStand();
Piece PottedPalm();
Piece Sofa();
Piece Rug(Vec2 size, Rgb field, Rgb border);

// Hangs at the origin from a chain of this length.
Piece Chandelier(float chain);
Piece ShadedLamp(float chain);

// Wall pieces, centred on the origin.
Piece Sconce();
Shape Frame(Vec2 size, float width, Rgb colour);
Piece Landscape(Vec2 size, int seed);
Piece Longhorns();
Piece WallClock();
Piece Notice(std::string_view words, Vec2 size);

// Gathered cloth that faces -Z and hangs from y = 0, between x = 0 and `width`, which may be
// negative. `tie` in [0, 1] draws it back toward x = 0.
Shape Drape(float width, float drop, float tie, Rgb colour);

}  // namespace dw::baker::bar
