// Each place is entered as the game enters it, from its bundle where it has one.
#include <algorithm>
#include <span>
#include <tuple>

#include "app/app.h"
#include "content/shipped_tables.h"
#include "engine/nav/nav_agent.h"
#include "engine/nav/nav_mesh.h"
#include "engine/physics/physics.h"
#include "engine/render/renderer.h"
#include "engine/shell/frame.h"
#include "game/core/play_state.h"
#include "game/data/loot.h"
#include "game/data/mini_games.h"
#include "game/data/population.h"
#include "game/device/scene_ctrl.h"
#include "game/overlay/minimap/minimap_ctrl.h"
#include "game/world/camera/camera_orbit.h"
#include "game/world/exits.h"
#include "game/world/posts.h"
#include "game/world/scene_references.h"
#include "support/drawn.h"

namespace dw::test {
namespace {

using enum GameScenes;

constexpr GameScenes kPlaces[] = {NoviceVillage, Bar, Canyon, Cell, Forest, Mine, Cemetery};
constexpr float kArrivalDistance = 0.15f;

class Place : public testing::TestWithParam<GameScenes> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(StepUntil([] { return Scene::Name() == "NoviceVillage"; }));
    GameSceneCtrl::LoadingScene(place, SceneState::ForFighting);
    StepFrames();
    ASSERT_TRUE(StepUntil([] { return Scene::Name() != "Empty"; }));
    ASSERT_EQ(Scene::Name(), SceneStatus::SceneName(place));
    root = ScenePosCtrl::GetInstance()->GetNode();
    entrance = root->Find("Exits")->Child(0).Position();
  }

  // Within `slack` of ground that a walker from the entrance can get to.
  testing::AssertionResult Reachable(const Node* node, float slack = kArrivalDistance) const {
    if (!node) return testing::AssertionFailure() << "it is missing";
    const NavPath path = NavSurface::Current().FindPath(entrance, node->Position());
    if (!path.complete) return testing::AssertionFailure() << node->Path() << " is cut off";
    const Vec3 rest = node->Position() - path.corners.back();
    if (glm::length(Flattened(rest)) <= slack && std::abs(rest.y) < 1)
      return testing::AssertionSuccess();
    return testing::AssertionFailure() << node->Path() << " is " << glm::length(rest) << " m off";
  }

  // The mini-games find their stands by nodes of their own.
  Node* PostAt(ScenePosType position) const {
    Node* post = ScenePosCtrl::GetInstance()->GetScenePos(position);
    const std::map<ScenePosType, const char*> stands{
        {ScenePosType::NV_RideHorse, "HorseRide"},
        {ScenePosType::NV_QuickDraw, "QuickDraw"},
        {ScenePosType::NV_ShootPractice, "ShootPractice"},
        {ScenePosType::Bar_Dart, "Dart"},
        {ScenePosType::Bar_TwentyOne, "TwentyOne"}};
    if (post || !stands.contains(position)) return post;
    return root->Find(fmt::format("{}/MissionReceivePos", stands.at(position)));
  }

  // Whether the camera, which backs off from the layers that its rig names, stops on the way.
  static std::optional<RayHit> CameraWall(Vec3 from, Vec3 to) {
    return Physics::Linecast(from, to, LayerMask::Named({"Default", "CameraStop", "SightStop"}),
                             Triggers::Ignore);
  }
  static bool StopsCamera(Vec3 from, Vec3 to) { return CameraWall(from, to).has_value(); }

  // Whether the player's shots, or an outlaw's, stop on the way.
  static bool StopsShots(Vec3 from, Vec3 to) {
    return Physics::Linecast(from, to, PlayState::GunHitLayer) ||
           Physics::Linecast(from, to, PlayState::EnemyGunMask);
  }

  // Whether the player's shots and an outlaw's both stop on the way, and the camera too.
  static bool StopsShotsAndCamera(Vec3 from, Vec3 to) {
    return Physics::Linecast(from, to, PlayState::GunHitLayer) &&
           Physics::Linecast(from, to, PlayState::EnemyGunMask) && StopsCamera(from, to);
  }

  // Leaves and falling water stop the camera, which would see nothing else from inside them, and
  // nothing else: shots fly through, as a rider rides under them.
  void ExpectEachStopsTheCameraAlone(std::span<const std::tuple<const char*, Vec3, Vec3>> lines) {
    for (const auto& [what, from, to] : lines) {
      EXPECT_TRUE(StopsCamera(from, to)) << what;
      EXPECT_FALSE(StopsShots(from, to)) << what;
    }
  }

  // That far above the walked ground nearest to a spot.
  static Vec3 AboveGround(float x, float z, float height) {
    const Vec3 spot(x, 0, z);
    return Vec3(x, NavSurface::Current().Nearest(spot, 3)->position.y + height, z);
  }

  // Lines that the camera must not pass along, each through something of the place.
  void ExpectEachStopsCamera(std::span<const std::tuple<const char*, Vec3, Vec3>> lines) const {
    for (const auto& [what, middle, half] : lines)
      EXPECT_TRUE(StopsCamera(middle - half, middle + half)) << what;
  }

  int SpawnPoints(ScenePosType area) const {
    const Node* points = root->Find(fmt::format("SpawnAreas/{}", area));
    return points ? points->ChildCount() : 0;
  }

  const GameScenes place = GetParam();
  const App app{{.dataDir = Folder()}};
  Ref<Node> root;
  Vec3 entrance;
};

TEST_P(Place, HasAWayToEachNeighbourAndToNowhereElse) {
  int neighbours = 0;
  for (const GameScenes other : kPlaces) {
    if (other == place || SceneStatus::GetNextScene(place, other) != other) continue;
    SCOPED_TRACE(EnumName(other));
    ++neighbours;
    const Node* exit = ScenePosCtrl::GetInstance()->GetSceneJumpPos(place, other);
    ASSERT_TRUE(Reachable(exit));

    // Whoever comes from there arrives by the same exit.
    SceneStatus::lastFightingScene = other;
    Vec3 arrival{kInfinity};
    Quat facing;
    SceneInOutPosCtrl::GetInstance()->GetSceneInOutPlayerPos(arrival, facing);
    EXPECT_TRUE(Near(arrival, exit->Position()));
  }

  // The village also has the start of the game, and the mine a second way out.
  const std::vector<SceneInOutPos*> anchors = root->GetAllInSubtree<SceneInOutPos>();
  EXPECT_EQ(std::ssize(anchors), neighbours + (place == NoviceVillage || place == Mine));
  for (const SceneInOutPos* anchor : anchors) {
    EXPECT_TRUE(Reachable(&anchor->GetNode()));
    EXPECT_TRUE(anchor->CameraInitPos);
    // A portal's zone is 4 m deep.
    if (anchor->type != SceneInOutType::PlayerBurn) {
      EXPECT_TRUE(Reachable(anchor->TransmitEffect, 1.5f));
    }
  }
}

TEST_P(Place, HasEveryPostAndMarkerWhereAWalkerCanGet) {
  for (const ScenePosType position : EnumValues<ScenePosType>()) {
    if (SceneOf(position) != place || !IsPost(position)) continue;
    SCOPED_TRACE(EnumName(position));
    // Behind the counter, on the stage, on a seat and in bed nobody needs to walk.
    const bool isFurnished =
        position >= ScenePosType::Bar_BarOwner && position <= ScenePosType::Bar_PlayerWakeUp;
    if (isFurnished) {
      EXPECT_TRUE(PostAt(position));
    } else {
      EXPECT_TRUE(Reachable(PostAt(position)));
    }
  }
  ForEachMission([&](const MissionBaseOriData& mission) {
    if (mission.missionReceiveScene != place) return;
    EXPECT_TRUE(
        Reachable(MissionPosCtrl::GetInstance()->GetMissionPlayerPos(mission.missionRecPosType)));
    EXPECT_TRUE(MissionPosCtrl::GetInstance()->GetMissionCamPos(mission.missionRecPosType));
  });

  EXPECT_TRUE(Reachable(&ModelInitPos::GetInstance()->GetNode()));
  for (const char* group : {"SpawnAreas", "ShootPositions", "HorseRide/Checkpoints"}) {
    Node* markers = root->Find(group);
    for (const Node* marker : markers ? markers->Subtree() : std::vector<Node*>()) {
      if (marker->ChildCount() == 0) {
        EXPECT_TRUE(Reachable(marker));
      }
    }
  }
}

// The views that the game cuts to, as a mission is offered again or a place is entered, see the
// player. The rig keeps the view's direction and stands at its full distance from the look point,
// or short of a wall or a bar: from there nothing that stops the camera stands between the eye and
// him, and nothing drawn at all, not even a thicket that the camera looks through, fills the middle
// of the picture from just before the lens.
TEST_P(Place, EachViewThatTheGameCutsToSeesThePlayer) {
  constexpr float kLookHeight = 2.05f, kLensBerth = .12f, kLensReach = 1;
  const auto expectClear = [&](const Node* stand, const Node* eye) {
    ASSERT_TRUE(stand && eye);
    const Vec3 look = stand->Position() + kUp * kLookHeight;
    const Ray back{look, normalize(eye->Position() - look)};
    const std::optional<RayHit> wall = CameraWall(look, eye->Position());
    const Vec3 lens =
        wall ? back.At(std::max(wall->distance - CameraTBOrbit::kClearance, 0.f)) : eye->Position();
    const Vec3 chest = stand->Position() + kUp * 1.3f;
    EXPECT_FALSE(StopsCamera(lens, chest)) << eye->Path();

    const Vec3 sight = normalize(chest - lens);
    const Vec3 side = normalize(cross(kUp, sight)), up = cross(sight, side);
    for (const Vec3& offset : {Vec3(0), side, -side, up, -up}) {
      const Ray ray{lens + offset * kLensBerth, sight};
      const std::optional<float> drawn = NearestDrawn(*root, ray, kLensReach);
      EXPECT_FALSE(drawn) << eye->Path() << " has something " << drawn.value_or(0)
                          << " m before the lens";
    }
  };
  ForEachMission([&](const MissionBaseOriData& mission) {
    if (mission.missionReceiveScene != place) return;
    const MissionPosCtrl& posts = *MissionPosCtrl::GetInstance();
    expectClear(posts.GetMissionPlayerPos(mission.missionRecPosType),
                posts.GetMissionCamPos(mission.missionRecPosType));
  });
  for (const Node* exit : root->Find("Exits")->Children())
    expectClear(exit, exit->Find("CameraInitPos"));
}
TEST_P(Place, HasRoomForWhatTheTablesPutThere) {
  ForEachMission([&](const MissionBaseOriData& mission) {
    for (const MissionKillEnemyOriData* fight : FightsOf(mission)) {
      if (fight->gameScene != place) continue;
      EXPECT_GE(SpawnPoints(fight->scenePosType), std::ssize(fight->enemy_IDs)) << fight->name;
    }
  });
  ForEachRow<NonTaskAnimalLoader>([&](const NonTaskAnimalOriData& herd) {
    if (SceneOf(herd.appearPosType) == place) {
      EXPECT_GE(SpawnPoints(herd.appearPosType), herd.max_num);
    }
  });
  ForEachRow<RideGameLoader>([&](const RideGameOriData& race) {
    if (race.gameScene == place) {
      EXPECT_TRUE(Reachable(root->Find("HorseRide/MissionReceivePos")));
    }
  });
}

// The target itself, which is on that layer, is no obstacle.
bool IsClearShot(Vec3 from, Vec3 target, int targetLayer) {
  const std::optional<RayHit> hit = Physics::Linecast(from, target);
  return !hit || hit->collider->GetNode().Layer() == targetLayer;
}

// Whether somebody on the navigation mesh, within pistol range, has a clear shot at it.
bool CanBeShot(Vec3 target) {
  for (const float range : {3, 6, 10, 14}) {
    for (float yaw = 0; yaw < 360; yaw += 20) {
      const auto stand =
          NavSurface::Current().Nearest(target + FromEuler({0, yaw, 0}) * kForward * range, 5);
      if (stand && IsClearShot(stand->position + kUp * 2.f, target, PlayState::CollectBoxLayer)) {
        return true;
      }
    }
  }
  return false;
}

// The table holds plain coordinates, so a perch that moves in the layout would leave one in the
// air.
TEST_P(Place, HasItsBottlesOnTheirPerchesAndInLineOfFire) {
  ForEachRow<CollectableLoader>([&](const CollectableOriData& bottle) {
    if (bottle.gameScene != place) return;
    const Node* perch = root->Find(fmt::format("Bottles/{}", bottle.ID));
    ASSERT_TRUE(perch);
    EXPECT_TRUE(Near(perch->Position(), bottle.Position(), 0.03f));
    EXPECT_TRUE(CanBeShot(bottle.Position() + kUp * 0.2f));
  });
}

INSTANTIATE_TEST_SUITE_P(Each, Place, testing::ValuesIn(kPlaces),
                         [](const auto& info) { return std::string(EnumName(info.param)); });

class Ridden : public Place {};

// The minimap's route is one that a rider can follow. It keeps to the horse's ground, off the
// porches and the smithy's floor. Away from its ends it passes houses and rock with room for a
// horse on either side, down the street rather than along an alley between two houses, and it
// bends well clear of a wall or the foot of a mesa rather than brushing past.
TEST_P(Ridden, TheMinimapsRouteLeavesARiderRoomToPass) {
  constexpr float kRiderHeight = 1.5f, kReach = 3, kLeastRoom = 3, kCornerBerth = 1.5f;
  constexpr float kEnds = 4, kStep = .5f;
  const std::tuple<GameScenes, const char*, const char*> routes[] = {
      {NoviceVillage, "Exits/ToBar", "Exits/ToCanyon"},
      {NoviceVillage, "Posts/NV_DilapidatedHouse", "Posts/NV_StableMission"},
      {NoviceVillage, "Posts/NV_Blacksmith", "Exits/ToBar"},
      {NoviceVillage, "Posts/NV_PoliceStation", "Posts/NV_GoodsDropA"},
      {Canyon, "Exits/ToNoviceVillage", "Posts/Canyon_CemeteryZombies"},
      {Canyon, "Exits/ToForest", "Exits/ToCemetery"},
      {Forest, "Exits/ToCanyon", "Posts/Forest_GoodsDropC"}};
  // How far a rider over that spot of the ground sees that way, up to the reach.
  const auto clearance = [&](Vec3 spot, Vec3 way) {
    const Vec3 rider = NavSurface::Current().Nearest(spot, 3)->position + kUp * kRiderHeight;
    const auto wall =
        Physics::Linecast(rider, rider + way * kReach, LayerMask::All(), Triggers::Ignore);
    return wall ? wall->distance : kReach;
  };
  for (const auto& [scene, from, to] : routes) {
    if (scene != place) continue;
    SCOPED_TRACE(fmt::format("{} to {}", from, to));
    const Node *start = root->Find(from), *end = root->Find(to);
    ASSERT_TRUE(start && end);
    const NavPath route = MiniMapCtrl::Route(start->Position(), end->Position());
    ASSERT_TRUE(route.complete);

    float narrowest = kInfinity, along = 0;
    Vec3 where{0};
    std::optional<Vec3> offTheHorsesGround;
    for (size_t i = 1; i < route.corners.size(); ++i) {
      const Vec3 a = route.corners[i - 1], b = route.corners[i];
      const Vec3 side = Normalised(cross(kUp, Flattened(b - a)));
      for (float gone = 0; gone < distance(a, b); gone += kStep) {
        const Vec3 spot = mix(a, b, gone / distance(a, b));
        const auto ground = NavSurface::Current().Nearest(spot, 3);
        const auto horses = NavSurface::Current().Nearest(spot, 3, PlayState::NavMeshDefaultMask);
        if (!horses || distance(horses->position, ground->position) > .05f)
          offTheHorsesGround = spot;
        if (along + gone < kEnds || along + gone > route.Length() - kEnds) continue;
        const float room = clearance(spot, side) + clearance(spot, -side);
        if (room < narrowest) std::tie(narrowest, where) = std::tuple(room, spot);
      }
      along += distance(a, b);
    }
    EXPECT_GE(narrowest, kLeastRoom) << "at " << where.x << ", " << where.z;
    const Vec3 off = offTheHorsesGround.value_or(Vec3(0));
    EXPECT_FALSE(offTheHorsesGround)
        << "it leaves the horse's ground at " << off.x << ", " << off.z;

    for (size_t i = 1; i + 1 < route.corners.size(); ++i) {
      const Vec3 corner = route.corners[i];
      float nearest = kReach;
      for (float bearing = 0; bearing < 360; bearing += 22.5f)
        nearest = std::min(nearest, clearance(corner, AngleAxis(bearing, kUp) * kForward));
      EXPECT_GE(nearest, kCornerBerth) << "the corner at " << corner.x << ", " << corner.z;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(The, Ridden, testing::Values(NoviceVillage, Canyon, Forest),
                         [](const auto& info) { return std::string(EnumName(info.param)); });

class Village : public Place {};

// A fresh save opens on the lesson, which puts the fence up round the camp once the bodies are
// fitted. That takes longer the first time the models load in a process, so it is waited for.
TEST_P(Village, TheTutorialsFenceHoldsThePlayerInUntilItIsTakenDown) {
  Node& fence = *NoviceVillageSceneReference::GetInstance()->objectFenceForTutorial;
  ASSERT_TRUE(StepUntil([&] { return fence.IsActive(); }));

  Node& walker = Node::Create("walker");
  walker.SetPosition(PostAt(ScenePosType::NV_Burn)->Position());
  NavAgent& agent = walker.Add<NavAgent>();
  const auto walksTo = [&](ScenePosType post) {
    const Vec3 goal = PostAt(post)->Position();
    agent.SetDestination(goal);
    return StepUntil([&] { return glm::distance(walker.Position(), goal) < 0.5f; }, 60);
  };
  EXPECT_TRUE(walksTo(ScenePosType::NV_TutorialMoveTarget1));
  const Vec3 outlaw = PostAt(ScenePosType::NV_TutorialEnemyBurnPos1)->Position();
  EXPECT_TRUE(IsClearShot(walker.Position() + kUp * 1.5f, outlaw + kUp, PlayState::EnemyLayer));
  EXPECT_TRUE(walksTo(ScenePosType::NV_TutorialEnemyBurnPos1));
  EXPECT_FALSE(walksTo(ScenePosType::NV_TutorialRunTarget2));
  fence.SetActiveWithChildren(false);
  EXPECT_TRUE(walksTo(ScenePosType::NV_TutorialRunTarget2));
}

// The bales stand 23 m out from the firing stand and the earth bank rises behind them. A horse
// ridden past the range's fence must find no ground there, and the camera that follows him must
// stop at the bank, as it must at the race course's signpost beside the gate.
TEST_P(Village, TheRangesBackstopAndTheRaceSignpostKeepOutHorsesAndTheCamera) {
  constexpr float kBales = 23, kBankFoot = 29;
  const Node& stand = *root->Find("ShootPractice/ShootPracticePos");
  const Vec3 aim = Flattened(stand.Forward());
  const int horse = AreaMask(NavArea::Default);
  const std::vector<Vec3> ground = NavSurface::Current().Triangles(horse);
  for (size_t i = 0; i + 2 < ground.size(); i += 3) {
    const Vec3 middle = (ground[i] + ground[i + 1] + ground[i + 2]) / 3.f;
    const Vec3 out = Flattened(middle - stand.Position());
    const float off = glm::degrees(std::acos(glm::dot(glm::normalize(out), aim)));
    if (off > 36) continue;
    EXPECT_FALSE(glm::length(out) > kBales && glm::length(out) < kBankFoot)
        << "a horse can stand at " << middle.x << ", " << middle.z;
  }

  // From beside the end of the bales, outside the fence, a horse comes in only round its far end.
  const auto at = [&](float turn, float out) {
    return stand.Position() + glm::angleAxis(glm::radians(turn), kUp) * aim * out;
  };
  for (const float side : {-1.f, 1.f}) {
    const std::vector<Vec3> corners =
        NavSurface::Current().FindPath(at(side * 45, 25), at(side * 30, 21), horse).corners;
    float ridden = 0;
    for (size_t i = 1; i < corners.size(); ++i) ridden += glm::distance(corners[i - 1], corners[i]);
    EXPECT_GT(ridden, 30) << side;
  }

  const Vec3 eye = stand.Position() + kUp * 2.5f;
  for (const float turn : {-15.f, 0.f, 15.f}) {
    const Vec3 way = glm::angleAxis(glm::radians(turn), kUp) * aim;
    EXPECT_TRUE(StopsCamera(eye + way * 20.f, eye + way * 32.f)) << turn;
  }

  Vec3 post(-11, 0, 16.5f);
  post.y = NavSurface::Current().Nearest(post, 3)->position.y;
  EXPECT_TRUE(StopsCamera(post + Vec3(-1, 1.5f, 0), post + Vec3(1, 1.5f, 0)));
  EXPECT_TRUE(StopsCamera(post + Vec3(0, 2.5f, -1), post + Vec3(0, 2.5f, 1))) << "its arms";
}

// The race post stands just inside the gate. Someone who comes down the road outside and walks
// straight at its ring must not meet a rail and stop short of the zone, as he did at the fence
// that ran from the gate's post to behind it.
TEST_P(Village, TheRacePostIsWalkedStraightAtFromTheRoadOutside) {
  const Vec3 post = root->Find("HorseRide/MissionReceivePos")->Position();
  for (const float bearing : {-30.f, 0.f, 30.f}) {
    SCOPED_TRACE(bearing);
    const Vec3 out = glm::angleAxis(glm::radians(bearing), kUp) * Vec3(0, 0, 6);
    const Vec3 from = NavSurface::Current().Nearest(post + out, 1)->position;
    const NavPath path = NavSurface::Current().FindPath(from, post);
    ASSERT_TRUE(path.complete);
    EXPECT_LT(path.Length(), 1.03f * glm::distance(path.corners.front(), path.corners.back()));
  }
}

// A rider's camera looks from 2 to 5 m up, and from low beside a man looking up it is nearly on
// the ground: what stands there stops it as walls do.
TEST_P(Village, WhatStandsAtTheHeightOfTheCameraStopsIt) {
  const std::tuple<const char*, Vec3, Vec3> lines[] = {
      {"the sign over the range's firing line", AboveGround(-38.9f, -27.8f, 3.8f), {1, 0, -.09f}},
      {"a post of the firing line", AboveGround(-39.15f, -30.82f, 3.2f), {.6f, 0, 0}},
      {"the town gate's post", AboveGround(5.25f, 20, 4), {.6f, 0, 0}},
      {"a leg of the water tower", AboveGround(20.6f, -47.36f, 5), {0, 0, .5f}}};
  ExpectEachStopsCamera(lines);

  // From where a rider's camera looked down past a cottonwood's crown, to his hat.
  const std::tuple<const char*, Vec3, Vec3> leaves[] = {{"the crown of the cottonwood by the bank",
                                                         {39.5f, 6.12f, -27.56f},
                                                         {36.65f, 2.9f, -25.91f}}};
  ExpectEachStopsTheCameraAlone(leaves);
}

INSTANTIATE_TEST_SUITE_P(The, Village, testing::Values(NoviceVillage));

class Saloon : public Place {};

TEST_P(Saloon, IsBuiltAroundWhatTheGameFixesAndKeepsHorsesOut) {
  // The first visit of a weak device starts at the origin.
  EXPECT_TRUE(Reachable(root));
  EXPECT_TRUE(NavSurface::Current().Triangles(AreaMask(NavArea::Default)).empty());

  const Node &camera = *root->Find("Dart/CameraParent"), &bull = *root->Find("Dart/DartCenterPos");
  EXPECT_NEAR(bull.Position().z, -3.964f, 0.001f);
  EXPECT_GT(camera.Position().z, -2.5f);
  EXPECT_TRUE(Near(camera.Forward(), -kForward));
  EXPECT_FALSE(Physics::Linecast(camera.Position(), bull.Position()));

  for (const Node* stop : root->Find("NpcLines/0")->Children()) EXPECT_TRUE(Reachable(stop));
}

INSTANTIATE_TEST_SUITE_P(The, Saloon, testing::Values(Bar));

class Tunnels : public Place {};

// A rider's camera stands up to 4.5 m over the floor beneath him, which dips between the gates
// where the galleries go down.
TEST_P(Tunnels, LeaveRoomForARiderAndHisCameraAllRoundTheCourse) {
  constexpr float kCameraHeight = 4.5f, kLongestDetour = 1.1f, kStep = 1;
  Vec3 from = root->Find("HorseRide/PlayerPos")->Position();
  for (const Node* gate : root->Find("HorseRide/Checkpoints")->Children()) {
    SCOPED_TRACE(gate->Name());
    const Vec3 to = gate->Position();
    const std::vector<Vec3> corners = NavSurface::Current().FindPath(from, to).corners;
    float ridden = 0;
    for (size_t i = 1; i < corners.size(); ++i) ridden += glm::distance(corners[i - 1], corners[i]);
    EXPECT_LT(ridden, glm::distance(from, to) * kLongestDetour);
    const int steps = std::ceil(glm::distance(from, to) / kStep);
    Vec3 camera = from + kUp * kCameraHeight;
    for (int step = 1; step <= steps; ++step) {
      const auto floor = NavSurface::Current().Nearest(glm::mix(from, to, float(step) / steps), 3);
      ASSERT_TRUE(floor);
      const Vec3 next = floor->position + kUp * kCameraHeight;
      EXPECT_FALSE(Physics::Linecast(camera, next)) << "at " << next.x << ", " << next.z;
      camera = next;
    }
    from = to;
  }
}

// A rider's camera that looks down from high in a gallery reaches the cap of each set of timbers
// and the braces under it, which stop it.
TEST_P(Tunnels, TheTimbersStopTheCamera) {
  EXPECT_TRUE(StopsCamera(AboveGround(0, -9.5f, 5), AboveGround(0, -6.5f, 5))) << "a cap";
  EXPECT_TRUE(StopsCamera(AboveGround(-2, -8, 4.5f), AboveGround(-2, -8, 4.5f) + Vec3(-1.2f, 0, 0)))
      << "a brace";
}

// In the chamber riders pass under the tipple's trestle and walkers beside the scaffolds, which are
// therefore no ground; a shot still meets their timber, as the camera does.
TEST_P(Tunnels, TheChambersTimberStopsShots) {
  const std::tuple<const char*, Vec3, Vec3> lines[] = {
      {"a post of the tipple's trestle", {70.82f, -3.5f, 34.99f}, {0, 0, .6f}},
      {"a post of a scaffold", {67.38f, -3, 23.09f}, {.5f, 0, 0}}};
  for (const auto& [what, middle, half] : lines)
    EXPECT_TRUE(StopsShotsAndCamera(middle - half, middle + half)) << what;
}

INSTANTIATE_TEST_SUITE_P(The, Tunnels, testing::Values(Mine));

class Gorge : public Place {};

// Ridden north from beside a rock, the player's horse passes the cleft between it and the next, as
// narrow as a man, rides up the slope beyond, and stops with its muzzle, not its middle, at the
// cliff over the ledge.
TEST_P(Gorge, TheHorseRiddenAtTheCliffPassesTheCleftAndStopsWithItsMuzzleAtTheRock) {
  const NavAgent& shipped = *PlayState::GetInstance()->horseNode->Get<NavAgent>();
  ASSERT_GT(shipped.frontReach, 1);
  const auto ride = [&](float reach) {
    Node& horse = Node::Create("Horse");
    horse.SetPosition({-73.2f, 0, 19.9f});
    NavAgent& agent = horse.Add<NavAgent>();
    agent.SetEnabled(false);
    agent.radius = shipped.radius;
    agent.areas = shipped.areas;
    agent.frontReach = reach;
    agent.SetEnabled(true);
    std::vector<Vec3> path;
    for (int frame = 1; frame <= 120; ++frame) {
      agent.SetVelocity({0, 0, 7});
      StepFrame(1 / 60.f);
      if (frame % 30 == 0) path.push_back(horse.Position());
    }
    Destroy(horse);
    return path;
  };
  const std::vector<Vec3> point = ride(0), horse = ride(shipped.frontReach);
  for (size_t at = 0; at + 1 < horse.size(); ++at) EXPECT_GT(horse[at].z, point[at].z - 0.3f) << at;
  EXPECT_GT(horse.back().y, 1.3f);
  EXPECT_NEAR(horse.back().z, point.back().z - shipped.frontReach, 0.1f);
}

INSTANTIATE_TEST_SUITE_P(The, Gorge, testing::Values(Canyon));

class Woods : public Place {};

TEST_P(Woods, WhatStandsAtTheHeightOfTheCameraStopsIt) {
  const std::tuple<const char*, Vec3, Vec3> lines[] = {
      {"the giant pine's trunk", AboveGround(-11, 2, 9), {2, 0, 0}},
      {"the sign over the mine's mouth", {22, 6.55f, 54.6f}, {0, 0, .6f}},
      {"a brace beside the mine's mouth", {25.5f, 3.5f, 54.35f}, {.6f, 0, 0}},
      {"a leg of the water tower by the mine", AboveGround(12.74f, 51.81f, 4), {.5f, 0, 0}}};
  ExpectEachStopsCamera(lines);

  const std::tuple<const char*, Vec3, Vec3> leaves[] = {
      {"the waterfall", {-20, 7, 50}, {-20, 7, 56.5f}},
      {"the giant pine's boughs", AboveGround(-16, 5, 17), AboveGround(-6, 5, 17)}};
  ExpectEachStopsTheCameraAlone(leaves);
  EXPECT_TRUE(StopsShots(AboveGround(-13, 2, 2), AboveGround(-9, 2, 2))) << "the pine's trunk";
}

INSTANTIATE_TEST_SUITE_P(The, Woods, testing::Values(Forest));

// A dead tree's thick limbs keep the camera out as walls do, and so they stop shots as well: a
// bullet does not fly through a bough that the camera treats as solid. Lines are drawn every way
// across the crown, above the reach of the trunk's collider.
class DeadTrees : public Place {};

TEST_P(DeadTrees, WhatOfThemStopsTheCameraStopsShots) {
  const std::map<GameScenes, Vec2> trees{{Cemetery, {-7, -35}}, {Cell, {-19, 12}}};
  const Vec2 tree = trees.at(GetParam());
  int limbs = 0;
  for (const float height : {3.5f, 4.f, 4.5f, 5.f}) {
    for (float angle = 0; angle < 180; angle += 15) {
      const Vec2 across = 3.f * Vec2(std::cos(glm::radians(angle)), std::sin(glm::radians(angle)));
      const Vec3 from = AboveGround(tree.x - across.x, tree.y - across.y, height);
      const Vec3 to = AboveGround(tree.x + across.x, tree.y + across.y, height);
      if (!Physics::Linecast(from, to, LayerMask::Named({"Default", "CameraStop"}),
                             Triggers::Ignore))
        continue;
      ++limbs;
      EXPECT_TRUE(StopsShotsAndCamera(from, to)) << height << " m up, " << angle << " degrees";
    }
  }
  EXPECT_GT(limbs, 5) << "the lines miss the tree";
}

INSTANTIATE_TEST_SUITE_P(The, DeadTrees, testing::Values(Cemetery, Cell),
                         [](const auto& info) { return std::string(EnumName(info.param)); });

}  // namespace
}  // namespace dw::test
