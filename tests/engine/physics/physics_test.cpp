/*
 * Checks ray, line and sphere casts against box and mesh colliders, then the enter, stay and exit
 * signals of a trigger zone. The cast tests place nodes and compare hits with distances worked out
 * from position, size and scale. The contact tests share a fixture whose handlers append to one
 * list, which its step helper empties each time. The last test lets whole frames drive the physics
 * instead, so there the list builds up.
 */
#include "engine/physics/physics.h"

#include "engine/base/clock.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/mesh_collider.h"
#include "engine/scene/template.h"
#include "support/support.h"

namespace dw {
namespace {

using test::Near;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr Ray kAhead{{0, 0, 0}, kForward};

BoxCollider& AddTrigger(std::string name, Vec3 position, Vec3 size = Vec3(1)) {
  Node& node = Node::Create(std::move(name));
  node.SetPosition(position);
  BoxCollider& box = node.Add<BoxCollider>();
  box.isTrigger = true;
  box.size = size;
  return box;
}

std::string NameOf(const std::optional<RayHit>& hit) {
  return hit ? hit->collider->GetNode().Name() : "nothing";
}

// Boxes 1 m wide stand in a row along z. The ray starts inside "around", which must not count as a
// hit, and passes "zone" because that does not block rays.
TEST(Rays, HitTheNearestBoxThatCounts) {
  AddTrigger("around", {0, 0, 0});
  AddTrigger("behind", {0, 0, -2});
  AddTrigger("zone", {0, 0, 2}).blocksRays = false;
  AddTrigger("wall", {0, 0, 9}).isTrigger = false;
  BoxCollider& head = AddTrigger("head", {0, 0, 5});
  BoxCollider& body = AddTrigger("body", {0, 0, 7});
  head.GetNode().SetLayer(9);

  EXPECT_EQ(NameOf(Physics::Raycast(kAhead)), "head");
  // The near face of the head is at 5 - 0.5 = 4.5, so a line ending at 4.4 stops short of it.
  EXPECT_EQ(NameOf(Physics::Linecast({0, 0, 0}, {0, 0, 4.4f})), "nothing");
  // With both ends the same there is no direction to cast in, and the answer is no hit.
  EXPECT_EQ(NameOf(Physics::Linecast({0, 0, 3}, {0, 0, 3})), "nothing");
  EXPECT_EQ(NameOf(Physics::Raycast(kAhead, 20, ~LayerMask::Only(9))), "body");
  EXPECT_EQ(NameOf(Physics::Raycast(kAhead, 20, LayerMask::All(), Triggers::Ignore)), "wall");
  head.SetEnabled(false);
  EXPECT_EQ(NameOf(Physics::Raycast(kAhead)), "body");
  body.GetNode().SetActive(false);
  EXPECT_EQ(NameOf(Physics::Raycast(kAhead)), "wall");
}

TEST(Rays, MeetASmallBoxExactlyWhereItsBoneIsNow) {
  Node& body = Node::Create("Body");
  BoxCollider& head = AddTrigger("head", {0, 0, 0}, Vec3(0.1f));
  head.centre = {0, 1, 0};
  head.GetNode().SetParent(&body);
  // The box is still centred at y = 1, well above the ray.
  EXPECT_FALSE(Physics::Raycast(kAhead));

  // The centre (0, 1, 0) is doubled to (0, 2, 0), turned to (-2, 0, 0) and moved to (0, 0, 50).
  // The side doubles to 0.2, so the box reaches 0.1 each way: x = 0.099 hits and 0.101 misses. No
  // physics step runs in between, so the cast has to use the parent's new pose.
  body.SetLocalPose({2, 0, 50}, FromEuler({0, 0, 90}), Vec3(2));
  const RayHit hit = Physics::Raycast({{0.099f, 0, 0}, kForward}).value();
  EXPECT_TRUE(Near(hit.point, {0.099f, 0, 49.9f}, 1e-4f));
  EXPECT_TRUE(Near(hit.normal, -kForward));
  EXPECT_FALSE(Physics::Raycast({{0.101f, 0, 0}, kForward}));

  EXPECT_NEAR(Physics::SphereCast({{0.3f, 0, 0}, kForward}, 0.25f, 99).value().distance, 49.65f,
              1e-3);
  // At 49.8 the sphere already overlaps the face at 49.9. That counts as a hit at distance 0 when
  // it moves inwards, and as none when it moves away.
  EXPECT_EQ(Physics::SphereCast({{0, 0, 49.8f}, kForward}, 0.25f, 9).value().distance, 0);
  EXPECT_FALSE(Physics::SphereCast({{0, 0, 49.8f}, -kForward}, 0.25f, 9));
}

TEST(Rays, HitSceneryFromEitherSideAndSpheresStopShortOfIt) {
  ModelData model;
  model.meshes.emplace_back().data = {.positions = {{-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {1, -1, 0}},
                                      .indices = {0, 1, 2, 0, 2, 3}};
  model.nodes = {{.name = "Near", .position = {0, 0, 2}, .mesh = 0},
                 {.name = "Far", .parent = 0, .position = {0, 0, 2}, .mesh = 0}};
  // The root's scale of 2 applies to the offsets too: "Near" lies at z = 1 + 2 * 2 = 5 and its
  // child "Far" at 1 + 2 * 4 = 9, each reaching 2 m to every side.
  test::AddResources({{"walls.glb", WriteGlb(model)}});
  Template::FromText(R"({"position": [0, 0, 1], "scale": 2,
                         "components": {"MeshCollider": {"mesh": "walls.glb"}}})")
      .Instantiate();

  const RayHit front = Physics::Raycast(kAhead).value();
  EXPECT_TRUE(Near(front.point, {0, 0, 5}));
  EXPECT_TRUE(Near(front.normal, -kForward));
  // Coming from z = 20 it meets "Far" first, 11 m on, and the normal turns to face the ray.
  const RayHit back = Physics::Raycast({{1, 0, 20}, -kForward}).value();
  EXPECT_NEAR(back.distance, 11, 1e-3);
  EXPECT_TRUE(Near(back.normal, kForward));
  EXPECT_FALSE(Physics::Raycast(kAhead, 4.9f));

  const Ray pastTheEdge{{2.3f, 0, 0}, kForward};
  EXPECT_FALSE(Physics::Raycast(pastTheEdge));
  // The centre passes 0.3 beyond the edge at x = 2, so a radius of 0.5 touches it 0.4 before the
  // wall: 5 - 0.4 = 4.6.
  const RayHit swept = Physics::SphereCast(pastTheEdge, 0.5f, 20).value();
  EXPECT_NEAR(swept.distance, 4.6f, 0.01f);
  EXPECT_TRUE(Near(swept.point, {2, 0, 5}, 0.02f));
  EXPECT_NEAR(Physics::SphereCast({{0, 0, 4.8f}, kForward}, 0.5f, 20).value().distance, 0, 0.01f);
  EXPECT_FALSE(Physics::SphereCast({{0, 0, 4.8f}, -kForward}, 0.5f, 20));
}

class Contacts : public testing::Test {
 protected:
  // The members' initialisers run before this body, so the zone exists by the time its signals are
  // connected.
  Contacts() {
    ContactSignals& signals = zone.Contacts();
    for (const auto& [signal, what] : {std::pair(&signals.entered, "enter "),
                                       {&signals.stayed, "stay "},
                                       {&signals.exited, "exit "}}) {
      signal->Connect(zone, [this, what](BoxCollider& other) {
        reports_.push_back(what + other.GetNode().Name());
      });
    }
  }

  std::vector<std::string> Step() {
    // Taking the list and leaving it empty means each expectation sees the reports of its own step
    // alone.
    Physics::Step();
    return std::exchange(reports_, {});
  }

  BoxCollider& arm = AddTrigger("arm", {0, 0, 0});
  BoxCollider& zone = AddTrigger("zone", {0, 0, 0}, Vec3(2));
  std::vector<std::string> reports_;
};

TEST_F(Contacts, EnterStayAndExitFollowTheTrueShapes) {
  EXPECT_THAT(Step(), ElementsAre("enter arm"));
  // The arm's near corner is at 1.4 - 0.5 = 0.9 on both axes, just inside the zone's edge at 1.
  arm.GetNode().SetPosition({1.4f, 0, 1.4f});
  EXPECT_THAT(Step(), ElementsAre("stay arm"));
  // Turned, the arm shows the zone's corner a flat face, about 1.48 from the origin along the
  // diagonal, while the corner is at 1.41. Their axis-aligned bounds still overlap, so only a test
  // of the turned shape reports the exit.
  arm.GetNode().SetEuler({0, 45, 0});
  EXPECT_THAT(Step(), ElementsAre("exit arm"));
  EXPECT_THAT(Step(), IsEmpty());
}

TEST_F(Contacts, SwitchingEitherSideOffReportsNoExitAndOnAgainANewEntry) {
  Step();
  for (BoxCollider* side : {&arm, &zone}) {
    side->SetEnabled(false);
    EXPECT_THAT(Step(), IsEmpty());
    side->SetEnabled(true);
    EXPECT_THAT(Step(), ElementsAre("enter arm"));

    // No step runs while the node is off, yet the contact must still begin anew rather than go on
    // as a stay.
    side->GetNode().SetActive(false);
    side->GetNode().SetActive(true);
    EXPECT_THAT(Step(), ElementsAre("enter arm"));
  }
  Destroy(arm.GetNode());
  EXPECT_THAT(Step(), IsEmpty());
}

TEST_F(Contacts, ComeFromTheFixedStepAndEndWhenAHandlerRemovesTheZone) {
  AddTrigger("head", {0, 0.5f, 0});
  // Connected after the fixture's recorder, so the arm's entry is noted before the zone goes. The
  // head is inside the zone as well, but its entry must not follow.
  zone.Contacts().entered.Connect(zone, [this](BoxCollider&) { Destroy(zone.GetNode()); });
  // At scale 0 game time stands still, so frames pass without a fixed step and nothing is
  // reported.
  Time::SetScale(0);
  test::StepFrames(5);
  EXPECT_THAT(reports_, IsEmpty());
  Time::SetScale(1);
  test::StepFrames(5);
  EXPECT_THAT(reports_, ElementsAre("enter arm"));
}

}  // namespace
}  // namespace dw
