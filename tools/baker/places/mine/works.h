// What miners build and leave behind, and what they dig for.
#pragma once

#include <string_view>

#include "baker/scenery/piece.h"

namespace dw::baker::mine {

constexpr Rgb kStone = Hex(0x5e5652), kTurquoise = Hex(0x3fe0d0), kGold = Hex(0xffc63c);
constexpr float kSetHalfWidth = 3.25f, kSetHeadroom = 4.85f;

// Hangs from the origin.
Piece HangingLantern(float range = 9, float chain = .05f);
Piece LanternPost();
// Two posts and a cap across a tunnel that runs along Z.
Piece TimberSet(int seed);
// A wall across a tunnel, whose gate shows the forest in daylight.
Piece Portal();
// Planks nailed across a tunnel, before a fall of rock.
Piece CaveIn(std::string_view warning);

// These are built where their points are, which are about a metre apart.
Piece Track(const std::vector<Vec3>& line);
// A deck on braced bents that reach `drop` down. A wide one is railed, and can be ridden over.
Piece Trestle(const std::vector<Vec3>& line, float width, float drop);

// Cover for a crouching gunman. A cart runs along Z.
Piece Cart(int seed);
Piece PowderStore(int seed);
Piece PropStack(int seed);
Piece OreHeap(int seed);

Piece Tools();
Piece Bedroll();
// A hoist, 10 m tall.
Piece Headframe();
Piece OreBin();
// A working platform with a ladder and a lantern, 4 m wide, to stand against a face.
Piece Scaffold(int seed);

// These grow along +Y, about `size` long. Shots pass through crystals, but the camera does not.
Piece Crystals(float size, int seed);
Piece Dripstone(float size, int seed);
// A lump of rock studded with nuggets.
Piece GoldLump(int seed);

}  // namespace dw::baker::mine
