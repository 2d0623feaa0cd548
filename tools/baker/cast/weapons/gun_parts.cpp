/*
 * Adds the common parts to the workbench that a gun's recipe passes in. Points of a drawing are
 * (forward, up), but the axis of a barrel is (right, up).
 */
#include "baker/cast/weapons/gun_parts.h"

namespace dw::baker::weapons {

void Barrel(Workbench& gun, Muzzle muzzle, float breech, Vec2 radii, const Material& material,
            int sides, float right) {
  const Vec2 axis(right, muzzle.height);
  // The last 2 units lose 1 of radius, which bevels the rim: on the coach gun 12.5 at 580.6
  // becomes 11.5 at 582.6.
  gun.Rod(axis, {{breech, radii.x}, {muzzle.forward - 2, radii.y}, {muzzle.forward, radii.y - 1}},
          material, sides);
  gun.Bore(axis, muzzle.forward, radii.y * .66f);
}

void FrontSight(Workbench& gun, Muzzle muzzle, float barrelRadius, const Material& material) {
  if (!gun.detail.near) return;
  // The foot lies 2 below the top of the barrel, so no gap shows under the blade.
  const Drawing blade = {{-19, -2}, {-4, -2}, {-5, 5}, {-9, 8}, {-14, 7}};
  gun.Plate(Moved(blade, {muzzle.forward, muzzle.height + barrelRadius}), 2.5f, material);
}

void Hammer(Workbench& gun, Vec2 pivot, const Material& material, float right) {
  const Drawing outline = {{-7, -6},  {9, -6},   {11, 14},  {3, 19}, {-6, 20},
                           {-15, 28}, {-19, 25}, {-11, 15}, {-5, 10}};
  gun.Trim(Extrude(Moved(outline, pivot), 6, Rgb(1)).Turned({0, -90, 0}).At(kX * right), material);
}

void Trigger(Workbench& gun, Vec2 top, const Material& material) {
  gun.Strap(Moved({{-3, 2}, {-5, -9}, {1, -18}}, top), 5, 3.5f, material);
}

void GuardedTrigger(Workbench& gun, Vec2 top, const Material& guard, float length) {
  Trigger(gun, top, kGreySteel);
  // The arc leaves out the quarter that faces up. Its ends rise 15 * sin 45 = 10.6 from a centre 9
  // below top, so they reach 1.6 into the frame.
  gun.Strap(Arc(top + Vec2(2, -9), {length / 2, 15}, 135, 405, 7), 9, 3, guard);
}

void Thong(Workbench& gun, Vec2 from, Vec2 to, const Material& bead) {
  gun.Strap({from, to}, 2.5f, 2.5f, kRawhide);
  gun.Trim(Ellipsoid(Vec3(6), 5, Rgb(1)).At({0, to.y, to.x}).Smoothed(), bead);
}

}  // namespace dw::baker::weapons
