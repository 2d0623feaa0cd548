/*
 * Builds boulders, heaps of them, mesas, cliffs and a ring of far hills as coloured meshes. The
 * larger forms hand Surface a function that turns u and v back into a column and a row; for mesas
 * and cliffs the row picks a Layer, whose height and spread are scaled by the whole height.
 * Irregularity comes from dice, hashes and noise fed by the arguments, so a new or reordered draw
 * reshapes existing rocks.
 */
#include "baker/scenery/nature.h"

namespace dw::baker {
namespace {

struct Layer {
  float height;  // a fraction of the whole
  float spread;  // outward, as a fraction of the height
  Rgb colour;    // from here up to the next layer
};

// Scree, two faces split by a ledge, and a cap.
std::vector<Layer> LayersOf(const rocks::Strata& strata) {
  const Rgb scree = mix(strata.main, strata.foot, .45f);
  return {{-.03f, .95f, mix(strata.main, strata.foot, .8f)},
          {.12f, .6f, scree},
          {.25f, .36f, strata.dark},
          {.3f, .35f, scree},
          {.44f, .13f, strata.main},
          {.58f, .11f, strata.pale},
          {.62f, .1f, strata.main},
          {.78f, .08f, strata.pale},
          {.8f, .04f, strata.dark * 1.15f},
          {.91f, .03f, strata.pale},
          {.95f, .04f, strata.main},
          {1, -.01f, scree}};
}

// A low ridge of six faces, since pebbles are strewn in their thousands.
Shape Pebble(int seed, Rgb colour) {
  Dice dice{seed};
  const auto corner = [&](float x, float y, float z) {
    return Vertex{Vec3{x + dice(-.3f, .3f), y, z + dice(-.3f, .3f)}, colour};
  };
  // Braces evaluate their items from left to right, so the dice are drawn in a fixed order. The
  // feet are sunk to -.1, and no face closes the underside.
  const Vertex feet[] = {corner(-1, -.1f, -.8f), corner(-1, -.1f, .8f), corner(1, -.1f, .8f),
                         corner(1, -.1f, -.8f)};
  const Vertex left = corner(-.55f, .42f, 0), right = corner(.55f, .5f, 0);
  Shape pebble;
  pebble.Triangle(feet[0], feet[1], left);
  pebble.Quad(feet[1], feet[2], right, left);
  pebble.Triangle(feet[2], feet[3], right);
  pebble.Quad(feet[3], feet[0], left, right);
  return pebble.Smoothed();
}

// Steeper than a mesa, since it is walked up to.
std::vector<Layer> CliffLayersOf(const rocks::Strata& strata) {
  const Rgb scree = mix(strata.main, strata.foot, .5f), main = mix(strata.main, scree, .25f);
  const Rgb pale = mix(strata.pale, main, .3f), dark = mix(strata.dark, main, .4f);
  return {{-.15f, .1f, scree}, {.12f, -.07f, main}, {.3f, -.085f, dark},  {.37f, -.08f, scree},
          {.4f, -.17f, main},  {.58f, -.18f, pale}, {.63f, -.175f, main}, {.76f, -.19f, scree},
          {.78f, -.27f, dark}, {.9f, -.28f, pale},  {.95f, -.265f, main}, {1, -.3f, scree}};
}

}  // namespace

Piece rocks::Boulder(float size, int seed, Rgb colour) {
  // The noise is read at a spot that depends on the seed, then the lump is moved back. Seeds 97
  // apart share a shape: 3 and 100 both shift it by 9.3.
  const Vec3 away(seed % 97 * 3.1f, 0, 0);
  colour = mix(colour, palette::kGreyWood, .2f + .2f * Hash(seed)) * (1 + .06f * Hash(seed, 1));
  if (size < .2f) return {Pebble(seed, colour).Scaled(Vec3(size))};
  const Shape lump = Ellipsoid({1, .75f, .85f}, 7, colour).At(kY * .25f);
  return Lump(lump.At(away).Displaced(.25f, 1.6f).At(-away).Scaled(Vec3(size)).Mottled(.04f));
}

Piece rocks::Outcrop(float size, int seed, Rgb colour) {
  Dice dice{seed};
  Piece heap = Boulder(size * .62f, seed, colour).Scaled({1, dice(1.1f, 1.7f), 1});
  for (int i = 1; i < 5; ++i) {
    // The parts shrink from .425 to .2 of the size, in steps of about 2.4 radians that keep
    // successive ones apart. At a size of .9 the last is .18, which Boulder makes a pebble.
    const float part = size * (.5f - .075f * i), angle = i * 2.4f + dice(-.4f, .4f);
    heap += Boulder(part, seed + i, colour)
                .Placed(Vec3(sin(angle), 0, cos(angle)) * (size * .52f + part * .4f), dice(0, 360));
  }
  return heap;
}

// Every layer shares one fluted outline.
Piece rocks::Mesa(Vec2 radius, float height, int seed, const Strata& strata) {
  std::vector<Layer> layers = LayersOf(strata);
  // Inset far beyond the mesa's width, this row is clamped to radius 0 below and closes the top.
  layers.push_back({1.02f, -99, layers.back().colour});
  const int sides = std::max(radius.x, radius.y) > height * .3f ? 36 : 20;
  const int rows = layers.size() - 1;
  const Shape mesa = Surface(sides, rows, [&](float u, float v) {
    // u = 1 wraps to column 0, so both edges of the seam get the same hashes and meet. The .01
    // keeps a product such as 4.9999 from being cut to row 4.
    const int column = std::lround(u * sides) % sides, row = v * rows + .01f;
    const Layer& layer = layers[row];
    const Vec2 way(sin(kTau * column / sides), cos(kTau * column / sides));
    const float flute = 1 + .3f * Noise({way * 1.7f, seed}) + .13f * Hash(column, seed) +
                        .035f * Hash(column, row, seed);
    const Vec2 p = way * max(radius * flute + layer.spread * height, 0.f);
    // The last row has no wave, or its points on the axis would differ in height.
    const float wave = row < rows ? .04f * Noise({way * 2.f, seed + 5}) : 0;
    const float y = layer.height * (1 + wave) + (row && row < 5 ? .025f * Hash(column, row) : 0);
    return Vertex{{p.x, y * height, p.y}, layer.colour};
  });
  int corner = 0;
  return Obstacle(mesa.Edited([&](Vertex& v) { v.colour *= 1 + .03f * Hash(corner++ / 6); }));
}

// The strata lie level, and a lower stretch simply lacks the upper ones.
Piece rocks::Cliff(const std::vector<Vec3>& feet, const std::function<float(Vec2)>& height,
                   float depth, int seed, const Strata& strata) {
  const std::vector<Layer> layers = CliffLayersOf(strata);
  const int columns = feet.size() - 1, top = layers.size() - 1, rows = top + 2;
  float full = 0;
  for (const Vec3& foot : feet) full = std::max(full, height({foot.x, foot.z}));

  const Shape face = Surface(columns, rows, [&](float u, float v) {
    // u runs against the order of the feet, so that it goes to the right when seen from outside,
    // as on a mesa.
    const int column = (1 - u) * columns + .01f, row = v * rows + .01f;
    const Vec3 foot = feet[column];
    // Feet up to three places either side even out the direction at bends. Feet running along +X
    // give a face towards -Z.
    const Vec3 along = feet[std::min(column + 3, columns)] - feet[std::max(column - 3, 0)];
    const Vec3 out = Normalised(cross(kY, along));
    // Columns go in pairs, staggered like bricks from storey to storey: column 3 joins column 2 in
    // rows 0 to 3, but column 4 in rows 4 to 7.
    const int buttress = (column + (row / 4) % 2) / 2, storey = std::min(row, top) / 4;
    const float tall = height({foot.x, foot.z}) * (1 - .06f * abs(Hash(column / 2, seed, 1)));
    const Layer& layer = layers[std::min(row, top)];
    const Rgb cap = layers.back().colour;
    // The top's far edge drops to the ground, so that the cliff is closed from behind.
    if (row > top) {
      const Vec3 back = foot + out * (layer.spread * full - depth * (row == rows ? 1.3f : 1));
      return Vertex{back + kY * (row == rows ? -2 : tall * 1.02f), cap};
    }
    const float cleft = .075f * (Hash(buttress, storey, seed) - .6f) * (row ? 1 : .4f) +
                        .022f * Hash(column, storey, seed) + .008f * Hash(column, row, seed);
    // Scaled by the highest point, not the local one, to keep the strata level. With full at 20
    // and tall at 10, the layer at .4 stays near 8, while the one at .58 would be near 11.6 and is
    // held at 10 in the cap's colour.
    const float y = (layer.height + (row < 2 ? .04f : .008f) * Hash(column, row, seed + 5)) * full;
    const Vec3 point = foot + out * (layer.spread + cleft) * full + kY * std::min(y, tall);
    return Vertex{point, y < tall ? layer.colour * (1 + .07f * Hash(column, storey)) : cap};
  });
  return Obstacle(face.Mottled(.025f));
}

Piece DistantHills(float radius, float height, Rgb colour) {
  return {Surface(90, 3, [&](float u, float v) {
    const Vec3 p = Vec3(sin(u * kTau), 0, cos(u * kTau)) * radius * mix(1.7f, 1.f, v);
    const Vec3 q = p / radius;
    // The sine is zero at both edges of the ring, which therefore lie at y = -.5.
    const float y = sin(v * kPi) * height * (.4f + .6f * Noise(q * 3.7f) + .2f * Noise(q * 16.f));
    return Vertex{p + kY * (y - .5f), colour};
  })};
}

}  // namespace dw::baker
