// Mud-brick building, and the rough timber that goes with it.
#pragma once

#include "baker/places/path.h"
#include "baker/scenery/piece.h"

namespace dw::baker::badlands {

constexpr Rgb kPole = Hex(0x7d6650);

// The top dips to `height` at `at` metres along, and is whole again `reach` metres to each side.
struct Breach {
  float at, reach, height;
};

struct AdobeWall {
  float height = 3, thickness = .5f;
  Rgb plaster = Hex(0xdcc7a2), brick = Hex(0xb07a55);
  float decay = .3f;  // from 0 to 1: how much of the plaster has fallen
  // Doors and windows, in metres along and up, each under a lintel. None may be above another.
  std::vector<Rect> openings;
  std::vector<Breach> breaches;

  Piece Between(Vec2 from, Vec2 to) const;
};

// Four walls about the origin under a flat roof with jutting beams. The openings and breaches are
// those of the front, measured from its -X end.
Piece AdobeHouse(Vec2 size, const AdobeWall& front);

Shape Ladder(Vec3 foot, Vec3 top);

}  // namespace dw::baker::badlands
