// Where the parts of the canyon lie. North is +z. Four roads meet in a basin: from the town in the
// east under the arch, from the jail in the north, from the forest in the west past the outlaws'
// camp, and from the cemetery in the south across the dry river. Gorges join them in a ring, which
// is the race course.
#pragma once

#include "baker/places/badlands/strata.h"
#include "baker/places/markers.h"

namespace dw::baker::canyon {

inline const Path kTownRoad{{135, 30}, {112, 24}, {92, 18}, {68, 11}, {44, 6}, {20, 1}, {0, 0}};
inline const Path kJailRoad{{0, 0}, {7, 22}, {11, 46}, {14, 66}, {19, 86}, {20, 125}};
inline const Path kForestRoad{{0, 0}, {-22, 3}, {-44, 8}, {-66, 11}, {-86, 16}, {-130, 24}};
inline const Path kCemeteryRoad{{0, 0}, {-3, -22}, {-5, -46}, {-10, -70}, {-15, -92}, {-14, -135}};
inline const Path kRiver{{-68, 2},  {-76, -20}, {-64, -48}, {-34, -58}, {-2, -50},
                         {34, -64}, {70, -54},  {84, -22},  {74, 2}};
inline const Path kNorthGorge{{11, 48}, {2, 68}, {-22, 75}, {-48, 64}, {-56, 40}, {-60, 14}};
inline const Path kRaceCourse{{4, 13},   {10, 40},   {3, 66},    {-22, 75},  {-48, 64}, {-56, 40},
                              {-63, 12}, {-75, -20}, {-64, -48}, {-34, -58}, {-2, -50}, {34, -64},
                              {70, -54}, {84, -22},  {70, 6},    {44, 6},    {20, 1},   {0, 0}};

constexpr Rect kFloor{{-96, -104}, {104, 90}};
constexpr Vec2 kMouth{66, 12}, kCrossroads{0, 0}, kCamp{-44, 19}, kFord{-5, -47};
constexpr Vec2 kArch{44, 6}, kDuelGround{17, -13};
// The cave of the cliff dwellings, which opens towards the crossroads.
constexpr Vec2 kAlcove{-15, 32};
constexpr float kAlcoveYaw = -22, kAlcoveFloor = 7.6f;
// The top of the great cliff, where the bridges land.
constexpr float kBench = 19.6f;
constexpr float kTrestleX = 40;

const badlands::Beds& RedBeds();
// Metres from the foot of the nearest wall; negative in the rock.
float Room(Vec2 p);
// From 0 to 1: how near the cool air of the forest is, and the blight of the cemetery.
float Greenness(Vec2 p);
float Blight(Vec2 p);
// How thickly things grow, from 0 to 1.
float Growth(Vec2 p);

void ShapeLand(Layout& layout);
void BuildLandmarks(Layout& layout);
// Last, since it grows around everything else.
void SowFloor(Layout& layout);

}  // namespace dw::baker::canyon
