#pragma once

#include <functional>
#include <vector>

#include "baker/places/path.h"

namespace dw::baker::maps {

// The distance from the edge of an area, over a square drawing; negative inside the area.
class Field {
 public:
  // Of the area that these triangles cover.
  Field(float side, const Outline& triangles);

  // Of the area grown by that much, or shrunk.
  Field Grown(float amount) const;
  // With every gap and hole narrower than twice the reach filled in.
  Field Closed(float reach) const { return Grown(reach).Grown(-reach); }

  float At(Vec2 point) const;
  // The unit step away from the area.
  Vec2 Outward(Vec2 point) const;
  // The closed lines at that distance.
  std::vector<Outline> Contours(float level) const;

 private:
  float& Cell(int x, int y) { return cells_[y * count_ + x]; }
  float Cell(int x, int y) const { return cells_[y * count_ + x]; }
  void Cover(Vec2 a, Vec2 b, Vec2 c);
  // Turns signs into distances.
  void Measure();
  void Smooth();

  int count_;  // cells along a side
  std::vector<float> cells_;
};

}  // namespace dw::baker::maps
