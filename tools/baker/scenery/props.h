// Things that people leave about.
#pragma once

#include "baker/scenery/piece.h"

namespace dw::baker::props {

// Cover for a crouching gunman, about 1 m high.
Piece Barrel();
Piece Crate(float size);
Piece HayBale();
Piece Woodpile(int seed);
// A few barrels, crates and sacks together, some 2.5 m wide.
Piece Stores(int seed);

Piece Sack(int seed);
Piece Bench();
Piece HitchingRail();
Piece Trough();
Piece CattleSkull();
// Hangs from y = 0.6. A lit one glows and is a lamp.
Piece Lantern(bool lit = false);
Piece LampPost(bool lit = false);
Piece Campfire();
Piece Tent(Rgb canvas = palette::kCream);
// Centred on its hub, with its axle along X.
Piece Wheel(float radius);
// These head along +Z.
Piece Wagon(bool covered = true, Rgb paint = palette::kTeal);
Piece WreckedWagon();
Piece WaterTower();
Piece Windmill();
Piece Well();
Piece TelegraphPole();

// These are built where their ends are.
Piece Wire(Vec3 from, Vec3 to);
Piece Bunting(Vec3 from, Vec3 to);
// A post at each foot, with rails between; see Layout::Along.
Piece Fence(const std::vector<Vec3>& feet);
Piece Railing(Vec3 from, Vec3 to, Rgb colour);

}  // namespace dw::baker::props
