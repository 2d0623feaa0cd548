// An ogre's naked body, on which scrap is hung by height and bearing.
#pragma once

#include "baker/cast/ogres/ogres.h"
#include "baker/kit/solids.h"

namespace dw::baker::ogres {

struct Physique {
  Rgb hide, belly, eyes;
  float paunch = 1, shoulders = 1, arms = 1;  // factors on girth
  float hump = 0;                             // metres added to the back's height
  float tusks = 1;
};

class Anatomy {
 public:
  Anatomy(Detail detail, const Physique& physique);

  const Detail detail;

  Shape Whole() const;
  // The point `lift` off the trunk; bearing 0 is the front and 90 the right side.
  Vertex On(float y, float bearing, float lift, Rgb colour = {}) const;

 private:
  Shape Trunk() const;
  Shape Arm() const;
  Shape Hand() const;
  Shape Leg() const;
  Shape Skull() const;
  Shape Features() const;
  // A swelling of the hide, which the far model does without.
  Shape Muscle(Vec3 centre, Vec3 radius, Vec3 degrees, Skin skin) const;

  Physique physique_;
  Rings trunk_;
};

// A tusk, a horn or a spike: it tapers to a point along `path`.
Shape Horn(Detail detail, const std::vector<Vec3>& path, float radius, Rgb colour);

}  // namespace dw::baker::ogres
