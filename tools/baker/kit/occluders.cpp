#include "baker/kit/occluders.h"

#include <algorithm>

namespace dw::baker {
namespace {

constexpr int kLeafSize = 4;
constexpr float kGoldenAngle = 2.39996f;

}  // namespace

Occluders::Occluders(const Shape& shape) {
  for (size_t i = 0; i < shape.corners.size(); i += 3) {
    const Vec3 a = shape.corners[i].position;
    triangles_.push_back({a, shape.corners[i + 1].position - a, shape.corners[i + 2].position - a});
  }
  if (!triangles_.empty()) Split(0, triangles_.size());
}

void Occluders::Split(int first, int count) {
  const auto begin = triangles_.begin() + first, end = begin + count;
  Bounds bounds;
  for (auto t = begin; t != end; ++t) {
    for (Vec3 p : {t->a, t->a + t->ab, t->a + t->ac}) bounds.Include(p);
  }
  const size_t index = branches_.size();
  branches_.push_back({bounds, first, count <= kLeafSize ? count : 0, 0});
  if (count > kLeafSize) {
    const Vec3 size = bounds.Size();
    const int axis = size.x > size.y && size.x > size.z ? 0 : size.y > size.z ? 1 : 2;
    std::ranges::nth_element(begin, begin + count / 2, end, {},
                             [&](const Triangle& t) { return (t.a * 3.f + t.ab + t.ac)[axis]; });
    Split(first, count / 2);
    Split(first + count / 2, count - count / 2);
  }
  branches_[index].skip = branches_.size();
}

bool Occluders::Blocked(Vec3 origin, Vec3 direction, float range) const {
  const Vec3 inverse = 1.f / direction;
  for (size_t i = 0; i < branches_.size();) {
    const Branch& branch = branches_[i];
    const Vec3 a = (branch.bounds.low - origin) * inverse,
               b = (branch.bounds.high - origin) * inverse;
    const Vec3 enter = min(a, b), leave = max(a, b);
    if (std::max({enter.x, enter.y, enter.z, 0.f}) > std::min({leave.x, leave.y, leave.z, range})) {
      i = branch.skip;
      continue;
    }
    for (int k = 0; k < branch.count; ++k) {
      const Triangle& t = triangles_[branch.first + k];
      const Vec3 p = cross(direction, t.ac), s = origin - t.a, q = cross(s, t.ab);
      const float det = dot(t.ab, p), u = dot(s, p), v = dot(direction, q), hit = dot(t.ac, q);
      if (det > 0 && u >= 0 && v >= 0 && u + v <= det && hit > 0 && hit < range * det) return true;
    }
    ++i;
  }
  return false;
}

float Occluders::SkyVisibility(Vec3 origin, Vec3 normal, float range, int rays, float twist) const {
  const Vec3 side = normalize(cross(normal, abs(normal.y) < .9f ? kY : kX));
  const Vec3 up = cross(normal, side);
  int open = 0;
  for (int i = 0; i < rays; ++i) {
    const float r = std::sqrt((i + .5f) / rays), angle = i * kGoldenAngle + twist;
    const Vec3 ray = (side * cos(angle) + up * sin(angle)) * r + normal * std::sqrt(1 - r * r);
    open += !Blocked(origin, ray, range);
  }
  return static_cast<float>(open) / rays;
}

}  // namespace dw::baker
