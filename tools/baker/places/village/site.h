// Where the parts of the village lie. North is +z. The main street runs south from the gate to the
// square and the chapel, and from there the canyon road leaves through the cliffs in the west.
#pragma once

#include "baker/places/markers.h"

namespace dw::baker::village {

inline const Path kMainStreet{{0, 22}, {0, -8}, {1.5f, -30}, {5.3f, -50}, {9.5f, -64}};
inline const Path kNorthRoad{{0, 14}, {0, 40}, {-2, 70}, {1, 100}, {8, 130}};
inline const Path kCanyonRoad{{8, -72},   {-10, -72}, {-35, -74},
                              {-58, -83}, {-78, -90}, {-100, -84}};
// The forecourt of the smithy and the stable.
inline const Path kStableYard{{-2, -80}, {-16, -80}, {-29, -80.5f}};
inline const Path kCampTrail{{-44, 60}, {-30, 54}, {-14, 48}, {0, 36}};
inline const Path kRuinTrail{{2, 1}, {18, -1}, {36, 5}, {50, 3}, {56, -12}};
// Round the back of the town, across the square and home through the desert.
inline const Path kRaceCourse{{-7, 11},  {-20, 4},  {-26, -20}, {-26, -48}, {-22, -66}, {-6, -73},
                              {12, -79}, {30, -81}, {55, -73},  {74, -48},  {78, -15},  {67, 18},
                              {48, 48},  {24, 60},  {5, 48},    {0, 30},    {0, 12}};

constexpr Vec2 kGate{0, 20}, kSquare{11, -72}, kDuelGround{36, -66};
// The race's post, inside the gate to its west, and the signpost to the course beside it.
constexpr Vec2 kRacePost{-8.5f, 16}, kRaceSignpost{-11, 16.5f};
constexpr Vec2 kRangeStand{-37, -28}, kRuin{58, -20}, kCamp{-46, 60};
constexpr float kRailwayZ = 92;
constexpr Rgb kLeaves = Hex(0x6c8545);

// Where a building stands: the middle of its facade, which faces away from `yaw`.
struct Lot {
  Vec2 position;
  float yaw;

  // `out` is in metres before the facade, and `right` as seen by someone who faces it.
  Vec2 Before(float out, float right = 0) const {
    return position - Heading(yaw) * out + Heading(yaw + 90) * right;
  }
  markers::Stance FacingOut(float out, float right = 0) const {
    return {Before(out, right), yaw + 180};
  }
  markers::Stance FacingIn(float out, float right = 0) const { return {Before(out, right), yaw}; }
};

// How thickly things grow, from 0 to 1.
float Growth(Vec2 p);

void ShapeLand(Layout& layout);
void BuildTown(Layout& layout);
void BuildOutskirts(Layout& layout);
// Last, since it grows around everything else.
void SowDesert(Layout& layout);

}  // namespace dw::baker::village
