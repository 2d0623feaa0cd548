#include <gtest/gtest.h>

#include "baker/places/badlands/strata.h"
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
};

// Sizes about the step, where the rule used to go by size rather than by what is drawn.
TEST(Rocks, OnlyThoseHigherThanAStepStopFeetAndNobodyStandsOnThem) {
  int low = 0, high = 0;
  for (const Kind& kind : kKinds) {
    SCOPED_TRACE(kind.name);
    for (int seed = 1; seed < 120; ++seed) {
      const float size = .4f + .005f * seed;
      const Piece rock = kind.make(size, seed);
      const float height = BoundsOf(rock.solid).high.y;
      SCOPED_TRACE(fmt::format("size {:.3f}, seed {}, {:.2f} m high", size, seed, height));
      if (height <= kHighestStep) {
        ++low;
        EXPECT_TRUE(rock.collision.corners.empty());
        EXPECT_TRUE(rock.barrier.corners.empty());
        continue;
      }
      ++high;
      ASSERT_FALSE(rock.collision.corners.empty());
      ASSERT_FALSE(rock.barrier.corners.empty());
      EXPECT_GE(BoundsOf(rock.barrier).high.y, height);
    }
  }
  // Both sides of the line are tried.
  EXPECT_GT(low, 10);
  EXPECT_GT(high, 10);
}

TEST(Rocks, ARiderCrossesALowRockButGoesRoundAHighOne) {
  Layout layout;
  layout.SetTerrain({.area = {{-10, -10}, {10, 10}},
                     .height = [](Vec2) { return 0.f; },
                     .soil = [](Vec2) { return palette::kSand; },
                     .soilMapSize = 16});
  layout.bound = Oblong({0, 0}, {18, 18});
  markers::Exit(layout, SceneInOutType::ToCanyon, {{0, -8}, 0});
  const auto lowest = [](float size) {
    for (int seed = 1;; ++seed) {
      const Piece rock = rocks::Boulder(size, seed);
      if (BoundsOf(rock.solid).high.y < kHighestStep) return rock;
    }
  };
  layout.Place(lowest(.45f), {-3, 0});
  layout.Place(rocks::Boulder(.9f, 1), {3, 0});
  const NavMesh ground(NavMeshOf(layout, CollisionOf(layout)));
  const auto standsAt = [&](float x) { return ground.Nearest({x, 0, 0}, .05f).has_value(); };
  EXPECT_TRUE(standsAt(-3));
  EXPECT_FALSE(standsAt(3));
}

}  // namespace
}  // namespace dw::baker
