// The body that all people share, on the biped skeleton: a trunk on which clothes are laid by
// height and bearing, and limbs in several cuts. Bearing 0 is the front and 90 the right side.
#pragma once

#include "baker/cast/skeletons/biped.h"
#include "baker/kit/solids.h"
#include "baker/rig/bundles.h"

namespace dw::baker::people {

Shape Joined(std::initializer_list<Shape> parts);
Shape BothSides(const Shape& right);
// Cloth that is seen from within as well.
Shape Lined(const Shape& cloth, float shade = .62f);

// Fades the colours unevenly, and soils what is near the ground.
Shape Dusty(const Shape& shape);

// Darkens every other column and row of a cloth: one for stripes, both for a check.
struct Weave {
  float columns = 0, rows = 0;
};
Shape Woven(const Shape& cloth, int columns, Weave weave);

// Factors on a lean man's girth; `belly` and `bust` are metres added in front.
struct Build {
  float chest = 1, waist = 1, hips = 1, limbs = 1, belly = 0, bust = 0;
};

struct Sleeves {
  enum Cut { Rolled, Long, Wide, Bare, Puffed };
  Cut cut;
  Rgb cloth, cuff;
  Rgb skin;
  std::optional<Rgb> glove;
  float gloveTop = .985f;  // the height that a glove reaches
  Weave weave;
};

struct Legwear {
  Rgb cloth;
  Rgb boot, bootTrim;
  float bootTop = .375f;  // below .2 the trousers hang over the boot
  std::optional<Rgb> spur;
  float heel = 1;  // 0 for a flat sole
  Weave weave;
};

// The shirt ends and the trousers begin here, so that any two fit together.
constexpr float kWaistline = 1.045f;
constexpr float kNeckline = 1.53f;

class Figure {
 public:
  explicit Figure(Detail detail, Build build = {});

  const Detail detail;
  const Build build;

  // The point `lift` off the trunk, bound as the trunk is there.
  Vertex On(float y, float bearing, float lift, Rgb colour = {}) const;
  // The bearing of the point on the front that is `x` from the middle.
  float BearingAt(float x, float y) const;
  // Puts a small part, modelled facing +Z, flat on the trunk.
  Shape Pinned(const Shape& part, float y, float bearing, float lift) const;
  // The heights between two at which the trunk bends. Cloth with rows at these does not sink in.
  std::vector<float> Levels(float bottom, float top) const;
  // The same for a point on the right leg.
  Vertex OnLeg(float y, float bearing, float lift, Rgb colour = {}) const;

  // From the waist up. It is bare above `neckline`.
  Shape Shirt(Rgb cloth, Rgb skin, Weave weave = {}, float neckline = kNeckline) const;
  Shape Arms(const Sleeves& sleeves) const;
  Shape Trousers(const Legwear& legwear) const;
  // A lady's legs below `top`, in laced boots.
  Shape Stockings(Rgb stocking, Rgb boot, float top) const;

 private:
  Shape Hand(Rgb colour) const;
  Shape Boot(const Legwear& legwear) const;

  Rings trunk_, leg_;
};

// How cloth that hangs from the waist follows the legs.
Skin HangingSkin(Vec3 position);

}  // namespace dw::baker::people
