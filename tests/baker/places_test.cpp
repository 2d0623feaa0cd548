#include <gtest/gtest.h>

#include "baker/kit/occluders.h"
#include "baker/places/forest/flora.h"
#include "baker/places/markers.h"
#include "baker/places/mine/works.h"
#include "baker/places/place.h"
#include "baker/places/walking.h"
#include "baker/scenery/buildings.h"
#include "baker/scenery/nature.h"
#include "baker/scenery/props.h"
#include "engine/base/error.h"
#include "engine/scene/template.h"

namespace dw::baker {
namespace {

using markers::Exit;

// A slope that rises to the east, bounded 15 m around the origin.
Layout Hillside() {
  Layout layout;
  layout.SetTerrain({.area = {{-20, -20}, {20, 20}},
                     .height = [](Vec2 p) { return p.x * .1f + .3f * Patches(p, 5, 1); },
                     .soil = [](Vec2) { return palette::kSand; },
                     .soilMapSize = 32});
  layout.bound = Oblong({0, 0}, {30, 30});
  Exit(layout, SceneInOutType::ToCanyon, {{0, -8}, 30});
  return layout;
}

SettledMarkers Settle(const Layout& layout) {
  const Shape collision = CollisionOf(layout);
  return SettleMarkers(layout, NavMesh(NavMeshOf(layout, collision)), collision);
}

TEST(Path, FindsTheSameFootAsASearchOfEveryPoint) {
  const Path path{{0, 0}, {40, 5}, {45, 40}, {5, 12}, {-30, 50}};
  const Outline points = path.Points(.05f);
  Dice dice{1};
  for (int i = 0; i < 200; ++i) {
    const Vec2 point{dice(-50, 70), dice(-20, 70)};
    float nearest = kInfinity;
    for (const Vec2& other : points) nearest = std::min(nearest, distance(point, other));
    EXPECT_NEAR(path.Distance(point), nearest, .03f);
  }
  EXPECT_TRUE(path.Nearest(path.At(20, 2)).onRight);
  EXPECT_NEAR(path.Nearest(path.At(20, -2)).along, 20, .3f);
}

TEST(Places, MarkersAndLightReachTheLoadedTemplate) {
  Layout layout = Hillside();
  markers::Post(layout, ScenePosType::NV_Blacksmith, {{8, 3}, 90});
  layout.Place({.lamps = {{kY * 2.f}}}, {-4, 0, 4});
  layout.objects.push_back({.name = "Fence",
                            .piece = props::Barrel(),
                            .shown = false,
                            .wall = layout.Along({{0, 0}, {5, 0}}, 3)});
  constexpr float kRigDistance = 4;
  const Files files = BakePlace("Test", layout, Quality::Final, kRigDistance);
  Node& place = Template::Load("Places/Test", MemoryAssets("baked", files)).Instantiate();

  const Node& stand = *place.Find("Posts/NV_Blacksmith/PlayerTrans");
  EXPECT_LT(distance(stand.Position(), layout.Resolve({10.5f, 3})), .2f);
  EXPECT_LT(Angle(stand.Forward(), -kX), .1f);
  // The view behind him stands where the rig will, and looks at his head.
  const Node& eye = *place.Find("Posts/NV_Blacksmith/CamereTrans");
  const Vec3 head = stand.Position() + kY * 2.05f;
  EXPECT_NEAR(distance(eye.Position(), head), kRigDistance, .2f);
  EXPECT_LT(Angle(eye.Forward(), head - eye.Position()), 3);
  EXPECT_LT(Angle(Flattened(eye.Forward()), -kX), .1f);
  EXPECT_TRUE(NavSurface::Current()
                  .FindPath(place.Find("Exits/ToCanyon")->Position(), stand.Position())
                  .complete);
  EXPECT_FALSE(place.Find("Objects/Fence/Wall1")->IsLive());
  EXPECT_GT(Environment::Current()->Probe({-4, 1, 4}).strength, .5f);
  EXPECT_EQ(files, BakePlace("Test", layout, Quality::Final, kRigDistance));
}

TEST(Places, MarkersThatCannotBeWalkedToFailTheBake) {
  Layout layout = Hillside();
  Outline pen = Oblong({6, 6}, {6, 6});
  pen.push_back(pen.front());
  layout.Add(props::Fence(layout.Along(pen, 2)));
  layout.MarkStand("Penned", {6, 6});
  layout.MarkStand("OutOfBounds", {-18, 0});
  markers::SpawnArea(layout, ScenePosType::NV_Square, {-5, 5}, 1, 9);
  EXPECT_EQ(Settle(layout).problems.size(), 3u);
  EXPECT_THROW(BakePlace("Test", layout, Quality::Final, 4), Error);
}

TEST(Places, CoverLiesBehindWhatHidesItFromTheCentre) {
  Layout layout = Hillside();
  layout.Place(Obstacle(Block({4, 1, .5f})), {0, 6});
  layout.Place(Obstacle(Block({4, 3, .5f})), {0, -4});
  markers::ShootPositions(layout, {0, 0}, 9, 12);
  std::map<std::string, Vec3> found;
  for (const Marker& marker : Settle(layout).markers) {
    if (marker.path.starts_with("ShootPositions/")) found[marker.path] = marker.position;
  }
  EXPECT_EQ(found.size(), 12u);
  EXPECT_NEAR(found.at("ShootPositions/Cover0").z, 7.2f, .8f);
  EXPECT_NEAR(found.at("ShootPositions/Wall0").z, -5.2f, .8f);
}

TEST(Places, ScatterKeepsOffRoadsAndObstacles) {
  Layout layout = Hillside();
  layout.AddRoad({{{-10, -20}, {-10, 20}}, 4});
  layout.Place(Obstacle(Block({6, 2, 6})), {8, 8});
  layout.Scatter({.count = 400}, [](int) { return Piece{Block(Vec3(.1f))}; });
  EXPECT_GT(layout.Pieces().size(), 200u);
  for (const PlacedPiece& placed : std::span(layout.Pieces()).subspan(1)) {
    const Vec2 at = Plan(BoundsOf(placed.piece.solid).Centre());
    EXPECT_GT(abs(at.x + 10), 2);
    EXPECT_FALSE(Encloses(Oblong({8, 8}, {6, 6}), at));
  }
}

TEST(Places, WallsShutOutSunAndLamps) {
  Layout layout;
  layout.atmosphere.toSun = {1, .5f, 0};
  layout.Place({.solid = Block({.4f, 4, 20}), .lamps = {{{2, 1, 0}}}}, {0, 0});
  const Lighting lighting(layout, Quality::Final);
  const auto lightAt = [&](float x) {
    const Shape tile = Panel(Vec2(.1f), {}, {}).Turned({90, 0, 0}).At(kX * x);
    return lighting.Lit(tile, 2.5f).vertices[0].light;
  };
  const Vec4 open = lightAt(4), behind = lightAt(-.4f);
  EXPECT_EQ(Vec2(open), Vec2(1, 1));
  EXPECT_LT(behind.x, .75f);
  EXPECT_EQ(behind.y, 0);
  EXPECT_LT(behind.z, open.z / 3);
}

// The third-person camera keeps out of collision only, so whatever a shop hangs over its boardwalk
// at the height of the camera must have some: posts, the hanging sign and the lantern.
TEST(Places, WhatHangsOverABoardwalkStopsTheCamera) {
  using namespace buildings;
  constexpr float kReach = .15f;
  const Piece shop = FalseFronted({"SHERIFF", "JAIL", 7.5f, 1, Parapet::Stepped, Porch::Roof,
                                   palette::kTimber, palette::kInk, palette::kCream, palette::kInk},
                                  1);
  std::vector<Bounds> stops;
  for (size_t i = 0; i + 2 < shop.collision.corners.size(); i += 3) {
    Bounds& stop = stops.emplace_back();
    for (size_t k = i; k < i + 3; ++k) stop.Include(shop.collision.corners[k].position);
  }
  int drawn = 0;
  for (const Shape* shape : {&shop.solid, &shop.detail}) {
    for (const Vertex& corner : shape->corners) {
      const Vec3 p = corner.position;
      // Out over the boardwalk, from the cowboy's shoulder to the lantern's foot.
      if (p.z > -.3f || p.z < -kDeckDepth - 1.5f || p.y < 1.8f || p.y > 2.6f) continue;
      ++drawn;
      const bool stopped = std::ranges::any_of(stops, [&](const Bounds& stop) {
        return all(greaterThanEqual(p, stop.low - kReach)) &&
               all(lessThanEqual(p, stop.high + kReach));
      });
      EXPECT_TRUE(stopped) << "nothing stops the camera at " << p.x << ", " << p.y << ", " << p.z;
      if (!stopped) return;
    }
  }
  EXPECT_GT(drawn, 100);
}

// Whether a point lies within closed shapes: a line straight up from it crosses their faces an odd
// number of times.
bool Within(const Shape& closed, Vec3 point) {
  int crossings = 0;
  const std::vector<Vertex>& corners = closed.corners;
  for (size_t i = 0; i + 2 < corners.size(); i += 3) {
    const Vec2 p = Plan(point), a = Plan(corners[i].position) - p,
               b = Plan(corners[i + 1].position) - p, c = Plan(corners[i + 2].position) - p;
    const float ab = a.x * b.y - a.y * b.x, bc = b.x * c.y - b.y * c.x, ca = c.x * a.y - c.y * a.x;
    if (!(ab > 0 && bc > 0 && ca > 0) && !(ab < 0 && bc < 0 && ca < 0)) continue;
    const float sum = ab + bc + ca;
    const float height = (bc * corners[i].position.y + ca * corners[i + 1].position.y +
                          ab * corners[i + 2].position.y) /
                         sum;
    crossings += height > point.y;
  }
  return crossings % 2;
}

// The drawn faces of a piece in a region that have neither its collision nor any of the closed
// `stops` close in front of them, coming from `approach` out, and lie within none of those stops:
// there a camera or a shot that meets only these could pass into what is drawn.
std::vector<Vec3> OpenTo(const Piece& piece, std::vector<const Shape*> stops,
                         const std::function<bool(Vec3)>& within, float approach) {
  constexpr float kReach = .15f;
  const auto inside = [&](Vec3 point) {
    return std::ranges::any_of(stops, [&](const Shape* stop) { return Within(*stop, point); });
  };
  stops.push_back(&piece.collision);
  const Occluders occluders(stops);
  std::vector<Vec3> open;
  for (const Shape* shape : {&piece.solid, &piece.detail}) {
    const std::vector<Vertex>& corners = shape->corners;
    for (size_t i = 0; i + 2 < corners.size(); i += 3) {
      const Vec3 a = corners[i].position, b = corners[i + 1].position, c = corners[i + 2].position;
      const Vec3 centre = (a + b + c) / 3.f, normal = Normalised(cross(b - a, c - a));
      if (normal == Vec3(0) || !within(centre)) continue;
      // From outside, where the face looks; collision faces that way too.
      if (!occluders.Blocked(centre + normal * approach, -normal, approach + kReach) &&
          !inside(centre))
        open.push_back(centre);
    }
  }
  return open;
}

// Leaves aside, whatever stops the camera stops shots as well: the Mine's timber and stone as much
// as a porch post.
TEST(Places, TheCameraCannotBackIntoWhatHangsOverARiderNorAShotPassIntoAnyOfItButLeaves) {
  using namespace buildings;
  const auto shop = [](Porch porch) {
    return FalseFronted({"STORE", "GOODS", 7.5f, 2, Parapet::Stepped, porch, palette::kTeal,
                         palette::kCream, palette::kCream, palette::kRed},
                        2);
  };
  // The slope of the roof or the cloth, from its front edge to the wall.
  const auto roof = [](Vec3 p) { return p.y > 3.1f && p.y < 4 && p.z < -.3f; };
  // All of it above the sand, or above a rider's hat.
  const auto aboveGround = [](Vec3 p) { return p.y > .3f; };
  const auto overARider = [](Vec3 p) { return p.y > 3; };
  // Its boughs, away from the trunk that they hide.
  const auto boughs = [](Vec3 p) { return p.y > 3 && length(Plan(p)) > 1; };
  // A cottonwood's twigs are left to the camera.
  Piece cottonwood = plants::Cottonwood(3);
  cottonwood.detail = {};
  // The camera meets a conifer at the round of its tips, and an aspen at the round of each clump,
  // which may lie a metre or more out from the boughs and leaves between.
  constexpr float kRound = 2;
  std::vector<Vec3> bend;
  for (float x = 0; x < 14; ++x) bend.push_back({x, 5.5f, .02f * x * x});
  const struct {
    const char* name;
    Piece piece;
    std::function<bool(Vec3)> within;
    float approach = .3f;
    bool leaves = false;
  } cases[] = {
      {"a porch roof", shop(Porch::Roof), roof},
      {"an awning", shop(Porch::Awning), roof},
      {"a cactus", plants::Cactus(3), aboveGround},
      {"a cactus with three arms", plants::Cactus(6), aboveGround},
      {"a cottonwood", cottonwood, overARider, .3f, true},
      {"a spruce", forest::Conifer(forest::kSpruce, 4), boughs, kRound, true},
      {"a blue fir", forest::Conifer(forest::kBlueFir, 9), boughs, kRound, true},
      {"an aspen", forest::Aspen(2), overARider, kRound, true},
      // Its canvas, above the driver's seat.
      {"a covered wagon", props::Wagon(), [](Vec3 p) { return p.y > 1.7f; }},
      {"a water tower's trestle", props::WaterTower(), [](Vec3 p) { return p.y < 10; }},
      // Below the sails, and clear of the rod that comes down to them.
      {"a windmill's trestle", props::Windmill(),
       [](Vec3 p) { return p.y < 8.1f && length(Plan(p)) > .1f; }},
      {"a mine's timber set", mine::TimberSet(5), aboveGround},
      // The bents under the deck, which stands 5.5 m up on a gentle bend.
      {"a mine's trestle", mine::Trestle(bend, 2.2f, 6.5f), [](Vec3 p) { return p.y < 5; }},
      // Set .3 m into the floor.
      {"a dripstone", mine::Dripstone(3.3f, 2), [](Vec3 p) { return p.y > .3f; }},
      {"crystals", mine::Crystals(2.6f, 4), [](Vec3) { return true; }},
      // Its frame and deck, up to the tools on it, and clear of the ladder.
      {"a mine's scaffold", mine::Scaffold(2),
       [](Vec3 p) { return p.y < 3.1f && (p.z > -.8f || std::abs(p.x + 1) > .4f); }}};
  const auto expectClosed = [](const std::vector<Vec3>& open, const char* name, const char* what) {
    EXPECT_TRUE(open.empty()) << name << ": nothing stops " << what << " at " << open.front().x
                              << ", " << open.front().y << ", " << open.front().z << " and "
                              << open.size() - 1 << " more";
  };
  for (const auto& [name, piece, within, approach, leaves] : cases) {
    expectClosed(OpenTo(piece, {&piece.cameraStop, &piece.shotStop}, within, approach), name,
                 "the camera");
    if (!leaves) expectClosed(OpenTo(piece, {&piece.shotStop}, within, approach), name, "a shot");
  }
}

}  // namespace
}  // namespace dw::baker
