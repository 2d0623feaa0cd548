// Rocks and plants. A seed picks one of countless individuals.
#pragma once

#include "baker/scenery/piece.h"

namespace dw::baker {

namespace plants {
Piece Cactus(int seed);
Piece PricklyPear(int seed);
Piece Agave(int seed);
Piece GrassTuft(int seed, Rgb tip = palette::kStraw);
Piece Shrub(int seed, Rgb leaf = palette::kSage);
Piece DeadTree(int seed, Rgb bark = palette::kGreyWood * .7f);
// A broad-leaved tree, some 8 m tall.
Piece Cottonwood(int seed, Rgb leaf = Hex(0x7f9a45));
}  // namespace plants

namespace rocks {

struct Strata {
  Rgb main = palette::kRock, pale = palette::kRockPale, dark = palette::kRockDark;
  Rgb foot = palette::kSand;  // the ground that the scree runs out into
};

// `size` is about its radius, and about its height. Below 0.2 it is a pebble, and one that rises
// no higher than a step out of the ground is stepped over.
Piece Boulder(float size, int seed, Rgb colour = Hex(0xa67c5a));
// A heap of boulders about `size` in radius.
Piece Outcrop(float size, int seed, Rgb colour = Hex(0xb0704a));
// A table mountain or, when narrow, a spire. Its scree reaches 0.9 x `height` beyond `radius`.
Piece Mesa(Vec2 radius, float height, int seed, const Strata& strata = {});
// A layered rock face along a line of feet in world space, 3 to 5 m apart. It looks to the right of
// the line, and its top runs `depth` back to the left. `height` is asked at each foot.
Piece Cliff(const std::vector<Vec3>& feet, const std::function<float(Vec2)>& height, float depth,
            int seed, const Strata& strata = {});

}  // namespace rocks

// A ring of low faceted hills about the origin, which hides the ruler-straight horizon.
Piece DistantHills(float radius, float height, Rgb colour);
// A ring of flat-bottomed clouds about the origin, coloured by this sky.
Piece Clouds(const Atmosphere& atmosphere, int count = 30, Rgb lit = palette::kCloudLit,
             Rgb shade = palette::kCloudShade);

}  // namespace dw::baker
