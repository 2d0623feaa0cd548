#include "engine/physics/oriented_box.h"

namespace dw {
namespace {

// Half the length of the box's shadow on a direction, in units of that direction.
float ReachAlong(const OrientedBox& box, Vec3 direction) {
  return glm::dot(glm::abs(direction * box.axes), box.halfSize);
}

}  // namespace

Bounds OrientedBox::Enclosure() const {
  const Vec3 reach = glm::abs(axes[0]) * halfSize.x + glm::abs(axes[1]) * halfSize.y +
                     glm::abs(axes[2]) * halfSize.z;
  return {centre - reach, centre + reach};
}

std::optional<OrientedBox::Crossing> OrientedBox::Cross(const Ray& line) const {
  Crossing crossing{-kInfinity, kInfinity, {}};
  const Vec3 offset = line.origin - centre;
  for (int axis = 0; axis < 3; ++axis) {
    const float start = glm::dot(offset, axes[axis]);
    const float rate = glm::dot(line.direction, axes[axis]);
    if (rate == 0) {
      if (std::abs(start) > halfSize[axis]) return std::nullopt;
      continue;
    }
    const float farSide = std::copysign(halfSize[axis], rate);
    const float entry = (-farSide - start) / rate;
    if (entry > crossing.entry) {
      crossing.entry = entry;
      crossing.entryNormal = rate > 0 ? -axes[axis] : axes[axis];
    }
    crossing.exit = std::min(crossing.exit, (farSide - start) / rate);
    if (crossing.entry > crossing.exit) return std::nullopt;
  }
  return crossing;
}

// Two boxes are apart exactly when their shadows are on a face's normal or across two edges.
bool OrientedBox::Overlaps(const OrientedBox& other) const {
  constexpr float kRounding = 1e-5f;  // parallel edges give a direction that is only noise
  const auto separates = [&](Vec3 direction) {
    return std::abs(glm::dot(other.centre - centre, direction)) >
           ReachAlong(*this, direction) + ReachAlong(other, direction) + kRounding;
  };
  for (int mine = 0; mine < 3; ++mine) {
    if (separates(axes[mine]) || separates(other.axes[mine])) return false;
    for (int theirs = 0; theirs < 3; ++theirs) {
      if (separates(glm::cross(axes[mine], other.axes[theirs]))) return false;
    }
  }
  return true;
}

}  // namespace dw
