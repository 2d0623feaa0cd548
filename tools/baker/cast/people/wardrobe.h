// The recipes of the people, and the colours that they share.
#pragma once

#include "baker/cast/people/clothes.h"
#include "baker/cast/people/hats.h"
#include "baker/cast/people/head.h"
#include "baker/kit/palette.h"

namespace dw::baker::people {

// As constexpr values at namespace scope, these give each source file that includes the header its
// own copy, so the definitions don't clash at link time. A changed colour reaches a source file
// only when that file is compiled again.
constexpr Rgb kFair = Hex(0xe8b592), kRuddy = Hex(0xdc9878), kOlive = Hex(0xbd8558),
              kBrownSkin = Hex(0x8f5c3c);
constexpr Rgb kBlackHair = Hex(0x241d1c), kBrownHair = Hex(0x432a1c), kGinger = Hex(0xb4592a);
constexpr Rgb kBlond = Hex(0xdcb45e), kGreyHair = Hex(0x8d8781), kWhiteHair = Hex(0xdedad2);
constexpr Rgb kBlueEyes = Hex(0x4f86b0), kGreenEyes = Hex(0x55864e);
constexpr Rgb kLinen = Hex(0xe9e0cb), kCharcoal = Hex(0x3f3e46), kBlack = Hex(0x2a272c);
constexpr Rgb kBootBrown = Hex(0x553422), kTan = Hex(0x9a6a3c), kSilver = Hex(0xd3d8e0),
              kGold = Hex(0xf0c24a);

Files Cowboys();
Files Townsmen();
Files Ladies();

}  // namespace dw::baker::people
