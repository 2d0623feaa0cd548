// Headwear, in place on a Portrait.
#pragma once

#include "baker/cast/people/figure.h"

namespace dw::baker::people {

// Lengths are metres. The defaults make a cattleman's hat.
struct HatStyle {
  Rgb felt, band;
  float brim = .19f;  // its radius
  float curl = 1.9f;  // how much its sides turn up
  float dip = .6f;    // how much its front and back turn down
  float dish = 0;     // how far its whole edge rises
  float ragged = 0;   // how far its edge wanders
  float height = .135f;
  float top = .083f;   // the crown's radius up there; it is .097 at the band
  float dome = .016f;  // how much of the height is rounded
  float crease = .036f, pinch = .36f;
  float bandHeight = .028f;
  std::optional<Rgb> trim;  // round the edge of the brim
  Vec3 tilt{-4, 0, 2};
};

// `ornament` is modelled about the middle of the hat's base, and tilts with it.
Shape Hat(Detail detail, const HatStyle& style, const Shape& ornament = {});
Shape FurCap(Detail detail, Rgb fur, Rgb stripe);
Shape FlatCap(Detail detail, Rgb cloth);
Shape Bonnet(Detail detail, Rgb cloth, Rgb ribbon);

// Grows up from the origin and bends over toward -Z.
Shape Feather(Detail detail, float length, Rgb vane, Rgb tip);
// These face +Z.
Shape Flower(Detail detail, float radius, Rgb petals);
Shape Bow(float width, Rgb ribbon);

}  // namespace dw::baker::people
