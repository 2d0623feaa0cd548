/*
 * Tells whether a ray meets a front-facing triangle within a range, and from many such rays how
 * much sky a point sees. The constructor flattens the shapes into one triangle list, which Split
 * sorts in place while writing a tree of boxes in depth-first order. Blocked then walks the nodes
 * in one forward pass without a stack.
 */
#include "baker/kit/occluders.h"

#include <algorithm>

namespace dw::baker {
namespace {

constexpr int kTrianglesPerLeaf = 4;
constexpr float kGoldenAngle = 2.39996f;

}  // namespace

Occluders::Occluders(std::span<const Shape* const> shapes) {
  for (const Shape* shape : shapes) {
    const std::vector<Vertex>& corners = shape->corners;
    for (size_t i = 0; i < corners.size(); i += 3) {
      const Vec3 a = corners[i].position;
      triangles_.push_back({a, corners[i + 1].position - a, corners[i + 2].position - a});
    }
  }
  if (!triangles_.empty()) Split(0, triangles_.size());
}

// Halving the space, not the count, keeps the empty land between pieces out of the boxes.
void Occluders::Split(int first, int count) {
  const auto begin = triangles_.begin() + first, end = begin + count;
  const auto centre = [](const Triangle& t) { return t.a + (t.ab + t.ac) / 3.f; };
  Bounds bounds, centres;
  for (auto t = begin; t != end; ++t) {
    for (const Vec3& p : {t->a, t->a + t->ab, t->a + t->ac}) bounds.Include(p);
    centres.Include(centre(*t));
  }
  // Kept as an index because the recursive calls push more nodes and may move the storage.
  const size_t index = nodes_.size();
  nodes_.push_back({bounds.low, bounds.high, first, count <= kTrianglesPerLeaf ? count : 0});
  if (count > kTrianglesPerLeaf) {
    const Vec3 size = centres.Size();
    const int axis = size.x > size.y && size.x > size.z ? 0 : size.y > size.z ? 1 : 2;
    const float middle = centres.Centre()[axis];
    int lower =
        std::partition(begin, end, [&](const Triangle& t) { return centre(t)[axis] < middle; }) -
        begin;
    // When all centres coincide nothing falls below the middle; halving the count still shrinks
    // both sides, so the recursion ends.
    if (lower == 0 || lower == count) lower = count / 2;
    Split(first, lower);
    Split(first + lower, count - lower);
  }
  nodes_[index].skip = nodes_.size();
}

bool Occluders::Blocked(Vec3 origin, Vec3 direction, float range) const {
  const Vec3 inverse = 1.f / direction;
  for (size_t i = 0; i < nodes_.size();) {
    const Node& node = nodes_[i];
    const Vec3 a = (node.low - origin) * inverse, b = (node.high - origin) * inverse;
    const Vec3 enter = min(a, b), leave = max(a, b);
    // The stretch inside the box is clipped to 0..range, so boxes behind the origin or too far
    // away are skipped with their subtree.
    if (std::max(std::max(enter.x, enter.y), std::max(enter.z, 0.f)) >
        std::min(std::min(leave.x, leave.y), std::min(leave.z, range))) {
      i = node.skip;
      continue;
    }
    for (int k = 0; k < node.count; ++k) {
      const Triangle& t = triangles_[node.first + k];
      const Vec3 p = cross(direction, t.ac), s = origin - t.a, q = cross(s, t.ab);
      const float det = dot(t.ab, p), u = dot(s, p), v = dot(direction, q), hit = dot(t.ac, q);
      // u, v and hit are still multiplied by det, hence no division; det is positive only when the
      // ray runs against the face normal.
      if (det > 0 && u >= 0 && v >= 0 && u + v <= det && hit > 0 && hit < range * det) return true;
    }
    ++i;
  }
  return false;
}

// Cosine-weighted rays on a spiral.
float Occluders::SkyVisibility(Vec3 origin, Vec3 normal, float range, int rays, float twist) const {
  const Vec3 side = normalize(cross(normal, abs(normal.y) < .9f ? kY : kX));
  const Vec3 up = cross(normal, side);
  int open = 0;
  for (int i = 0; i < rays; ++i) {
    // The square root gives each ray an equal area of the disc: 4 rays have r * r of .125, .375,
    // .625 and .875.
    const float r = std::sqrt((i + .5f) / rays), angle = i * kGoldenAngle + twist;
    const Vec3 ray = (side * cos(angle) + up * sin(angle)) * r + normal * std::sqrt(1 - r * r);
    open += !Blocked(origin, ray, range);
  }
  return float(open) / rays;
}

}  // namespace dw::baker
