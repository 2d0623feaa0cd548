// Lines and outlines on the plan of a place, where a Vec2 is (x, z).
#pragma once

#include <vector>

#include "baker/kit/geometry.h"

namespace dw::baker {

inline Vec2 Plan(Vec3 point) { return {point.x, point.z}; }
inline Vec3 Raised(Vec2 point, float y) { return {point.x, y, point.y}; }
// The unit step for a yaw, and back.
inline Vec2 Heading(float yaw) { return {sin(glm::radians(yaw)), cos(glm::radians(yaw))}; }
inline float YawOf(Vec2 step) { return glm::degrees(std::atan2(step.x, step.y)); }

using Outline = std::vector<Vec2>;
Outline Oblong(Vec2 centre, Vec2 size, float yaw = 0);
bool Encloses(const Outline& outline, Vec2 point);
Rect RectAround(const Outline& outline);

// A smooth line through its knots: a road, a river, a tunnel, the foot of a cliff. One whose last
// knot is its first is a loop.
class Path {
 public:
  Path(std::initializer_list<Vec2> knots) : Path(std::vector(knots)) {}
  explicit Path(const std::vector<Vec2>& knots);

  float Length() const { return lengths_.back(); }
  // `along` is in metres from the start, and `right` in metres to the side.
  Vec2 At(float along, float right = 0) const;
  float YawAt(float along) const;
  // Evenly spread from end to end, at most `step` apart.
  Outline Points(float step, float right = 0) const;

  struct Foot {
    float distance;
    float along;
    bool onRight;  // whether the point lies to the right of the path
  };
  // Quick enough to ask for every texel of a soil map.
  Foot Nearest(Vec2 point) const;
  float Distance(Vec2 point) const { return Nearest(point).distance; }

 private:
  // A circle around a run of segments.
  struct Run {
    Vec2 centre;
    float radius;
    int first, end;
  };

  Vec2 Centre(float along) const;

  Outline points_;
  std::vector<float> lengths_;
  std::vector<Run> runs_;
};

}  // namespace dw::baker
