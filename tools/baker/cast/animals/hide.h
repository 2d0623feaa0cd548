// An animal's skin, drawn as it is seen from the side: each section is a line across the silhouette
// and a width. Colours are tones, places on the animal's own ramp from its darkest fur to its
// palest.
#pragma once

#include "baker/rig/coat.h"
#include "baker/rig/motion.h"

namespace dw::baker::animals {

constexpr float kPalestTone = 4;
using FurRamp = std::array<Rgb, 5>;

inline Rgb Tone(float tone) { return mix(Dye(0), Dye(1), Clamp(tone, 0.f, kPalestTone)); }
// Replaces tones with real colours, for an animal that has only one coat.
Shape Coloured(const Shape& shape, const FurRamp& ramp);
// Fades the fur within an ellipsoid, and within its reflection, to a tone.
Shape Marked(const Shape& shape, Vec3 centre, Vec3 radius, float tone);

struct Section {
  Vec2 back, belly;  // (z, y)
  float width;       // from the middle to one side
  float bind;        // a place along the hide's chain of bones: 1.5 is between the second and third
  Vec3 tones;        // of the back, the flank and the belly
  float egg = 0;     // widens the back and narrows the belly
  float power = 2.2f;
  float x = 0;
};
Section Mix(const Section& from, const Section& to, float fraction);

// A level cut through a leg, listed from the top down.
struct LegCut {
  float y, front, rear, x, width, bind, tone;
};
// An upright cut through a head, listed toward the nose.
struct HeadCut {
  float z, top, bottom, width;
  Vec3 tones;
  float egg = 0, power = 2.4f;
};
// A round cut through a tail, listed from the tip.
struct TailCut {
  Vec2 centre;
  float radius, bind;
  Vec3 tones;
};

// Rows of pointed locks. Places on a hide are counted in sections along it, and in degrees round it
// from the back (0) by the right flank to the belly (180).
struct Locks {
  Vec2 along, degrees;  // first and last
  int rows, columns;
  Vec3 flow;  // from root to tip
  float width;
  float lift = .3f;     // of the tip off the hide, as a fraction of the length
  float lighten = .2f;  // tones, at the tip
};

class Hide {
 public:
  Hide(std::vector<Bone> chain, std::vector<Section> sections);
  Hide(std::vector<Bone> chain, const std::vector<LegCut>& cuts);
  Hide(std::vector<Bone> chain, const std::vector<TailCut>& cuts);
  Hide(Bone bone, const std::vector<HeadCut>& cuts);

  // Lays the element's pattern on it, so many times a metre.
  Hide Patterned(float repeats) const;

  float Last() const { return sections_.size() - 1; }
  Vertex At(float along, float degrees) const;
  // `rings` to each section: fewer than one skips some.
  Shape Mesh(int sides, float rings = 1) const;
  Shape Fur(const Locks& locks) const;

 private:
  Section SectionAt(float along) const;
  Vec3 Point(float along, float degrees) const;
  Vec2 PatternAt(float along, float degrees) const;

  std::vector<Bone> chain_;
  std::vector<Section> sections_;
  float repeats_ = 0;
};

}  // namespace dw::baker::animals
