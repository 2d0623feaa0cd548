// Ray casting for baked light.
#pragma once

#include "baker/kit/shape.h"

namespace dw::baker {

// A bounding-volume tree. Back faces are ignored, so vertices buried in other parts stay clean.
class Occluders {
 public:
  explicit Occluders(const Shape& shape);

  bool Blocked(Vec3 origin, Vec3 direction, float range) const;
  // The share of cosine-weighted rays that get `range` far. `twist` turns their pattern (radians).
  float SkyVisibility(Vec3 origin, Vec3 normal, float range, int rays, float twist = 0) const;

 private:
  struct Triangle {
    Vec3 a, ab, ac;
  };
  struct Branch {
    Bounds bounds;
    int first, count;  // count is 0 unless this is a leaf
    int skip;          // the branch after this one's subtree
  };
  void Split(int first, int count);

  std::vector<Triangle> triangles_;
  std::vector<Branch> branches_;
};

}  // namespace dw::baker
