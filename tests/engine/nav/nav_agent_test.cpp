#include "engine/nav/nav_agent.h"

#include "engine/base/random.h"
#include "engine/nav/nav_mesh.h"
#include "engine/nav/nav_obstacle.h"
#include "engine/scene/node.h"
#include "engine/shell/frame.h"
#include "support/support.h"
#include "test_ground.h"

namespace dw {
namespace {

using test::Near;

constexpr float kArrival = 0.15f;

class NavAgentTest : public testing::Test {
 protected:
  NavAgentTest() {
    Node::Create("Ground").Add<NavSurface>().mesh =
        std::make_shared<NavMesh>(BuildNavMesh(test::Yard()));
  }

  static NavAgent& Spawn(Vec3 position) {
    Node& node = Node::Create("Body");
    node.SetPosition(position);
    return node.Add<NavAgent>();
  }
  static Vec3 Where(const NavAgent& agent) { return agent.GetNode().Position(); }
  static void Drive(NavAgent& agent, Vec3 velocity, int frames) {
    for (int frame = 0; frame < frames; ++frame) {
      agent.SetVelocity(velocity);
      test::StepFrames();
    }
  }
};

TEST_F(NavAgentTest, ReachesItsDestinationWithoutOvershootAtAnySpeedAndFrameRate) {
  const Vec3 deck(15, 3, 16);
  for (const auto& [speed, frame] : {std::pair(1.5f, 1 / 60.f), {6, 1 / 30.f}, {14, 0.1f}}) {
    SCOPED_TRACE(speed);
    NavAgent& agent = Spawn({-5, 1, -5});
    agent.speed = speed;
    agent.SetDestination(deck);
    for (float time = 0; agent.HasDestination() && time < 2 + 45 / speed; time += frame) {
      StepFrame(frame);
      ASSERT_LE(Where(agent).x, deck.x + 0.01f);
      ASSERT_LE(glm::length(agent.Velocity()), speed + 0.01f);
    }
    EXPECT_TRUE(Near(Where(agent), deck, 0.02f));
    EXPECT_EQ(agent.Velocity(), Vec3(0));
    EXPECT_EQ(agent.GetNode().Rotation(), kNoRotation);
    Destroy(agent.GetNode());
  }
}

TEST_F(NavAgentTest, NoTripThroughAThicketOfPostsGetsStuck) {
  Random random(1);
  const auto anywhere = [&] { return Vec3(random.Range(300, 340), 0, random.Range(400, 440)); };
  NavGeometry thicket;
  test::AddFloor(thicket, {{300, 400}, {340, 440}}, 0);
  for (int post = 0; post < 80; ++post) {
    const Vec3 at = anywhere();
    test::AddFloor(thicket, {{at.x, at.z}, {at.x + 0.5f, at.z + 0.5f}}, 1);
  }
  thicket.seeds = {{300, 0, 400}};
  const auto mesh = std::make_shared<NavMesh>(BuildNavMesh(thicket));
  Node::Create("Thicket").Add<NavSurface>().mesh = mesh;

  // The corners of polygons lie on the seams between tiles, where rounding is least kind.
  const std::vector<Vec3> corners = mesh->Triangles();
  NavAgent& agent = Spawn(anywhere());
  agent.speed = 12;
  for (int trip = 0; trip < 1000; ++trip) {
    const size_t first = 3 * random.Below(static_cast<int>(corners.size() / 3));
    const Vec3 goal = Lerp(corners[first], corners[first + 1], random.Value());
    agent.SetDestination(goal);
    const float frame = trip % 2 ? 0.1f : 1 / 60.f;
    for (float time = 0; agent.HasDestination() && time < 12; time += frame) {
      NavAgent::MoveAll(frame);
    }
    ASSERT_TRUE(Near(Flattened(Where(agent)), Flattened(goal), 0.02f)) << "trip " << trip;
  }
}

TEST_F(NavAgentTest, AWrittenVelocityLastsOneFrameAndSlidesAlongWallsAtGroundHeight) {
  NavAgent& agent = Spawn({-3, 0, 0});
  agent.Stop();
  Drive(agent, {12, 0, 6}, 30);
  test::StepFrames(10);
  EXPECT_TRUE(Near(Where(agent), {-0.45f, 0, 3}, 0.2f));

  NavAgent& climber = Spawn({2, 0, 16});
  Drive(climber, {6, 0, 0}, 60);
  EXPECT_TRUE(Near(Where(climber), {8, 1.5f, 16}, 0.08f));
}

// A long body, such as a horse's, has its middle far behind its front. Driven as a man is, it must
// stop with its front where he stops, lose no pace along a wall, and let no corner that it is led
// into take its front in.
TEST_F(NavAgentTest, ALongBodyKeepsItsFrontOnTheGroundAtAWallAndInACornerAndKeepsItsPace) {
  const auto ride = [&](float reach, Vec3 from, std::initializer_list<Vec3> velocities) {
    NavAgent& agent = Spawn(from);
    agent.frontReach = reach;
    std::vector<Vec3> ends;
    for (const Vec3& velocity : velocities) {
      Drive(agent, velocity, 45);
      ends.push_back(Where(agent));
    }
    Destroy(agent.GetNode());
    return ends;
  };
  const Vec3 atWall{7, 0, 0}, alongWall{5, 0, 5}, intoCorner{7, 0, -1.2f};
  const std::vector<Vec3> man = ride(0, {-5, 0, 0}, {atWall, alongWall});
  const std::vector<Vec3> manInCorner = ride(0, {-5, 0, -19.6f}, {intoCorner, intoCorner});
  for (const float reach : {0.55f, 1.3f}) {
    SCOPED_TRACE(reach);
    const std::vector<Vec3> horse = ride(reach, {-5, 0, 0}, {atWall, alongWall});
    EXPECT_NEAR(horse[0].x, man[0].x - reach, 0.03f);
    EXPECT_NEAR(horse[0].z, man[0].z, 0.01f);
    // Its front rides along the wall, and its middle as fast as a man's.
    EXPECT_NEAR(horse[1].x, man[1].x - reach * glm::sqrt(0.5f), 0.03f);
    EXPECT_NEAR(horse[1].z - horse[0].z, man[1].z - man[0].z, 0.02f);

    // Along the yard's south edge into the wall's foot: the edge turns the front, and then the wall
    // stops it.
    const Vec3 front = Normalised(intoCorner) * reach;
    const Vec3 corner = manInCorner.back();
    const Vec3 inCorner = ride(reach, {-5, 0, -19.6f}, {intoCorner, intoCorner}).back();
    EXPECT_LT(inCorner.x + front.x, corner.x + 0.03f);
    EXPECT_GT(inCorner.x + front.x, corner.x - 0.15f);
    EXPECT_NEAR(inCorner.z, corner.z, 0.01f);
  }
}

// Ground as the canyon has it under a ledge: two rocks leave a cleft, not a metre wide, that slants
// up to the west from the first rock's corner; beyond it a slope rises to a ledge under a cliff. A
// horse ridden north along the first rock meets the second with its front while its middle is still
// against the first, and must pass as its middle does, and then ride on up to the cliff.
TEST_F(NavAgentTest, ALongBodyPassesACleftThatItsMiddlePassesAndRidesUpToTheCliff) {
  NavGeometry ground;
  test::AddFloor(ground, {{90, 90}, {110, 104}}, 0);
  test::AddQuad(ground, {90, 0, 104}, {90, 1.5f, 108}, {110, 1.5f, 108}, {110, 0, 104});
  test::AddFloor(ground, {{90, 108}, {110, 111}}, 1.5f);
  test::AddQuad(ground, {90, 1.5f, 111}, {90, 6, 111}, {110, 6, 111}, {110, 1.5f, 111});
  test::AddFloor(ground, {{96, 96}, {100, 100}}, 1);
  test::AddQuad(ground, {99.4f, 1, 101.45f}, {99.4f, 1, 103.5f}, {103, 1, 103.5f},
                {103, 1, 99.65f});
  const Vec3 start(100.4f, 0, 97);
  ground.seeds = {start};
  Node::Create("Canyon").Add<NavSurface>().mesh = std::make_shared<NavMesh>(BuildNavMesh(ground));

  const auto ride = [&](float reach) {
    NavAgent& agent = Spawn(start);
    agent.frontReach = reach;
    std::vector<Vec3> path;
    for (int frame = 1; frame <= 150; ++frame) {
      agent.SetVelocity({0, 0, 7});
      test::StepFrames();
      if (frame % 30 == 0) path.push_back(Where(agent));
    }
    Destroy(agent.GetNode());
    return path;
  };
  const std::vector<Vec3> man = ride(0);
  ASSERT_GT(man[1].z, 101.5f) << "the cleft is closed";
  ASSERT_NEAR(man.back().y, 1.5f, 0.05f);
  for (const float reach : {0.55f, 1.3f}) {
    SCOPED_TRACE(reach);
    const std::vector<Vec3> horse = ride(reach);
    for (size_t at = 0; at + 1 < horse.size(); ++at) {
      if (man[at].z < man.back().z - reach) {
        EXPECT_GT(horse[at].z, man[at].z - 0.3f) << at;
      }
    }
    EXPECT_TRUE(Near(horse.back(), man.back() - Vec3(0, 0, reach), 0.05f));
  }
}

TEST_F(NavAgentTest, StoppingLastsUntilResumedAndSwitchingOffForgetsTheDestination) {
  NavAgent& agent = Spawn({-10, 0, 0});
  agent.Stop();
  agent.SetDestination({-10, 0, 10});
  test::StepSeconds(0.5);
  EXPECT_TRUE(Near(Where(agent), {-10, 0, 0}, 0.01f));
  agent.Resume();
  test::StepSeconds(0.5);
  EXPECT_TRUE(Near(agent.Velocity(), {0, 0, agent.speed}, 0.01f));

  agent.SetEnabled(false);
  agent.SetDestination({-10, 0, 10});
  agent.GetNode().SetPosition({10, 1.5f, 0});
  agent.SetEnabled(true);
  EXPECT_TRUE(Near(Where(agent), {10, 0, 0}, 0.01f));
  test::StepSeconds(0.5);
  EXPECT_TRUE(Near(Where(agent), {10, 0, 0}, 0.01f));
}

TEST_F(NavAgentTest, FollowsItsNodeButStaysOnTheMesh) {
  NavAgent& agent = Spawn({-3, 0, 0});
  Node& rig = Node::Create("Rig");
  agent.GetNode().SetParent(&rig);
  for (int frame = 1; frame <= 60; ++frame) {
    rig.SetPosition(Vec3(0.1f, 0, 0.05f) * static_cast<float>(frame));
    test::StepFrames();
  }
  EXPECT_TRUE(Near(Where(agent), {-0.45f, 0, 3}, 0.2f));

  agent.GetNode().SetPosition({10, 1, -10});
  test::StepFrames();
  EXPECT_TRUE(Near(Where(agent), {10, 0, -10}, 0.01f));
}

TEST_F(NavAgentTest, AFenceHoldsAtAnySpeedAndAtItsJointsUntilItIsHidden) {
  Node& fence = Node::Create("Fence");
  for (float side : {-1.f, 1.f}) {
    Node& length = Node::Create("Length", &fence);
    length.SetPosition({-10 + 5 * side, 0, 0});
    length.SetEuler({0, 20 * side, 0});
    length.Add<NavObstacle>().size = {11, 2, 0.1f};
  }
  NavAgent& agent = Spawn({-15, 0, -8});
  for (Vec3 velocity : {Vec3(0, 0, 60), {9, 0, 9}, {30, 0, 1}, {1, 0, 5}, {-30, 0, 20}}) {
    Drive(agent, velocity, 90);
    EXPECT_LT(Where(agent).z, 1.6f - 0.36f * std::abs(Where(agent).x + 10)) << velocity.x;
  }
  agent.SetDestination({-10, 0, 8});
  test::StepSeconds(8);
  EXPECT_TRUE(Near(Where(agent), {-10, 0, 1.45f}, 0.2f));
  EXPECT_LT(glm::length(agent.Velocity()), 0.5f);

  fence.SetActive(false);
  EXPECT_TRUE(test::StepUntil([&] { return !agent.HasDestination(); }));
  EXPECT_TRUE(Near(Where(agent), {-10, 0, 8}, 0.01f));
}

TEST_F(NavAgentTest, WalksRoundOthersAndPushesAsideOneWhoStandsOnItsDestination) {
  NavAgent& north = Spawn({-10, 0, -5});
  NavAgent& south = Spawn({-10, 0, 5});
  NavAgent& idler = Spawn({-10.1f, 0, 10});
  north.SetDestination({-10, 0, 10});
  south.SetDestination({-10, 0, -5});
  float closest = kInfinity;
  EXPECT_TRUE(test::StepUntil([&] {
    closest = std::min(closest, glm::distance(Where(north), Where(south)));
    return glm::distance(Where(north), {-10, 0, 10}) < kArrival;
  }));
  EXPECT_GT(closest, 0.55f);
  EXPECT_GT(glm::distance(Where(idler), Where(north)), 0.4f);
  EXPECT_EQ(idler.Velocity(), Vec3(0));
}

// A man driven by the stick walks into nobody: he comes up against one who stands and slides round
// him, and brushes past one that he makes straight for, whatever his speed and the frame rate. He
// shoves nobody out of the way on the open ground; one who will not give way he cannot shove at
// all.
TEST_F(NavAgentTest, ADrivenBodyComesUpAgainstOthersAndSlidesRoundThem) {
  struct Case {
    float speed;
    float frame;
    float aside;  // metres beside the other that he makes for
    bool givesWay;
  };
  for (const Case& walk : {Case{3, 1 / 60.f, 0, true},
                           {6, 1 / 30.f, 0.2f, true},
                           {14, 0.1f, -0.3f, true},
                           {6, 1 / 30.f, 0, false}}) {
    SCOPED_TRACE(walk.speed);
    NavAgent& stander = Spawn({-10, 0, 0});
    stander.avoidsOthers = walk.givesWay;
    NavAgent& walker = Spawn({-10, 0, -4});
    walker.bumps = true;
    const float touching = stander.radius + walker.radius;
    const Vec3 way = Normalised(Vec3(walk.aside, 0, 4));
    float closest = kInfinity;
    for (float time = 0; time < 3; time += walk.frame) {
      walker.SetVelocity(walk.speed * way);
      StepFrame(walk.frame);
      closest = std::min(closest, glm::distance(Where(walker), Where(stander)));
    }
    EXPECT_GT(Where(walker).z, 2);
    EXPECT_GT(closest, touching - 0.03f);
    EXPECT_LT(closest, touching + 0.3f) << "he never came near";
    EXPECT_TRUE(Near(Where(stander), {-10, 0, 0}, 0.05f));
    Destroy(stander.GetNode());
    Destroy(walker.GetNode());
  }
}

// A man walks into a long beast that stands, at its muzzle, its flank or its rump, and comes up
// against its body there, not only against its middle.
TEST_F(NavAgentTest, ADrivenBodyComesUpAgainstTheWholeLengthOfALongOne) {
  constexpr float kAhead = 1.25f, kBehind = 1, kGirth = 0.5f;
  for (const float from : {0.f, 25.f, 90.f, 160.f}) {  // degrees from the way that it faces
    SCOPED_TRACE(from);
    NavAgent& beast = Spawn({-10, 0, 0});
    beast.girth = kGirth;
    beast.bodyAhead = kAhead;
    beast.bodyBehind = kBehind;
    const Vec3 out = AngleAxis(from, kUp) * kForward;
    NavAgent& man = Spawn(Vec3(-10, 0, 0) + out * 4.f);
    man.bumps = true;
    const auto offTrunk = [&] {
      const float along =
          Clamp(Where(man).z - Where(beast).z, -(kBehind - kGirth), kAhead - kGirth);
      return glm::length(Flattened(Where(man) - (Where(beast) + kForward * along)));
    };
    float closest = kInfinity;
    for (float time = 0; time < 2; time += 1 / 30.f) {
      man.SetVelocity(-4.f * out);
      StepFrame(1 / 30.f);
      closest = std::min(closest, offTrunk());
    }
    EXPECT_GT(closest, kGirth + man.radius - 0.03f);
    Destroy(beast.GetNode());
    Destroy(man.GetNode());
  }
}

// A long body, a horse at a run, driven at one who stands: who gives way steps off its way and
// it keeps its pace; round one who will not, it slides. Neither comes within its length.
TEST_F(NavAgentTest, ALongDrivenBodyIsGivenWayOrSlidesRoundKeepingOthersOffItsWholeLength) {
  constexpr float kAhead = 1.3f, kBehind = 1.6f, kFrame = 1 / 30.f, kSpeed = 7;
  for (const auto& [aside, givesWay] : {std::pair(0.f, true), {0.4f, true}, {0.f, false}}) {
    SCOPED_TRACE(testing::Message() << aside << (givesWay ? " gives way" : " stands"));
    NavAgent& stander = Spawn({-10, 0, 0});
    stander.avoidsOthers = givesWay;
    NavAgent& horse = Spawn({-10 - aside, 0, -8});
    horse.radius = 0.5f;
    horse.bodyAhead = kAhead;
    horse.bodyBehind = kBehind;
    horse.bumps = true;
    // From the horse's muzzle to its rump, less its flanks' width at either end.
    const auto offTrunk = [&] {
      const Vec3 at = Where(horse);
      const float along = Clamp(Where(stander).z - at.z, -(kBehind - 0.5f), kAhead - 0.5f);
      return glm::length(Flattened(Where(stander) - (at + kForward * along)));
    };
    float closest = kInfinity;
    for (float time = 0; time < 3; time += kFrame) {
      horse.SetVelocity(kSpeed * kForward);
      StepFrame(kFrame);
      closest = std::min(closest, offTrunk());
    }
    EXPECT_GT(closest, stander.radius + horse.radius - 0.03f);
    if (givesWay) {
      EXPECT_GT(Where(horse).z, -8 + 3 * kSpeed * 0.9f) << "held up";
    } else {
      EXPECT_GT(Where(horse).z, 4);
      EXPECT_TRUE(Near(Where(stander), {-10, 0, 0}, 0.05f));
    }
    Destroy(stander.GetNode());
    Destroy(horse.GetNode());
  }
}

// The point of a long body's trunk nearest to a point, given its reaches less its width.
Vec3 OnTrunk(const NavAgent& body, Vec3 point, float ahead, float behind) {
  const Vec3 middle = body.GetNode().Position();
  const Vec3 facing = Normalised(Flattened(body.GetNode().Forward()));
  return middle + facing * Clamp(glm::dot(Flattened(point - middle), facing), -behind, ahead);
}

// A long body that turns on the spot, or turns tightly, does not swing its muzzle or its rump
// through one who stands beside it: a beast that turns to face a man is shouldered off him, and
// one who gives way is pushed clear of a horse that wheels round.
TEST_F(NavAgentTest, ALongBodyThatTurnsSwingsItsEndsThroughNobody) {
  constexpr float kFrame = 1 / 60.f;
  struct Turn {
    const char* what;
    bool horse;     // ridden: driven, and it gives way to nobody; else a beast that stands
    float rate;     // degrees a second
    float speed;    // metres a second, forwards
    float from;     // degrees to its right of its muzzle that the other stands
    bool givesWay;  // the other
  };
  // At the rates that they turn in play.
  for (const Turn& turn : {Turn{"beast to a man", false, 360, 0, 60, false},
                           Turn{"beast from a man", false, -360, 0, 120, false},
                           Turn{"beast to one who gives way", false, 360, 0, 45, true},
                           Turn{"horse on the spot", true, 120, 0, 60, true},
                           Turn{"horse, rump round", true, 120, 0, -150, true},
                           Turn{"horse turning tightly", true, 360, 3, 50, true}}) {
    SCOPED_TRACE(turn.what);
    NavAgent& body = Spawn({-10, 0, 0});
    const float ahead = turn.horse ? 1.3f : 1.25f, behind = turn.horse ? 1.6f : 1;
    if (turn.horse) {
      body.radius = 0.5f;
      body.frontReach = ahead;
      body.backReach = behind;
      body.bumps = true;
    } else {
      body.girth = 0.5f;
      body.bodyAhead = ahead;
      body.bodyBehind = behind;
    }
    const float width = std::max(body.radius, body.girth);
    // Clear of its body, but within the sweep of its end.
    const Vec3 out = AngleAxis(turn.from, kUp) * kForward;
    NavAgent& other = Spawn(Vec3(-10, 0, 0) + out * (std::abs(turn.from) < 90 ? ahead : behind));
    other.avoidsOthers = turn.givesWay;
    if (!turn.givesWay) other.bumps = true;
    const float touching = width + other.radius;
    float closest = kInfinity, yaw = 0;
    for (float time = 0; time < 1; time += kFrame) {
      yaw += turn.rate * kFrame;
      body.GetNode().SetEuler({0, yaw, 0});
      if (turn.horse) body.SetVelocity(body.GetNode().Forward() * turn.speed);
      if (!turn.givesWay) other.SetVelocity(Vec3(0));
      StepFrame(kFrame);
      const Vec3 at = Where(other);
      closest = std::min(
          closest, glm::distance(Flattened(at),
                                 Flattened(OnTrunk(body, at, ahead - width, behind - width))));
    }
    EXPECT_GT(closest, touching - 0.05f);
    Destroy(body.GetNode());
    Destroy(other.GetNode());
  }
}

// A beast that runs for a man who is driven does not run into him, though it makes for where he
// stood and he runs on as it comes: at it, across its way, or off and back.
TEST_F(NavAgentTest, ALongBeastThatChargesARunningManStopsShortOfWhereHeHasGot) {
  constexpr float kFrame = 1 / 60.f, kAhead = 1.25f, kBehind = 1, kGirth = 0.5f;
  constexpr float kTurnRate = 360;  // degrees a second
  struct Run {
    float from;   // degrees to the beast's right of its way, where he starts
    float turn;   // degrees to his right of the way to it, that he runs
    float speed;  // metres a second
  };
  for (const Run& run : {Run{0, 0, 4}, Run{0, 90, 5}, Run{20, -60, 5}, Run{-30, 150, 3}}) {
    SCOPED_TRACE(testing::Message() << run.from << " " << run.turn);
    NavAgent& beast = Spawn({-10, 0, -4});
    beast.girth = kGirth;
    beast.bodyAhead = kAhead;
    beast.bodyBehind = kBehind;
    beast.speed = 3.3f;
    NavAgent& man = Spawn(Vec3(-10, 0, -4) + AngleAxis(run.from, kUp) * kForward * 4.f);
    man.bumps = true;
    man.avoidsOthers = false;
    float closest = kInfinity;
    for (int frame = 0; frame < 180; ++frame) {
      // It makes for where he stands, looking again now and then, and turns to its way.
      if (frame % 18 == 0) beast.SetDestination(Where(man));
      if (SquaredLength(beast.Velocity()) > 0.01f) {
        const Quat way = LookRotation(beast.Velocity());
        const Quat now = beast.GetNode().Rotation();
        const float angle = Angle(now, way);
        beast.GetNode().SetRotation(Slerp(now, way, std::min(1.f, kTurnRate * kFrame / angle)));
      }
      const Vec3 toBeast = Normalised(Flattened(Where(beast) - Where(man)));
      man.SetVelocity(AngleAxis(run.turn, kUp) * toBeast * run.speed);
      StepFrame(kFrame);
      const Vec3 at = Where(man);
      closest = std::min(
          closest, glm::distance(Flattened(at),
                                 Flattened(OnTrunk(beast, at, kAhead - kGirth, kBehind - kGirth))));
    }
    EXPECT_GT(closest, kGirth + man.radius - 0.05f);
    Destroy(beast.GetNode());
    Destroy(man.GetNode());
  }
}

TEST_F(NavAgentTest, EveryoneInACrossingCrowdArrivesAndTwoRunsAgree) {
  const auto cross = [] {
    std::vector<std::pair<NavAgent*, Vec3>> underWay;
    for (int index = 0; index < 100; ++index) {
      const Vec3 start((index % 2 ? -1 : 1) * (4 + index / 20 * 0.7f), 0, index % 20 * 0.35f);
      underWay.emplace_back(&Spawn(start), Vec3(-start.x, 0, start.z));
      underWay.back().first->SetDestination(underWay.back().second);
    }
    const auto everyone = underWay;
    for (int frame = 0; frame < 20 * 30; ++frame) {
      StepFrame(1.0 / 30);
      std::erase_if(underWay, [](const auto& trip) {
        return glm::distance(Where(*trip.first), trip.second) < kArrival;
      });
    }
    EXPECT_EQ(underWay.size(), 0u);
    std::vector<Vec3> ends;
    for (const auto& [agent, goal] : everyone) {
      ends.push_back(Where(*agent));
      Destroy(agent->GetNode());
    }
    return ends;
  };
  EXPECT_EQ(cross(), cross());
}

}  // namespace
}  // namespace dw
