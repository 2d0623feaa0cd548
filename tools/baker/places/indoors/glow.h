// Light that hangs in the air of dim places. All of it is for Piece::glow.
#pragma once

#include "baker/scenery/piece.h"

namespace dw::baker::glow {

constexpr Rgb kLamplight = Hex(0xff9a3c), kDaylight = Hex(0xffe2b0);

// A soft ball of light about the origin.
Shape Halo(float radius, Rgb colour);
// A soft round patch that faces up.
Shape Pool(float radius, Rgb colour);
// A sheet of light that enters between two points, and dies away as it travels along `ray`.
Shape Shaft(Vec3 left, Vec3 right, Vec3 ray, Rgb colour);

}  // namespace dw::baker::glow
