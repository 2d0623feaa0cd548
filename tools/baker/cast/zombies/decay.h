// What the grave does to a person's figure and clothes. All is modelled on a living man's pivots.
#pragma once

#include "baker/cast/people/wardrobe.h"

namespace dw::baker::zombies {

using namespace people;

constexpr Rgb kBone = Hex(0xe4dab8), kHollow = Hex(0x26161c), kGraveDirt = Hex(0x8c8460);

// Shines by its own light.
Shape Glowing(const Shape& shape);
// The right half of one shape with the left half of another.
Shape Halves(const Shape& right, const Shape& left);
// Without the triangles whose middles lie in an ellipsoid.
Shape Torn(const Shape& cloth, Vec3 centre, Vec3 radius);
// Eats up to `depth` into a hem that is at the height `hem`.
Shape Frayed(const Shape& cloth, float hem, float depth);
// Blotches of mould and earth.
Shape Mouldy(const Shape& shape);

struct Rags {
  Rgb cloth;
  float hem = .98f;
  float gap = 0;  // half the opening down the front, in degrees
  Weave weave;
};
// A shirt that hangs loose and ends in points.
Shape RaggedShirt(const Figure& figure, const Rags& rags);
// The points in which the right sleeve or trouser leg ends.
Shape SleeveTatters(const Figure& figure, Rgb cloth, float y);
Shape LegTatters(const Figure& figure, Rgb cloth, float y);
// Trousers torn off below the knee, over bare feet.
Shape Barefoot(const Figure& figure, Rgb cloth, Rgb skin);

// Holes in the trousers, and one in a RaggedShirt.
Shape Rents(const Figure& figure, Rgb skin, int seed);
Shape ShirtRent(const Figure& figure, Rgb skin, float y, float bearing);

// Laid bare between two bearings.
Shape Ribs(const Figure& figure, float from, float to);
Shape Backbone(const Figure& figure);
// `arms` with nothing but bone from the right elbow to the wrist.
Shape WithBareForearm(const Shape& arms, Detail detail);
// Hangs through the points of `path`.
Shape Chain(Detail detail, const std::vector<Vec3>& path, float link, Rgb iron);

struct DeadFace {
  Rgb skin, eyes;
  float gape = 20;  // degrees that the jaw hangs open
  float skew = 0;   // and askew
  float jaw = 1;    // its width
  bool oneEyed = false;
};
// A neck and a gaunt head, which whatever fits a Portrait fits.
Shape DeadHead(Detail detail, const DeadFace& face, std::initializer_list<Shape> parts,
               const Shape& onJaw = {});

}  // namespace dw::baker::zombies
