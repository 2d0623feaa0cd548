// What is built only in the village.
#pragma once

#include "baker/scenery/piece.h"

namespace dw::baker::village {

// Spans the road along X.
Piece TownGate(float width);
Piece RanchGate(float width);
Piece Barn();
// An open forge, with the anvil 1.5 m before its front.
Piece Smithy();
// Roofless and breached, 11 x 8 m about the origin, with its door to the front.
Piece BrokenHouse();
Piece Gallows();
Piece Coffin();
Piece Grave(int seed);
Piece NoticeBoard();
Piece WashingLine(int seed);
// A hoarding: a framed square of three painted lines on two legs, its face kBillHeight up.
constexpr float kBillSide = 3, kBillHeight = 2.9f;
Piece Bill(const std::array<std::string_view, 3>& lines, Rgb paper, Rgb ink);
// The firing line lies along X, and the field to -Z.
Piece FiringLine();
Piece BullsEye(float height);
Piece RaceBarrier();
// These lie along X.
Piece Railway(float length);
Piece FreightTrain();

}  // namespace dw::baker::village
