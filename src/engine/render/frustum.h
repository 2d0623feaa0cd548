#pragma once

#include <array>

#include "engine/base/maths.h"

namespace dw {

// The space that a projection sees.
class Frustum {
 public:
  explicit Frustum(const Mat4& viewProjection);

  // May be true for a box just outside a corner.
  bool Touches(const Bounds& box) const;

 private:
  std::array<Vec4, 6> planes_;  // facing inward
};

// 0 from inside.
inline float Distance(Vec3 point, const Bounds& box) {
  return glm::distance(point, glm::clamp(point, box.low, box.high));
}

}  // namespace dw
