/*
 * Reads six planes from a projection's matrix and tests boxes against them.
 */
#include "engine/render/frustum.h"

#include <algorithm>

namespace dw {

Frustum::Frustum(const Mat4& viewProjection) {
  const Mat4 rows = glm::transpose(viewProjection);
  for (int axis = 0; axis < 3; ++axis) {
    // A point is inside while -w <= x <= w, thus w + x >= 0 and w - x >= 0. The planes are not of
    // unit length, so only the sign of a result counts.
    planes_[axis * 2] = rows[3] + rows[axis];
    planes_[axis * 2 + 1] = rows[3] - rows[axis];
  }
}

bool Frustum::Touches(const Bounds& box) const {
  if (box.IsEmpty()) return false;
  const Vec3 centre = box.Centre();
  const Vec3 half = box.Size() / 2.f;
  return std::ranges::all_of(planes_, [&](Vec4 plane) {
    const Vec3 normal = plane;
    // Tests the corner farthest along the normal; if that is outside, the whole box is.
    return glm::dot(normal, centre) + glm::dot(glm::abs(normal), half) + plane.w >= 0;
  });
}

}  // namespace dw
