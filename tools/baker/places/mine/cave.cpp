/*
 * Describes the mine's hollows as one depth function, negative in air and positive in rock, and
 * turns it into a mesh. Skin samples Depth once for each lattice corner, finds the edges where the
 * sign changes and joins the cubes about each into a quad. Cast walks through the same function
 * without a lattice, so what it hits agrees with the mesh to within about a cell. The sign
 * convention runs through everything here: min carves air, max puts rock back.
 */
#include "baker/places/mine/cave.h"

#include <algorithm>

#include "baker/pipeline/job.h"

namespace dw::baker::mine {
namespace {

constexpr float kCell = 1.02f;

// Below 0 inside the unit arch, which is the squarer the higher the power.
float Arch(float across, float up, float power) {
  // Negative heights count as 0, since a fractional power of a negative number is not a number.
  // With both inputs .5, power 4 gives -.41 and power 2.6 gives -.35.
  return std::pow(std::pow(across, power) + std::pow(std::max(up, 0.f), power), 1 / power) - 1;
}

// The depth at each corner of a lattice of cubes.
class Lattice {
 public:
  // The size is cut to whole corners: a span of 150 gives 150 / 1.02 + 1 = 148.
  Lattice(const Cave& cave, const Bounds& bounds)
      : origin_(bounds.low),
        size_(bounds.Size() / kCell + 1.f),
        depths_(size_.x * size_.y * size_.z) {
    ParallelFor(size_.z, [&](int z) {
      for (int y = 0; y < size_.y; ++y) {
        for (int x = 0; x < size_.x; ++x)
          depths_[IndexOf({x, y, z})] = cave.Depth(PointOf({x, y, z}));
      }
    });
  }

  glm::ivec3 Size() const { return size_; }
  float At(glm::ivec3 corner) const { return depths_[IndexOf(corner)]; }

  // The mean of the points where the skin crosses the cube's edges.
  Vec3 VertexIn(glm::ivec3 cube) const {
    Vec4 sum(0);
    for (int i = 0; i < 8; ++i) {
      const glm::ivec3 offset(i & 1, i >> 1 & 1, i >> 2), from = cube + offset;
      for (int axis = 0; axis < 3; ++axis) {
        glm::ivec3 to = from;
        ++to[axis];
        // An edge that starts on the cube's far side along this axis would leave the cube;
        // skipping it visits the twelve edges once.
        if (offset[axis] || (At(from) < 0) == (At(to) < 0)) continue;
        // Depths of -1 and 3 put the crossing at -1 / -4 = .25 of the way; w counts the crossings.
        sum += Vec4(mix(PointOf(from), PointOf(to), At(from) / (At(from) - At(to))), 1);
      }
    }
    return Vec3(sum) / sum.w;
  }

 private:
  int IndexOf(glm::ivec3 corner) const {
    return (corner.z * size_.y + corner.y) * size_.x + corner.x;
  }

  // Shaken on the plan, so that no grid shows in the facets.
  Vec3 PointOf(glm::ivec3 corner) const {
    // This must give the same answer for a corner each time, as sampling and VertexIn both rely on
    // it.
    const Vec3 shake(Hash(corner.x, corner.z, 1), 0, Hash(corner.x, corner.z, 2));
    return origin_ + (Vec3(corner) + shake * .38f) * kCell;
  }

  Vec3 origin_;
  glm::ivec3 size_;
  std::vector<float> depths_;
};

// The four cubes about each edge that the skin crosses give one quad, which faces the air.
std::array<Vec3, 4> QuadAbout(const Lattice& lattice, glm::ivec3 corner, int axis) {
  glm::ivec3 u(0), v(0);
  u[(axis + 1) % 3] = v[(axis + 2) % 3] = 1;
  // The winding decides the facing: unswapped it faces along the axis, which is right only when
  // the near corner is rock.
  if (lattice.At(corner) < 0) std::swap(u, v);
  return {lattice.VertexIn(corner - u - v), lattice.VertexIn(corner - v), lattice.VertexIn(corner),
          lattice.VertexIn(corner - u)};
}

}  // namespace

float Cave::Depth(Vec3 point) const {
  const Vec2 plan = Plan(point);
  const float height = point.y - floor(plan);
  const float rough = .55f * Noise(point * Vec3(.42f, .7f, .42f)) + .34f * Noise(point * 1.1f);
  float depth = kInfinity;
  for (const Path& tunnel : tunnels) {
    const float across = tunnel.Distance(plan) / kTunnelHalfWidth;
    depth = std::min(depth, Arch(across, height / kTunnelHeight, 4) * kTunnelHalfWidth);
  }
  const float bays = 1.5f * Noise(point * .17f) + .8f * Noise(point * Vec3(.45f, .12f, .45f));
  for (const Cavern& cavern : caverns) {
    const float across = length((plan - cavern.centre) / cavern.radius);
    depth = std::min(depth, Arch(across, height / cavern.height, 2.6f) * cavern.height + bays);
  }
  for (const Pillar& pillar : pillars) {
    const float flare = .035f * (height - 4) * (height - 4);
    depth = std::max(depth, pillar.radius + flare - distance(plan, pillar.centre));
  }
  // Taking the floor after the roughness keeps the ground smooth. The chasms follow, or this line
  // would fill them in again.
  depth = std::max(depth + rough, -height);
  for (const Chasm& chasm : chasms) {
    const Vec2 offset = plan - chasm.centre;
    const Vec3 local(dot(offset, Heading(chasm.yaw + 90)), height, dot(offset, Heading(chasm.yaw)));
    depth = std::min(depth, (length(local / chasm.radius) - 1) * chasm.radius.z + rough);
  }
  return depth;
}

// The direction should have length 1 and lead to rock, for only rock ends the walk. A start inside
// rock is returned as it is.
Cave::Hit Cave::Cast(Vec3 from, Vec3 direction) const {
  constexpr float kStep = .1f, kSpan = .5f;
  while (Depth(from) < 0) from += direction * kStep;
  const auto slope = [&](Vec3 axis) {
    return Depth(from - axis * kSpan) - Depth(from + axis * kSpan);
  };
  return {from, Normalised(Vec3(slope(kX), slope(kY), slope(kZ)))};
}

bool Cave::InCavern(Vec2 point) const {
  return std::ranges::any_of(caverns, [&](const Cavern& cavern) {
    return length((point - cavern.centre) / cavern.radius) < 1;
  });
}

Shape Cave::Skin(const Bounds& bounds, const std::function<Rgb(Vec3, Vec3)>& colour) const {
  const Lattice lattice(*this, bounds);
  // Leaving out the outermost corners keeps the four cubes about an edge inside the lattice.
  const glm::ivec3 inner = lattice.Size() - 2;
  Shape skin;
  for (int i = 0; i < inner.x * inner.y * inner.z; ++i) {
    const glm::ivec3 corner =
        glm::ivec3(i % inner.x, i / inner.x % inner.y, i / inner.x / inner.y) + 1;
    for (int axis = 0; axis < 3; ++axis) {
      glm::ivec3 next = corner;
      ++next[axis];
      if ((lattice.At(corner) < 0) == (lattice.At(next) < 0)) continue;
      const auto [a, b, c, d] = QuadAbout(lattice, corner, axis);
      const Rgb tint = colour((a + b + c + d) / 4.f, Normalised(cross(c - a, d - b)));
      skin.Quad({a, tint}, {b, tint}, {c, tint}, {d, tint});
    }
  }
  return skin;
}

}  // namespace dw::baker::mine
