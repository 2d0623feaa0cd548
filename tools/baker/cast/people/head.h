// Heads: a skull shaped by a few numbers, and the hair, whiskers and trifles that go on it.
#pragma once

#include "baker/cast/people/figure.h"

namespace dw::baker::people {

struct Face {
  Rgb skin, hair;
  Rgb eyes = Hex(0x4a2f1c);
  float jaw = 1, cheeks = 1;  // widths
  float chin = 0;             // metres of jut
  float nose = 1, ears = 1;   // sizes
  float frown = 1;            // the slope of the brows; below 0 is mild or worried
  float brows = 1;            // their thickness
  float eyesOpen = 1;
  float smile = 0;          // -1 to 1
  float stubble = 0;        // 0 to 1
  float age = 0;            // 0 to 1: lines about the eyes and mouth
  std::optional<Rgb> lips;  // painted, with lashes and rouge
};

enum class Haircut { UnderHat, Parted, Fringe, Swept };
enum class Whiskers { Horseshoe, Handlebar, Pencil, Walrus };

class Portrait {
 public:
  Portrait(Detail detail, const Face& face);

  // The neck, skull and features, with these parts on them, bound and at their final size.
  Shape With(std::initializer_list<Shape> parts) const;

  Shape Hair(Haircut cut) const;
  // Locks that hang round the back and sides, down to the height `ends`.
  Shape Locks(float ends, float thickness = .026f) const;
  Shape Ringlets() const;
  Shape Bun(Vec3 centre, float radius) const;
  Shape Moustache(Whiskers style) const;
  // Covers the jaw between two bearings, and hangs `length` below the chin.
  Shape Beard(float from, float to, float length) const;
  Shape Goatee(float length) const;

  Shape Freckles() const;
  Shape Scar() const;
  Shape EyePatch() const;
  Shape Spectacles(Rgb rim, bool rightEyeOnly = false) const;
  Shape Mask(Rgb cloth) const;
  Shape Headband(Rgb cloth) const;
  Shape Earrings(Rgb colour) const;
  // A cigar or a straw in the corner of the mouth.
  Shape InMouth(float length, float radius, Rgb stem, Rgb tip) const;

 private:
  Vertex On(float y, float bearing, float lift, Rgb colour) const;
  // The point of the face that is seen at `xy` from the front.
  Vec3 Front(Vec2 xy, float lift) const;
  // A flat patch of colour on the face, from an anticlockwise convex outline.
  Shape Painted(const std::vector<Vec2>& outline, float lift, Rgb colour) const;
  Shape Stroke(const std::vector<Vec2>& path, float width, Rgb colour, float lift = .002f) const;
  Shape Spot(Vec2 centre, Vec2 radius, float lift, Rgb colour) const;

  Shape Skull() const;
  Shape Nose() const;
  Shape Eye() const;
  Shape Mouth() const;

  Detail detail_;
  Face face_;
  Rings skull_;
};

}  // namespace dw::baker::people
