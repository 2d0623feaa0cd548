#include <gtest/gtest.h>

#include "baker/places/badlands/strata.h"
#include "baker/places/forest/flora.h"
#include "baker/places/markers.h"
#include "baker/places/walking.h"
#include "baker/scenery/nature.h"

namespace dw::baker {
namespace {

struct Kind {
  const char* name;
  std::function<Piece(float size, int seed)> make;
};

const Kind kKinds[] = {
    {"boulder", [](float size, int seed) { return rocks::Boulder(size, seed); }},
    {"fallen block",
     [](float size, int seed) { return badlands::FallenBlock(size, seed, palette::kRock); }},
    {"crag", [](float size, int seed) { return forest::Crag(size, size * 2.5f, seed); }},
};

constexpr float kSlope = .25f;

// Ground that rises to the east, as under many of the rocks that are scattered.
Layout Slope() {
  Layout layout;
  layout.SetTerrain({.area = {{-10, -10}, {10, 10}},
                     .height = [](Vec2 p) { return p.x * kSlope; },
                     .soil = [](Vec2) { return palette::kSand; },
                     .soilMapSize = 16});
  layout.bound = Oblong({0, 0}, {18, 18});
  markers::Exit(layout, SceneInOutType::ToCanyon, {{0, -8}, 0});
  return layout;
}

// How far a rock stands out of the ground below each of its corners.
float RiseOf(const Layout& layout, const Shape& shape) {
  float rise = -kInfinity;
  for (const Vertex& v : shape.corners)
    rise = std::max(rise, v.position.y - layout.Resolve(Plan(v.position)).y);
  return rise;
}

// The farthest that a level ray from `origin` crosses the shape, or 0.
float Reach(const Shape& shape, Vec3 origin, Vec2 way) {
  const Vec3 direction = Raised(way, 0);
  float farthest = 0;
  for (size_t i = 0; i < shape.corners.size(); i += 3) {
    const Vec3 a = shape.corners[i].position;
    const Vec3 ab = shape.corners[i + 1].position - a, ac = shape.corners[i + 2].position - a;
    const Vec3 across = cross(direction, ac), offset = origin - a, up = cross(offset, ab);
    const float det = dot(ab, across);
    if (abs(det) < 1e-9f) continue;
    const float u = dot(offset, across) / det, v = dot(direction, up) / det;
    if (u >= 0 && v >= 0 && u + v <= 1) farthest = std::max(farthest, dot(ac, up) / det);
  }
  return farthest;
}

// A rock set down on the slope at x = 0, and sunk into it this far.
const PlacedPiece& SetDown(Layout& layout, const Piece& rock, float sunk) {
  layout.Place(rock, Vec3(0, -sunk, 0));
  return layout.Pieces().back();
}

// Sizes about the step, set into the ground at several depths: what counts is how far a rock
// stands out of the ground where it lies, not how tall it was made.
TEST(Rocks, OnlyThoseRisingHigherThanAStepOutOfTheGroundStopAnything) {
  int low = 0, high = 0, lowButTall = 0;
  for (const Kind& kind : kKinds) {
    SCOPED_TRACE(kind.name);
    for (int seed = 1; seed < 60; ++seed) {
      const float size = .3f + .01f * seed, sunk = .1f * (seed % 5);
      Layout layout = Slope();
      const Piece rock = kind.make(size, seed);
      const PlacedPiece& placed = SetDown(layout, rock, sunk);
      const float rise = RiseOf(layout, placed.piece.solid);
      SCOPED_TRACE(
          fmt::format("size {:.2f}, seed {}, sunk {:.1f}: rises {:.2f} m", size, seed, sunk, rise));
      EXPECT_TRUE(placed.piece.rock.corners.empty());
      if (rise <= kHighestStep) {
        ++low;
        lowButTall += BoundsOf(rock.solid).high.y > kHighestStep;
        EXPECT_TRUE(placed.piece.collision.corners.empty());
        EXPECT_TRUE(placed.piece.barrier.corners.empty());
        continue;
      }
      ++high;
      EXPECT_FALSE(placed.piece.collision.corners.empty());
      EXPECT_FALSE(placed.piece.barrier.corners.empty());
    }
  }
  // Both sides of the line are tried, and rocks that were made taller than a step but are sunk.
  EXPECT_GT(low, 20);
  EXPECT_GT(high, 20);
  EXPECT_GT(lowButTall, 10);
}

// A wall where no rock is drawn would stop a man, a horse, a shot or the camera in the open, so
// what a rock stops must keep within its drawn outline at every height that a body reaches.
TEST(Rocks, WhatARockStopsLiesWithinItsDrawnOutline) {
  constexpr float kTolerance = .03f, kReach = 2.5f;
  for (const Kind& kind : kKinds) {
    for (const float size : {.8f, 1.4f, 2.4f}) {
      for (int seed = 1; seed < 4; ++seed) {
        SCOPED_TRACE(fmt::format("{} of size {:.1f}, seed {}", kind.name, size, seed));
        Layout layout = Slope();
        const Piece& rock = SetDown(layout, kind.make(size, seed), .05f * seed).piece;
        ASSERT_FALSE(rock.barrier.corners.empty());
        float worst = 0;
        for (int degrees = 0; degrees < 360; degrees += 10) {
          const Vec2 way = Heading(degrees);
          for (float y = layout.Resolve(Vec2(0)).y - 1; y < kReach; y += .05f) {
            const float drawn = Reach(rock.solid, {0, y, 0}, way);
            for (const Shape* stops : {&rock.barrier, &rock.collision})
              worst = std::max(worst, Reach(*stops, {0, y, 0}, way) - drawn);
          }
        }
        EXPECT_LE(worst, kTolerance);
      }
    }
  }
}

TEST(Rocks, ARiderCrossesALowRockButGoesRoundAHighOne) {
  Layout layout = Slope();
  const auto lowest = [](float size) {
    for (int seed = 1;; ++seed) {
      const Piece rock = rocks::Boulder(size, seed);
      if (BoundsOf(rock.solid).high.y < kHighestStep) return rock;
    }
  };
  layout.Place(lowest(.45f), {-4, 0});
  // Made taller than a step, but set so deep into the ground that a foot steps over it.
  layout.Place(rocks::Boulder(.9f, 2), layout.Resolve({0, 4}) - kY * .6f);
  layout.Place(rocks::Boulder(.9f, 1), {4, 0});
  const float top = BoundsOf(layout.Pieces().back().piece.solid).high.y;
  const NavMesh ground(NavMeshOf(layout, CollisionOf(layout)));
  const auto standsAt = [&](Vec3 at) { return ground.Nearest(at, .1f).has_value(); };
  EXPECT_TRUE(standsAt(layout.Resolve({-4, 0})));
  EXPECT_TRUE(standsAt(layout.Resolve({0, 4})));
  EXPECT_FALSE(standsAt(layout.Resolve({4, 0})));
  EXPECT_FALSE(standsAt({4, top, 0}));
}

}  // namespace
}  // namespace dw::baker
