/*
 * Rasterises triangles into a square grid of signed distances, from which areas can be grown,
 * probed and outlined. Covering only marks cells as inside; measuring then turns those signs into
 * distances and smooths them. Growing shifts the distances and measures again, so every finished
 * field holds distances from its own edge. The outermost ring of cells always stays far outside,
 * which lets the sweeps read neighbours unchecked and makes every contour close.
 */
#include "baker/maps/field.h"

#include <map>

namespace dw::baker::maps {
namespace {

// In drawing units. A sheet of 548 has 1371 cells along a side.
constexpr float kCell = .4f, kDiagonal = kCell * 1.4142f, kFar = 1000;

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

}  // namespace

// count_ must stay declared before cells_, whose size is made from it. The corners are passed on
// in cells, not units.
Field::Field(float side, const Outline& triangles)
    : count_(side / kCell + 1), cells_(count_ * count_, kFar) {
  for (size_t i = 0; i + 2 < triangles.size(); i += 3)
    Cover(triangles[i] / kCell, triangles[i + 1] / kCell, triangles[i + 2] / kCell);
  Measure();
}

void Field::Cover(Vec2 a, Vec2 b, Vec2 c) {
  constexpr float kSeam = 1e-3f;
  // These clamps are what keep the outermost ring outside the area, even for triangles that reach
  // past the drawing.
  const IVec2 low = glm::max(IVec2(glm::min(a, glm::min(b, c))), 1);
  const IVec2 high = glm::min(IVec2(glm::max(a, glm::max(b, c))) + 1, count_ - 2);
  if (Cross(b - a, c - a) == 0) return;
  // Turns every triangle the same way round, so that a point inside has all three products
  // positive. The small tolerance keeps seams between neighbours from opening.
  if (Cross(b - a, c - a) < 0) std::swap(b, c);
  for (int y = low.y; y <= high.y; ++y) {
    for (int x = low.x; x <= high.x; ++x) {
      const Vec2 p(x, y);
      if (std::min({Cross(b - a, p - a), Cross(c - b, p - b), Cross(a - c, p - c)}) >= -kSeam)
        Cell(x, y) = -kFar;
    }
  }
}

// One sweep from the top left and one back, each taking the best of the neighbours behind it.
void Field::Measure() {
  constexpr IVec2 kBehind[] = {{-1, 0}, {-1, -1}, {0, -1}, {1, -1}};
  // Keeps just the sign, so the old distances cannot hold the new ones down.
  for (float& cell : cells_) cell = std::copysign(kFar, cell);
  for (const int way : {1, -1}) {
    const int first = way > 0 ? 1 : count_ - 2;
    for (int y = first; y > 0 && y < count_ - 1; y += way) {
      for (int x = first; x > 0 && x < count_ - 1; x += way) {
        float& cell = Cell(x, y);
        for (const IVec2& step : kBehind) {
          const float other = Cell(x + step.x * way, y + step.y * way);
          const float gap = step.x && step.y ? kDiagonal : kCell;
          // A neighbour across the edge puts the edge halfway between them. Outward from it, cells
          // in a row therefore get .2, .6, 1 and so on.
          const float reach = (other < 0) == (cell < 0) ? abs(other) + gap : gap / 2;
          cell = std::copysign(std::min(abs(cell), reach), cell);
        }
      }
    }
  }
  Smooth();
}

void Field::Smooth() {
  for (const IVec2& step : {IVec2(1, 0), IVec2(0, 1)}) {
    // Averages must read the values from before this pass, hence the copy. Two rings are left
    // alone, because the outermost one's 1000 would leak inward.
    const Field rough = *this;
    for (int y = 2; y < count_ - 2; ++y) {
      for (int x = 2; x < count_ - 2; ++x) {
        Cell(x, y) = (rough.Cell(x - step.x, y - step.y) + rough.Cell(x, y) +
                      rough.Cell(x + step.x, y + step.y)) /
                     3;
      }
    }
  }
}

Field Field::Grown(float amount) const {
  Field grown = *this;
  // Growing by 5 takes a cell from 3 outside to 2 inside. The shifted numbers are no longer true
  // distances where gaps have closed, so they are measured afresh.
  for (float& cell : grown.cells_) cell -= amount;
  grown.Measure();
  return grown;
}

float Field::At(Vec2 point) const {
  // Rounds to the nearest cell. A point off the drawing reads the outer ring, which is 1000.
  const IVec2 cell = glm::clamp(IVec2(point / kCell + .5f), 0, count_ - 1);
  return Cell(cell.x, cell.y);
}

Vec2 Field::Outward(Vec2 point) const {
  constexpr Vec2 kAcross{2, 0}, kDown{0, 2};
  return Normalised(
      Vec2(At(point + kAcross) - At(point - kAcross), At(point + kDown) - At(point - kDown)));
}

// In each square of four cells, a line runs from a side where the way round it leaves the area to
// the next side where it enters again; the square beyond that side takes the line on.
std::vector<Outline> Field::Contours(float level) const {
  constexpr IVec2 kCorners[] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}};
  struct Crossing {
    Vec2 point;
    int next;
  };
  std::map<int, Crossing> crossings;
  for (int y = 0; y + 1 < count_; ++y) {
    for (int x = 0; x + 1 < count_; ++x) {
      const auto height = [&](int i) { return Cell(x + kCorners[i].x, y + kCorners[i].y) - level; };
      const auto sideID = [&](int i) {
        // Doubled coordinates give a side's middle whole numbers: between (3, 5) and (4, 5) it is
        // (7, 10). Both squares that share the side get the same number.
        const IVec2 middle = 2 * IVec2(x, y) + kCorners[i] + kCorners[i + 1];
        return middle.y * 2 * count_ + middle.x;
      };
      for (int i = 0; i < 4; ++i) {
        if (height(i) >= 0 || height(i + 1) < 0) continue;
        int entry = (i + 1) % 4;
        while (height(entry + 1) >= 0) entry = (entry + 1) % 4;
        // Heights of -1 and 3 put the crossing a quarter of the way along.
        const float share = height(i) / (height(i) - height(i + 1));
        const Vec2 point = Vec2(x, y) + mix(Vec2(kCorners[i]), Vec2(kCorners[i + 1]), share);
        crossings[sideID(i)] = {point * kCell, sideID(entry)};
      }
    }
  }

  std::vector<Outline> loops;
  while (!crossings.empty()) {
    Outline& loop = loops.emplace_back();
    // Taking each crossing out as it is followed ends the loop when its first one is found gone.
    for (auto taken = crossings.extract(crossings.begin()); taken;
         taken = crossings.extract(taken.mapped().next)) {
      loop.push_back(taken.mapped().point);
    }
  }
  return loops;
}

}  // namespace dw::baker::maps
