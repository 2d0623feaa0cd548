// Ray casting for baked light.
#pragma once

#include <array>
#include <span>

#include "baker/kit/shape.h"

namespace dw::baker {

// A bounding-volume tree over triangles. Back faces are ignored, so that vertices buried in other
// parts stay clean.
class Occluders {
 public:
  explicit Occluders(std::span<const Shape* const> shapes);
  explicit Occluders(const Shape& shape) : Occluders(std::array{&shape}) {}

  bool Blocked(Vec3 origin, Vec3 direction, float range) const;
  // The share of cosine-weighted rays that get `range` far. `twist` turns their pattern (radians).
  float SkyVisibility(Vec3 origin, Vec3 normal, float range, int rays, float twist = 0) const;

 private:
  struct Triangle {
    Vec3 a, ab, ac;
  };
  struct Node {
    Vec3 low, high;
    int first, count;  // the count is 0 for a branch
    int skip;          // the node after this subtree
  };

  void Split(int first, int count);

  std::vector<Triangle> triangles_;
  std::vector<Node> nodes_;
};

}  // namespace dw::baker
