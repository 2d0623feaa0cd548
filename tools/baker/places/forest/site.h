// Where the parts of the forest lie. North is +z. The road climbs from the canyon in the south,
// passes the logging camp, fords the stream and ends at the mine, in the cliff that closes the
// valley. A footpath loops west through the glade and over the log bridge below the waterfall.
#pragma once

#include "baker/places/markers.h"

namespace dw::baker::forest {

inline const Path kRoad{{-16, -92}, {-2, -78}, {1, -60}, {-3, -40}, {-2, -22},
                        {2, -6},    {4, 8},    {10, 24}, {20, 38},  {22, 56}};
inline const Path kCampTrack{{-3, -34}, {4, -25}, {14, -19}, {26, -15}, {38, -17}};
inline const Path kLookoutTrail{{0, -49}, {10, -46}, {20, -48}, {30, -45}};
inline const Path kTrappersTrail{{-24, 16}, {-31, 23}, {-40, 29}};
inline const Path kFootpath{{-3, -30}, {-14, -22}, {-21, -6}, {-25, 12}, {-21, 25},
                            {-13, 31}, {-5, 37},   {7, 38},   {18, 35}};
inline const Path kStream{{-20, 57}, {-20, 46}, {-13, 31}, {-4, 20},  {8, 12},
                          {22, 7},   {38, 4},   {56, -4},  {72, -14}, {86, -12}};
inline const Path kEdge{{0, -68},  {-22, -62}, {-44, -48}, {-58, -24}, {-60, 8}, {-58, 34},
                        {-54, 54}, {-24, 64},  {24, 64},   {56, 54},   {62, 28}, {58, -2},
                        {54, -30}, {44, -54},  {22, -64},  {0, -68}};

constexpr Vec2 kArrival{.6f, -56}, kWayside{-10, -39}, kCamp{26, -15}, kGlade{-35, -12};
constexpr Vec2 kPool{-20, 49}, kBridge{-13, 31}, kMine{22, 55}, kDen{48, 36};
constexpr Vec2 kLookout{34, -45}, kTrapper{-44, 32}, kGiant{-11, 2};
constexpr float kWaterLevel = -.5f, kCliffHeight = 15, kCampLevel = .2f, kMineLevel = 1.6f;

// The z of the cliff's foot.
inline float CliffFoot(float x) { return 58 - .0035f * std::min(x * x, 4900.f); }
// Metres from the water's edge; negative in the stream.
float FromWater(Vec2 p);
// From 0 under the trees to 1 in a clearing.
float Openness(Vec2 p);

void ShapeLand(Layout& layout);
void Settle(Layout& layout);
// Last, since it grows around everything else.
void PlantWoods(Layout& layout);

}  // namespace dw::baker::forest
