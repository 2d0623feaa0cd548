// Where the parts of the cemetery lie. North is +z. A lane from the south leads through the lych
// gate to the mourner's statue, where the ways part: east to the keeper's house, west to the
// hanging tree, and on past the crypts and up the hill to the chapel.
#pragma once

#include "baker/places/markers.h"

namespace dw::baker::cemetery {

inline const Path kAvenue{{-14, -80}, {-3, -62}, {0, -46}, {0, -30}, {0, -14}};
inline const Path kChapelWalk{{0, -12}, {4, -2}, {8, 8}, {7, 18}, {4, 29}};
inline const Path kKeepersWalk{{0, -12}, {10, -10}, {20, -4}, {27, 2}, {33, 3}};
inline const Path kGallowsWalk{{0, -12}, {-10, -13}, {-20, -9}, {-30, -11}};
inline const Path kCryptWalk{{6, 2}, {-2, 2}, {-10, 2}, {-19, 0}, {-22, -9}};

// From the gate's west post round to its east post.
inline const Outline kRailings = {{-3, -30}, {-24, -32}, {-44, -24}, {-48, 4}, {-48, 36},
                                  {-34, 48}, {-8, 52},   {20, 50},   {42, 32}, {48, 4},
                                  {44, -26}, {24, -34},  {3, -30}};
// And on round the lane.
inline const Outline kLaneWall = {{11, -31.5f}, {11, -42},  {4, -52},
                                  {-5, -52},    {-10, -42}, {-10, -30.7f}};

constexpr Vec2 kArrival{0, -42}, kGate{0, -30}, kCrossing{0, -11}, kChapel{4, 37};
constexpr Vec2 kHouse{37, 4}, kHouseYard{25, 1}, kHangingTree{-35, -11}, kLair{-37, 34};
constexpr Vec2 kMire{29, -22}, kCrypts{-10, 9}, kDiggings{-15, -22};
constexpr float kHilltop = 6.5f, kMireLevel = -.55f;

constexpr Rgb kStone = Hex(0x9a9fa2), kDarkStone = Hex(0x686e76), kLichen = Hex(0x66785a);
constexpr Rgb kEarth = Hex(0x4c4038), kDeadWood = Hex(0x4a433f), kWrought = Hex(0x25272c);
constexpr Rgb kBone = Hex(0xdcd8c4), kSickly = Hex(0x9cf08c);

// Metres from the mire's edge; negative in it.
float FromMire(Vec2 p);
// Negative on a path.
float FromPaths(const Layout& layout, Vec2 p);

void ShapeLand(Layout& layout);
void BuildGrounds(Layout& layout);
// These come last, since they fill what room is left.
void BuryTheDead(Layout& layout);
void Overgrow(Layout& layout);

}  // namespace dw::baker::cemetery
