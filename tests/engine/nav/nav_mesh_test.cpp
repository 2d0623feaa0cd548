#include "engine/nav/nav_mesh.h"

#include "engine/scene/template.h"
#include "support/support.h"
#include "test_ground.h"

namespace dw {
namespace {

using test::Near;
using testing::HasSubstr;

TEST(NavMesh, FindsTheNearestPointWithinARadiusByArea) {
  const NavMesh mesh(BuildNavMesh(test::Yard()));
  const Vec3 underDeck(15, 1, 16);
  EXPECT_TRUE(Near(mesh.Nearest(underDeck, 5).value().position, {15, 0, 16}, 0.01f));
  const NavPoint deck = mesh.Nearest(underDeck, 5, AreaMask(NavArea::Jump)).value();
  EXPECT_TRUE(Near(deck.position, {15, 3, 16}, 0.01f));
  EXPECT_EQ(deck.area, NavArea::Jump);

  // The corner of the ground is inside a box of this reach, but not inside the sphere.
  EXPECT_FALSE(mesh.Nearest({-21, 1.5f, -21}, 2));
  EXPECT_TRUE(mesh.Nearest({-21, 1.5f, -21}, 3));
  EXPECT_FALSE(NavSurface::Current().Nearest({0, 0, 0}, 100));
}

TEST(NavMesh, FollowsRollingGroundClosely) {
  const auto at = [](float x, float z) { return Vec3(x, std::sin(x / 4) + std::cos(z / 5), z); };
  NavGeometry hills;
  for (float x = 0; x < 30; ++x) {
    for (float z = 0; z < 30; ++z) {
      test::AddQuad(hills, at(x, z), at(x, z + 1), at(x + 1, z + 1), at(x + 1, z));
    }
  }
  const std::string bytes = BuildNavMesh(hills);
  EXPECT_EQ(bytes, BuildNavMesh(hills));
  const NavMesh mesh(bytes);
  float worst = 0;
  for (float x = 1; x < 29; x += 0.7f) {
    for (float z = 1; z < 29; z += 0.7f) {
      worst = std::max(worst, glm::distance(mesh.Nearest(at(x, z), 1).value().position, at(x, z)));
    }
  }
  EXPECT_LT(worst, 0.12f);
}

TEST(NavMesh, PathsGoRoundWallsAndUpRampsOrEndAsNearAsTheyCan) {
  const NavMesh mesh(BuildNavMesh(test::Yard()));
  EXPECT_EQ(mesh.FindPath({-18, 0, -18}, {-2, 1, 18}).corners.size(), 2u);

  const NavPath round = mesh.FindPath({-5, 0, 0}, {5, 0, 0});
  EXPECT_TRUE(round.complete);
  EXPECT_NEAR(round.Length(), 23.3f, 0.8f);

  const NavPath up = mesh.FindPath({15, 0, 16}, {15, 3, 16});
  EXPECT_TRUE(up.complete);
  EXPECT_GT(up.Length(), 18);

  NavGeometry split = test::Yard();
  split.volumes.push_back({{{-1, 9}, {1, 9}, {1, 21}, {-1, 21}}});
  const NavPath partial = NavMesh(BuildNavMesh(split)).FindPath({-15, 0, 0}, {5, 0, 0});
  EXPECT_FALSE(partial.complete);
  EXPECT_TRUE(Near(partial.corners.back(), {-0.4f, 0, 0}, 0.5f));
}

// A square 40 m across about the origin, with two houses 3 m high across the middle and an alley
// 1.5 m wide between them, at x = 0.
constexpr Rect kHouses[] = {{{-12, -4}, {-0.75f, 4}}, {{0.75f, -4}, {12, 4}}};

NavGeometry Alley() {
  NavGeometry ground;
  test::AddFloor(ground, {{-20, -20}, {20, 20}}, 0);
  for (const auto& [low, high] : kHouses) {
    const Vec3 corners[] = {
        {low.x, 0, low.y}, {low.x, 0, high.y}, {high.x, 0, high.y}, {high.x, 0, low.y}};
    for (int side = 0; side < 4; ++side) {
      const Vec3 from = corners[side], to = corners[(side + 1) % 4];
      test::AddQuad(ground, from, from + kUp * 3.f, to + kUp * 3.f, to);
    }
    test::AddFloor(ground, {low, high}, 3);
  }
  return ground;
}

float DistanceToHouses(Vec3 point) {
  float nearest = kInfinity;
  for (const auto& [low, high] : kHouses) {
    const Vec2 spot(point.x, point.z);
    nearest = std::min(nearest, glm::distance(spot, glm::clamp(spot, low, high)));
  }
  return nearest;
}

TEST(NavMesh, ABroadPathGoesRoundAnAlleyUnlessItIsTheOnlyWay) {
  constexpr float kBerth = 1.5f;
  const Vec3 south(0, 0, -10), north(0, 0, 10);
  const NavMesh street(BuildNavMesh(Alley()));
  EXPECT_NEAR(street.FindPath(south, north).Length(), 20, 0.1f);

  const NavPath round = street.FindPath(south, north, kAllAreas, kBerth);
  EXPECT_TRUE(round.complete);
  ASSERT_GT(round.corners.size(), 2u);
  for (size_t index = 1; index + 1 < round.corners.size(); ++index) {
    const Vec3 corner = round.corners[index];
    EXPECT_GT(std::abs(corner.x), 12) << corner.x << ", " << corner.z;
    // The ground stops 0.3 m short of the walls.
    EXPECT_GT(DistanceToHouses(corner), kBerth) << corner.x << ", " << corner.z;
  }

  NavGeometry closed = Alley();
  for (const float side : {-1.f, 1.f}) {
    closed.volumes.push_back({{{11 * side, -4}, {21 * side, -4}, {21 * side, 4}, {11 * side, 4}}});
  }
  const NavPath through = NavMesh(BuildNavMesh(closed)).FindPath(south, north, kAllAreas, kBerth);
  EXPECT_TRUE(through.complete);
  EXPECT_NEAR(through.Length(), 20, 0.1f);
}

// A square 40 m across about the origin with a deck in the middle, 8 m along x and 6 m along z,
// level with the ground, that only walkers may use.
NavGeometry Deck() {
  NavGeometry ground;
  test::AddFloor(ground, {{-4, -3}, {4, 3}}, 0, NavArea::Jump);
  for (const Rect& around : {Rect{{-20, -20}, {20, -3}}, Rect{{-20, 3}, {20, 20}},
                             Rect{{-20, -3}, {-4, 3}}, Rect{{4, -3}, {20, 3}}}) {
    test::AddFloor(ground, around, 0);
  }
  return ground;
}

// How far along the path it first comes onto the deck, if it does after `from` metres. Running
// along the deck's edge is not on it.
std::optional<float> FirstOnTheDeck(const NavPath& path, float from = 0) {
  float along = 0;
  for (size_t index = 1; index < path.corners.size(); ++index) {
    const Vec3 a = path.corners[index - 1], b = path.corners[index];
    for (float gone = 0; gone <= glm::distance(a, b); gone += 0.1f) {
      const Vec3 spot = mix(a, b, gone / glm::distance(a, b));
      if (along + gone >= from && std::abs(spot.x) < 3.9f && std::abs(spot.z) < 2.9f)
        return along + gone;
    }
    along += glm::distance(a, b);
  }
  return std::nullopt;
}

TEST(NavMesh, AWayKeptToSomeGroundWalksOnlyToAndFromIt) {
  constexpr int kGround = AreaMask(NavArea::Default);
  const NavMesh yard(BuildNavMesh(Deck()));
  for (const float berth : {0.f, 1.5f}) {
    SCOPED_TRACE(berth);
    const NavPath across = yard.FindPathKeptTo({-15, 0, 0}, {15, 0, 0}, kAllAreas, kGround, berth);
    EXPECT_TRUE(across.complete);
    EXPECT_FALSE(FirstOnTheDeck(across));
    EXPECT_TRUE(FirstOnTheDeck(yard.FindPath({-15, 0, 0}, {15, 0, 0}, kAllAreas, berth)));

    // To the middle of the deck it stops at its foot, on the side it comes from.
    const NavPath in = yard.FindPathKeptTo({1, 0, -15}, {1, 0, 0}, kAllAreas, kGround, berth);
    EXPECT_TRUE(in.complete);
    EXPECT_TRUE(Near(in.corners.back(), {1, 0, -3}, 0.1f));
    EXPECT_FALSE(FirstOnTheDeck(in));

    // From it, it walks off the deck first, and then keeps off it.
    const NavPath out = yard.FindPathKeptTo({-1, 0, 0}, {-15, 0, 15}, kAllAreas, kGround, berth);
    EXPECT_TRUE(out.complete);
    EXPECT_TRUE(Near(out.corners.front(), {-1, 0, 0}, 0.01f));
    EXPECT_TRUE(Near(out.corners.back(), {-15, 0, 15}, 0.01f));
    EXPECT_FALSE(FirstOnTheDeck(out, 4));

    // With no ground of its own on the way, it is the walk.
    const NavPath on = yard.FindPathKeptTo({-2, 0, 0}, {2, 0, 1}, kAllAreas, kGround, berth);
    EXPECT_TRUE(on.complete);
    EXPECT_EQ(on.corners.size(), 2u);
  }
}

TEST(NavMesh, KeepsOnlyPermittedGroundThatTheSeedsReach) {
  NavGeometry yard = test::Yard();
  test::AddFloor(yard, {{-15, -15}, {-10, -10}}, 5);
  test::AddFloor(yard, {{5, -15}, {15, -5}}, 0, NavArea::NotWalkable);
  yard.limits = {{-17, 0, -17}, {19, 0, 19}};
  yard.seeds = {{-5, 0, 0}};
  const NavMesh mesh(BuildNavMesh(yard));
  EXPECT_TRUE(mesh.Nearest({15, 3, 16}, 0.1f));
  for (Vec3 dropped : {Vec3(-12, 5, -12), {10, 0, -10}, {-18, 0, 0}, {19.5f, 0, 0}}) {
    EXPECT_FALSE(mesh.Nearest(dropped, 0.5f)) << dropped.x;
  }

  yard.seeds = {{0, 50, 0}};
  EXPECT_THAT(test::ErrorOf([&] { BuildNavMesh(yard); }), HasSubstr("seed (0, 50, 0)"));
}

TEST(NavMesh, ADamagedFileIsRefusedOrHarmless) {
  NavGeometry floor;
  test::AddFloor(floor, {{0, 0}, {20, 5}}, 0);
  const std::string bytes = BuildNavMesh(floor);
  test::AddResources({{"cut.nav", bytes.substr(0, bytes.size() - 1)}});
  const Template scene =
      Template::FromText(R"({"components": {"NavSurface": {"mesh": "cut.nav"}}})");
  EXPECT_THAT(test::ErrorOf([&] { scene.Instantiate(); }),
              testing::AllOf(HasSubstr("cut.nav"), HasSubstr("cut short")));

  for (size_t index = 0; index < bytes.size(); ++index) {
    std::string damaged = bytes;
    damaged[index] ^= 0x5a;
    test::ErrorOf([&] { NavMesh(damaged).FindPath({1, 0, 1}, {19, 0, 4}); });
  }
}

}  // namespace
}  // namespace dw
