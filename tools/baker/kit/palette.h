/*
 * Holds the colours that modelling recipes share, as compile-time constants in display space. Hex
 * cuts each 0xRRGGBB value into three fractions of 1, so kHorizon, 0xffd6a4, becomes about (1,
 * .839, .643). Recipes can tint these by plain arithmetic, as PlankWall does when it mixes
 * kGreyWood into its paint.
 */
#pragma once

#include "baker/kit/geometry.h"

namespace dw::baker {

namespace palette {
constexpr Rgb kZenith = Hex(0x3a6cb0), kSky = Hex(0x86b2d4), kHorizon = Hex(0xffd6a4);
constexpr Rgb kSunCore = Hex(0xfff6d2), kSunGlow = Hex(0xffcf94), kHaze = Hex(0xcdb0ae);
constexpr Rgb kCloudLit = Hex(0xffeccb), kCloudShade = Hex(0xc9a9b6);
constexpr Rgb kSand = Hex(0xcd9d68), kRoad = Hex(0xd8b280), kRut = Hex(0xa87a52);
constexpr Rgb kRock = Hex(0xa84e2c), kRockPale = Hex(0xc67c48), kRockDark = Hex(0x843a28);
constexpr Rgb kCactus = Hex(0x5c8348), kSage = Hex(0x8b9663), kStraw = Hex(0xd3b45e);
constexpr Rgb kTimber = Hex(0x96704d), kDarkWood = Hex(0x573b2b), kGreyWood = Hex(0x9d8a74);
constexpr Rgb kRed = Hex(0x963d31), kTeal = Hex(0x4b8583), kOchre = Hex(0xcf9c45);
constexpr Rgb kCream = Hex(0xd5c8ac), kBlue = Hex(0x5a7896), kGreen = Hex(0x3e5c47);
constexpr Rgb kLeather = Hex(0x74452a), kDarkLeather = Hex(0x3d281e), kInk = Hex(0x27201f);
constexpr Rgb kSkin = Hex(0xd2976e), kDenim = Hex(0x415a7c), kScarlet = Hex(0xc2352b);
constexpr Rgb kIron = Hex(0x494850), kSteel = Hex(0xa5abb5), kBrass = Hex(0xdfb24c);
}  // namespace palette

}  // namespace dw::baker
