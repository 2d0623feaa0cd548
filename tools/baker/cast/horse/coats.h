// The horses' coats. The hide, the face and the blanket are painted, each in its own part of one
// picture; hair and tack are dyed.
#pragma once

#include "baker/rig/coat.h"

namespace dw::baker::horse {

constexpr Rgb kHair = Dye(0), kHairTips = Dye(1), kHoof = Dye(2), kSaddle = Dye(3);
constexpr Rgb kStraps = Dye(4), kFittings = Dye(5), kBedroll = Dye(6);

// The hide is painted from the side, on the horse as it is drawn.
Vec2 HideUv(Vec3 position);
// `along` runs from the poll to the lips, and `round` from the middle of the face to under the jaw.
Vec2 FaceUv(float along, float round);
// `along` runs from back to front, and `down` from the spine to the hem.
Vec2 BlanketUv(float along, float down);

// "Materials/Horse/horse_01" to "horse_06".
Files Coats();

}  // namespace dw::baker::horse
