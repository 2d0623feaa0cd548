// What is built or grows only in the canyon.
#pragma once

#include <string_view>

#include "baker/scenery/piece.h"

namespace dw::baker::canyon {

// A railway bridge along X with its rails at `height`. The middle span is left open to ride under.
Piece Trestle(float length, float height);
// Built where its ends are.
Piece RopeBridge(Vec3 from, Vec3 to);
// A village of some 22 x 8 m.
Piece CliffDwellings();
// Two posts and a hanging board over a road that runs along Z.
Piece Gateway(std::string_view words, float width, Rgb timber, Rgb board, Rgb letters);
// Sharpened stakes along X, breast high in the middle.
Piece Palisade(float length, int seed);
Piece Lookout();
// On its side, with its wheels to the front.
Piece OverturnedCoach();
// A leaning stone with a hunt pecked into it.
Piece PaintedSlab(int seed);
// Only ever seen from below and afar.
Piece Juniper(int seed);
Piece Pine(int seed);
Piece Driftwood(int seed);

}  // namespace dw::baker::canyon
