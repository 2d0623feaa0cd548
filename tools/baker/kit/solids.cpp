/*
 * Makes the basic solids as loose triangles. Lathe and Tube only fill in rings; Loft turns each
 * ring into a loop of points, and Stitch joins the loops and closes the ends. Ellipsoid and Beam
 * build on those two, while Box hands its own loops to Stitch. Panel and PlankWall are
 * single-sided sheets that face -z.
 */
#include "baker/kit/solids.h"

#include <algorithm>

#include "baker/kit/palette.h"

namespace dw::baker {

namespace {

Vec3 RingPoint(const Ring& ring, Vec3 side, Vec3 tangent, float angle) {
  Vec2 p(sin(angle), cos(angle));
  // Power 2 leaves the circle as it is and higher powers square it off: at 45 degrees, power 4
  // moves both coordinates from .707 to .841.
  p /= std::pow(std::pow(abs(p.x), ring.power) + std::pow(abs(p.y), ring.power), 1 / ring.power);
  p.x *= 1 + ring.egg * p.y;
  return ring.centre + side * (p.x * ring.radius.x) + cross(side, tangent) * (p.y * ring.radius.y);
}

// Joins equal-sized loops with quads and caps both ends.
Shape Stitch(const std::vector<std::vector<Vertex>>& loops) {
  Shape shape;
  const size_t n = loops[0].size();
  for (size_t j = 0; j + 1 < loops.size(); ++j) {
    for (size_t i = 0; i < n; ++i) {
      Vertex c = loops[j + 1][(i + 1) % n], d = loops[j + 1][i];
      // A band takes the colour of its earlier loop, so in a loft the last ring's colour shows
      // only on the end cap.
      c.colour = d.colour = loops[j][i].colour;
      shape.Quad(loops[j][i], loops[j][(i + 1) % n], c, d);
    }
  }
  for (size_t i = 1; i + 1 < n; ++i) {
    shape.Triangle(loops.front()[0], loops.front()[i + 1], loops.front()[i]);
    shape.Triangle(loops.back()[0], loops.back()[i], loops.back()[i + 1]);
  }
  return shape;
}

float turn(Vec2 a, Vec2 b, Vec2 c) { return (b - a).x * (c - a).y - (b - a).y * (c - a).x; }

}  // namespace

Shape Loft(const Rings& rings, int sides, Vec3 axis) {
  std::vector<std::vector<Vertex>> loops;
  Vec3 side = kX;
  for (size_t j = 0; j < rings.size(); ++j) {
    const Vec3 chord = rings[std::min(j + 1, rings.size() - 1)].centre - rings[j - (j > 0)].centre;
    const Vec3 tangent = axis == Vec3(0) ? normalize(chord) : axis;
    // The side vector is carried from ring to ring, which keeps a bent tube from twisting; it is
    // replaced when it nearly lines up with the tangent.
    if (abs(dot(side, tangent)) > .99f) side = cross(tangent, kZ);
    side = normalize(side - tangent * dot(side, tangent));
    auto& loop = loops.emplace_back();
    for (int i = 0; i < sides; ++i) {
      const Vec3 p = RingPoint(rings[j], side, tangent, kTau * (i + .5f) / sides);
      loop.push_back({p, rings[j].colour, rings[j].skin});
    }
  }
  return Stitch(loops);
}

Shape Surface(int columns, int rows, const std::function<Vertex(float, float)>& point) {
  Shape shape;
  for (int j = 0; j < rows; ++j) {
    for (int i = 0; i < columns; ++i) {
      // One sample from the middle colours the whole cell. Neighbours compute shared corners
      // separately, so point must return equal results for equal arguments.
      const Rgb colour = point((i + .5f) / columns, (j + .5f) / rows).colour;
      auto corner = [&](float di, float dj) {
        Vertex v = point((i + di) / columns, (j + dj) / rows);
        v.colour = colour;
        return v;
      };
      shape.Quad(corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1));
    }
  }
  return shape;
}

Vertex OnLoft(const Rings& rings, Vec3 axis, float along, float degrees, float lift, Rgb colour) {
  size_t j = 0;
  while (j + 2 < rings.size() && dot(rings[j + 1].centre, axis) < along) ++j;
  Ring a = rings[j], b = rings[j + 1];
  // Past either end t leaves 0..1 and the end segment is extended. With centres at 1 and 3, along
  // 2.5 gives t = .75 and the skin of b.
  const float t = (along - dot(a.centre, axis)) / dot(b.centre - a.centre, axis);
  a.radius += lift;
  b.radius += lift;
  const float angle = glm::radians(degrees);
  return {mix(RingPoint(a, kX, axis, angle), RingPoint(b, kX, axis, angle), t), colour,
          t < .5f ? a.skin : b.skin};
}

Shape Lathe(const std::vector<Vec2>& radiusAndHeight, int sides, Rgb colour) {
  Rings rings;
  for (Vec2 p : radiusAndHeight) rings.push_back({kY * p.y, Vec2(p.x), colour});
  return Loft(rings, sides, kY);
}

Shape Extrude(const std::vector<Vec2>& outline, float thickness, Rgb colour) {
  // The outline must run counterclockwise with x right and y up, or the walls face inward and
  // convex corners are refused as ears.
  Shape shape;
  auto front = [&](Vec2 p) { return Vertex{{p, -thickness / 2}, colour}; };
  auto back = [&](Vec2 p) { return Vertex{{p, thickness / 2}, colour}; };
  for (size_t i = 0; i < outline.size(); ++i) {
    const Vec2 a = outline[i], b = outline[(i + 1) % outline.size()];
    shape.Quad(front(a), front(b), back(b), back(a));
  }
  std::vector<Vec2> left = outline;  // ear clipping
  for (size_t i = 0; left.size() > 2 && i < left.size();) {
    const size_t tip = (i + 1) % left.size();
    const Vec2 a = left[i], b = left[tip], c = left[(i + 2) % left.size()];
    auto inside = [&](Vec2 p) {
      return p != a && p != b && p != c && turn(a, b, p) >= 0 && turn(b, c, p) >= 0 &&
             turn(c, a, p) >= 0;
    };
    if (turn(a, b, c) <= 0 || std::ranges::any_of(left, inside)) {
      ++i;
      continue;
    }
    shape.Triangle(back(a), back(b), back(c));
    shape.Triangle(front(c), front(b), front(a));
    left.erase(left.begin() + tip);
    // Removing a tip can turn an earlier corner into an ear, so the search starts over.
    i = 0;
  }
  return shape;
}

Shape Box(Vec3 size, Rgb colour, float bevel) {
  // A size of 1 with bevel .1 gives outer .5 and inner .4. With no bevel the two coincide and
  // Triangle drops the empty chamfers.
  const Vec3 outer = size / 2.f, inner = outer - bevel;
  auto loop = [&](float y, Vec3 reach) {
    std::vector<Vertex> points;
    for (Vec2 p : {Vec2(inner.x, reach.z), Vec2(reach.x, inner.z), Vec2(reach.x, -inner.z),
                   Vec2(inner.x, -reach.z)})
      points.push_back({{p.x, y, p.y}, colour});
    for (int i = 0; i < 4; ++i) points.push_back({points[i].position * Vec3(-1, 1, -1), colour});
    return points;
  };
  return Stitch(
      {loop(-outer.y, inner), loop(-inner.y, outer), loop(inner.y, outer), loop(outer.y, inner)});
}

Shape Ellipsoid(Vec3 radius, int sides, Rgb colour) {
  std::vector<Vec2> profile;
  const int rows = sides / 2 + 1;
  // The remainder test makes the radius exactly 0 at both poles, where a rounded sine could leave
  // a tiny ring.
  for (int j = 0; j <= rows; ++j)
    profile.push_back({j % rows ? sin(kPi * j / rows) : 0, -cos(kPi * j / rows)});
  return Lathe(profile, sides, colour).Scaled(radius);
}

Shape Tube(const std::vector<Vec3>& path, float radius, int sides, Rgb colour) {
  Rings rings;
  for (Vec3 p : path) rings.push_back({p, Vec2(radius), colour});
  return Loft(rings, sides);
}

Shape Beam(Vec3 from, Vec3 to, float thickness, Rgb colour) {
  // Loft puts the corners of a four-sided tube at 45 degrees. On a round ring, thickness .2 gives
  // radius .141 and corners .1 out on both axes, so the faces are .2 wide.
  return Tube({from, to}, thickness * .7071f, 4, colour);
}

Shape Panel(Vec2 size, Rgb bottom, Rgb top) {
  const Vec2 h = size / 2.f;
  Shape shape;
  shape.Quad({{-h.x, -h.y, 0}, bottom}, {{-h.x, h.y, 0}, top}, {{h.x, h.y, 0}, top},
             {{h.x, -h.y, 0}, bottom});
  return shape;
}

// Two triangles a plank: the shadow under each lap is a colour gradient, not geometry.
Shape PlankWall(Vec2 size, float plankHeight, Rgb paint, int seed) {
  Shape shape;
  Dice random{seed};
  const int rows = std::max(1.f, std::round(size.y / plankHeight));
  for (int row = 0; row < rows; ++row) {
    const float low = size.y * row / rows, high = size.y * (row + 1) / rows + .01f;
    for (float x = -size.x / 2, end; x < size.x / 2; x = end) {
      end = x + random(1.6f, 3.6f);
      // A rest shorter than .7 joins this plank: on a wall 4 wide, a first plank of 3.4 ends at
      // 1.4, past 1.3, and is stretched to 2.
      if (end > size.x / 2 - .7f) end = size.x / 2;
      // The fifth power keeps most planks fresh: a draw of .5 gives wear of only .016.
      const float wear = std::pow(random(0, 1), 5.f) * .5f;
      const Rgb tint = mix(paint, palette::kGreyWood, wear) * random(.93f, 1.09f);
      shape.Quad({{x, low, -.014f}, tint * 1.04f}, {{x, high, 0}, tint * .85f},
                 {{end, high, 0}, tint * .85f}, {{end, low, -.014f}, tint * 1.04f});
    }
  }
  return shape;
}

}  // namespace dw::baker
