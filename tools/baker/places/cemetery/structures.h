// What is built only in the cemetery.
#pragma once

#include "baker/scenery/piece.h"

namespace dw::baker::cemetery {

// Spans the road along X, 6 m wide.
Piece LychGate();
// These are built where their feet are; see Layout::Along.
Piece IronFence(const std::vector<Vec3>& feet);
Piece DryStoneWall(const std::vector<Vec3>& feet);
// The door is at z = 0. Something has left a haunted one open.
Piece Crypt(std::string_view family, Vec2 size, bool haunted);
// Roofless, 9 x 14 m about the origin, with its altar at the back.
constexpr Vec3 kAltarTop{0, 1.1f, 4.8f};
Piece RuinedChapel();
// The porch stands before z = 0.
Piece KeepersHouse();
// Heads along +Z.
Piece Hearse();
// Hangs from y = 0.6.
Piece GlowingLantern();
Piece LanternPost();

}  // namespace dw::baker::cemetery
