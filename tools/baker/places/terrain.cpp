/*
 * Samples a height function into a grid once, then builds the ground mesh, a coarse surround and
 * the wheel ruts from it. The constructor fills the heights, and the other methods just read them.
 * HeightAt interpolates over the same two triangles per cell that Triangles emits, so what is
 * placed by it meets the mesh. Beyond the grid, heights come straight from the plan's function.
 * The free functions at the end give layered noise and mottled colours for such plans.
 */
#include "baker/places/terrain.h"

namespace dw::baker {
namespace {

// About 42 degrees from level; a steeper face becomes rock, provided the plan has a rock colour.
constexpr float kSteepestSoil = .74f;  // the normal's y
constexpr float kAxleWidth = 1.6f, kRutStripWidth = .62f, kRutPictureLength = 9;

}  // namespace

Terrain::Terrain(TerrainPlan plan)
    : plan_(std::move(plan)), cells_(glm::ceil(plan_.area.Size() / plan_.cell)) {
  // The cell count was rounded up, so the far edge moves out to match: 251 m in cells of 2.5 m
  // becomes 101 cells and 252.5 m.
  plan_.area.high = plan_.area.low + Vec2(cells_) * plan_.cell;
  for (int row = 0; row <= cells_.y; ++row) {
    for (int column = 0; column <= cells_.x; ++column)
      heights_.push_back(plan_.height(plan_.area.low + Vec2(column, row) * plan_.cell));
  }
}

Vec3 Terrain::Corner(int column, int row) const {
  return Raised(plan_.area.low + Vec2(column, row) * plan_.cell,
                heights_[row * (cells_.x + 1) + column]);
}

float Terrain::HeightAt(Vec2 point) const {
  if (!plan_.area.Contains(point)) return plan_.height(point);
  const Vec2 grid = (point - plan_.area.low) / plan_.cell;
  // A point on the far edge would give an index one past the last cell; the clamp keeps it in that
  // cell with t = 1.
  const IVec2 cell = min(IVec2(grid), cells_ - 1);
  const Vec2 t = grid - Vec2(cell);
  const float first = Corner(cell.x, cell.y).y, last = Corner(cell.x + 1, cell.y + 1).y;
  // The cell is split along the diagonal from first to last, and the larger part of t picks the
  // triangle. At t = (.75, .25) the result is a quarter first, half side and a quarter last.
  const float side = (t.x > t.y ? Corner(cell.x + 1, cell.y) : Corner(cell.x, cell.y + 1)).y;
  return first + (side - first) * std::max(t.x, t.y) + (last - side) * std::min(t.x, t.y);
}

Vec3 Terrain::NormalAt(Vec2 point) const {
  const auto fall = [&](Vec2 step) { return HeightAt(point - step) - HeightAt(point + step); };
  return normalize(Vec3(fall({plan_.cell, 0}), 2 * plan_.cell, fall({0, plan_.cell})));
}

Terrain::Faces Terrain::Triangles() const {
  Faces faces;
  const auto add = [&](Vec3 a, Vec3 b, Vec3 c) {
    if (plan_.rock && normalize(cross(b - a, c - a)).y < kSteepestSoil) {
      const Rgb colour = plan_.rock((a + b + c) / 3.f);
      return faces.rock.Triangle({a, colour}, {b, colour}, {c, colour});
    }
    for (const Vec3& p : {a, b, c}) {
      faces.soil.corners.push_back({.position = p,
                                    .colour = Rgb(1),
                                    .normal = NormalAt(Plan(p)),
                                    .uv = (Plan(p) - plan_.area.low) / plan_.area.Size()});
    }
  };
  for (int row = 0; row < cells_.y; ++row) {
    for (int column = 0; column < cells_.x; ++column) {
      // Both triangles are wound so that their cross product points up, which the steepness test
      // relies on.
      add(Corner(column, row), Corner(column, row + 1), Corner(column + 1, row + 1));
      add(Corner(column, row), Corner(column + 1, row + 1), Corner(column + 1, row));
    }
  }
  return faces;
}

// Rings that grow apart with distance. The first is tucked under the grid's edge.
Shape Terrain::Apron() const {
  constexpr int kSides = 64, kRings = 8;
  if (plan_.apron <= 0) return {};
  const Shape apron = Surface(kSides, kRings, [&](float u, float v) {
    const Vec2 way = Heading(-360 * u), square = way / std::max(abs(way.x), abs(way.y));
    const Vec2 edge = plan_.area.Centre() + square * (plan_.area.Size() / 2.f - plan_.cell);
    // The cube crowds the rings near the grid: with an apron of 1200 m the second ring is about 2
    // m out from the first, while the last gap is some 400 m.
    const Vec2 p = edge + way * plan_.apron * v * v * v;
    return Vertex{Raised(p, plan_.height(p) - (v == 0 ? 1.5f : 0))};
  });
  return apron.Smoothed().Edited([&](Vertex& v) { v.colour = plan_.soil(Plan(v.position)); });
}

Shape Terrain::Ruts(const Road& road) const {
  constexpr float kStep = 1.5f, kFadeLength = 6;
  const float length = road.path.Length();
  const float room = std::max(0.f, road.width - kAxleWidth) / 2;
  Shape ruts;
  for (int wheel = 0; wheel < 2 * road.carts; ++wheel) {
    const int cart = wheel / 2;
    ruts += Surface(std::ceil(length / kStep), 1, [&](float u, float v) {
      const float along = u * length;
      // Spreads the carts evenly over -1 to 1: one cart gets 0, two get -.5 and .5. With no carts
      // the loop does not run and the shape stays empty.
      const float lane = (2.f * cart + 1) / road.carts - 1;
      // Depends on the cart and not on the wheel, so both ruts of a pair swerve together and stay
      // an axle apart.
      const float wander = Noise({along * .07f, cart * 5, length});
      const float right = room * (.6f * lane + .3f * wander) + (wheel % 2 - .5f) * kAxleWidth;
      const float taper = smoothstep(0.f, kFadeLength, std::min(along, length - along));
      const Vec2 p = road.path.At(along, right + (v - .5f) * kRutStripWidth * taper);
      return Vertex{.position = Raised(p, HeightAt(p) + .015f),
                    .colour = Rgb(1),
                    .uv = {v, along / kRutPictureLength + wheel * .37f}};
    });
  }
  return ruts;
}

float Rolling(Vec2 point, float size, int seed) {
  // The weights add up to 1, which keeps the sum within the range of Patches.
  return .62f * Patches(point, size, seed) + .27f * Patches(point + 31.f, size / 2.3f, seed + 1) +
         .11f * Patches(point + 57.f, size / 5.1f, seed + 2);
}

// Thresholded noise gives painted patches rather than a blur.
Rgb MottledSoil(Vec2 point, Rgb soil, Rgb earth, Rgb growth) {
  const float patch = Patches(point * Vec2(1, .6f), 2.4f, 7) + .4f * Patches(point, .7f, 8);
  const float scrub = Patches(point, 6.5f, 11) + .35f * Patches(point, .9f, 12);
  soil *= 1 + .04f * smoothstep(.2f, .28f, patch);
  // The edges run from high to low, so the blend grows as patch falls: none at -.36, half at -.41
  // and the full 24% from -.46 down.
  soil = mix(soil, earth, .24f * smoothstep(-.36f, -.46f, patch));
  return mix(soil, growth, .24f * smoothstep(.32f, .4f, scrub));
}

}  // namespace dw::baker
