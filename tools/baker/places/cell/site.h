// Where the parts of the jail lie. North is +z. The road comes out of the canyon in the south, past
// the stable and through the gatehouse into the yard. One breach in the walls leads west to the
// quarry, and another east to the salt flat.
#pragma once

#include "baker/places/markers.h"

namespace dw::baker::cell {

inline const Path kRoadIn{{-10, -95}, {-1, -68}, {3, -46}, {1, -28}, {0, -13}};
inline const Path kQuarryTrack{{-12, 4}, {-24, 3}, {-34, 8}, {-40, 22}};
inline const Path kStableTrack{{1, -22}, {-8, -22}, {-18, -25}};
inline const Path kSaltTrack{{2, -32}, {18, -28}, {38, -26}, {60, -34}, {100, -36}};

constexpr Rect kWalls{{-23, -14}, {23, 33}}, kFloor{{-56, -56}, {48, 48}};
constexpr Vec2 kYard{0, 9}, kStable{-21, -30}, kQuarry{-39, 14};
constexpr Rgb kLimestone = Hex(0xd6c6a6);

// Metres from the foot of the nearest rock face; negative in the rock.
float Room(Vec2 p);
// From 0 to 1.
float Saltiness(Vec2 p);

void ShapeLand(Layout& layout);
void BuildJail(Layout& layout);
// Last, since it grows around everything else.
void SowWeeds(Layout& layout);

}  // namespace dw::baker::cell
