// The parts that guns of different makes have in common.
#pragma once

#include "baker/cast/weapons/workbench.h"

namespace dw::baker::weapons {

// The end of the barrel, where the game shows the flash.
struct Muzzle {
  float height, forward;
};

// From `breech` to the muzzle, tapering between two radii, and `right` of the middle.
void Barrel(Workbench& gun, Muzzle muzzle, float breech, Vec2 radii, const Material& material,
            int sides = 10, float right = 0);
void FrontSight(Workbench& gun, Muzzle muzzle, float barrelRadius, const Material& material);
void Hammer(Workbench& gun, Vec2 pivot, const Material& material, float right = 0);
// These hang from `top`, on the underside of the frame.
void Trigger(Workbench& gun, Vec2 top, const Material& material);
void GuardedTrigger(Workbench& gun, Vec2 top, const Material& guard, float length = 36);
// A feather, a claw or a tassel hangs from its end.
void Thong(Workbench& gun, Vec2 from, Vec2 to, const Material& bead);

}  // namespace dw::baker::weapons
