#include "engine/io/assets.h"
#include "engine/io/bundle.h"
#include "engine/io/url.h"
#include "engine/nav/nav_mesh.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics.h"
#include "engine/shell/frame.h"
#include "game/services/mini_games.h"
#include "support/drawn.h"
#include "world/rig_fixture.h"

namespace dw::test {
namespace {

using enum CameraTBOrbitPos;

constexpr float kPixelsPerDegree = 96 / 2.54f / 45;
constexpr Rect kWellInFrame{{0.2f, 0.15f}, {0.8f, 0.8f}};

struct PracticeStand : services::MiniGameService {
  PracticeStand() { Provide(); }

  void InitMiniGame() override {}
  Node* MissionReceivePos(MiniGameType) override { return nullptr; }
  Node* GetCamPos(MiniGameType) override { return &stand; }
  Node* GetSpCamLookPoint() override { return &stand; }
  void DisableEffect(Effects) override {}
  void EnableEffect(Effects) override {}
  void ClearMaxComboNum() override {}
  void SetCurrentHorseSprint(float) override {}

  Node& stand = Node::Create("Stand");
};

class CameraTest : public RigTest {
 protected:
  void Drag(float yaw, float pitch) {
    rig->cameraTBOrbit->OnDrag(Vec2(yaw, -pitch) * kPixelsPerDegree);
    Play(3);
  }

  static Node& Wall(Vec3 position, Vec3 size) {
    Node& wall = Node::Create("Wall");
    wall.SetPosition(position);
    wall.Add<BoxCollider>().size = size;
    return wall;
  }

  // A bar of a grille or a fence post, on the layer of bars and rails, standing on the ground.
  static Node& Bar(float x, float z) {
    Node& bar = Wall({x, 2, z}, {0.06f, 4, 0.06f});
    bar.SetLayer(LayerByName("SightStop"));
    return bar;
  }

  // As the game downloads it.
  static Node& BakedPlace(std::string_view pack, std::string_view place) {
    const auto bundle = BundleRequest::Load(
        FileUrl(DataFolder() / "ServerDownload" / fmt::format("{}.scnpack", pack)));
    EXPECT_TRUE(StepUntil([&] { return bundle->IsDone(); }));
    MountResources(bundle->Bundle());
    return Template::Load(fmt::format("Places/{}", place)).Instantiate();
  }

  bool BarredFromLookPoint() const {
    return Physics::Linecast(rig->GetPosition(), rig->LookTarget->Position(),
                             LayerMask::Named({"SightStop"}))
        .has_value();
  }

  float Yaw() const { return rig->GetNode().Euler().y; }
  float Distance() const { return glm::distance(rig->GetPosition(), rig->LookTarget->Position()); }
  bool DrawsPlayer() const { return rig->MainCamera->cullingMask.Has(LayerByName("Player")); }
};

TEST_F(CameraTest, DragsTurnItWithinTheLimitsOfTheSituation) {
  Drag(90, 0);
  EXPECT_TRUE(Near(rig->GetPosition(), {-3, 2.05f, 0}));
  Drag(0, -300);
  EXPECT_NEAR(rig->cameraTBOrbit->Pitch(), -45, 0.01f);
  EXPECT_NEAR(Distance(), 1.94f, 0.01f);

  PracticeStand range;
  range.stand.SetEuler({350, 275, 0});
  rig->SetTarget(MiniGame_ShootPractice);
  Drag(80, 0);
  EXPECT_TRUE(Near(rig->GetNode().Euler(), {350, 320, 0}, 0.01f));
  EXPECT_FALSE(DrawsPlayer());

  rig->SetTarget(RunWithHorse);
  Drag(30, 0);
  EXPECT_NEAR(Yaw(), 350, 0.01f);
  EXPECT_NEAR(rig->LookTarget->Position().y, 3.09f, 0.01f);
  EXPECT_TRUE(DrawsPlayer());
}

TEST_F(CameraTest, ItStaysClearOfWallsAndBacksOutGently) {
  Node& wall = Wall({0, 2, -2}, {20, 9, 1});
  Wall({0, 2, -0.8f}, Vec3(0.5f)).SetLayer(LayerByName("Enemy"));
  Play(2);
  // With its back to the wall, it keeps only its clearance and turns lower to see more of him.
  EXPECT_NEAR(rig->GetPosition().z, -1.5f + CameraTBOrbit::kClearance, 0.01f);
  EXPECT_LT(rig->GetPosition().y, 1.8f);

  // At this angle the line of sight itself just misses the wall.
  Drag(61, 0);
  EXPECT_GT(rig->GetPosition().z, -1.151f);

  Drag(-61, 0);
  Destroy(wall);
  Play(0.05f);
  EXPECT_LT(Distance(), 2);
  Play(3);
  EXPECT_NEAR(Distance(), 3, 0.01f);
}

// With his back to a wall the camera would stand in his coat. Within a second it rises and looks
// down over his shoulder, and leaves alone the yaw, which sets the way he walks. While the player
// holds the camera a drag turns it by just as much as he drags, and once the wall is gone it comes
// back to the pitch that he chose.
TEST_F(CameraTest, WithHisBackToAWallItRisesToLookOverHisShoulder) {
  Node& wall = Wall({0, 2, -1.4f}, {20, 9, 1});
  Play(1);
  EXPECT_GT(Distance(), 1.15f);
  EXPECT_GT(rig->GetPosition().z, -0.9f);
  EXPECT_NEAR(Yaw(), 0, 0.01f);
  for (const float height : {1.f, 2.05f}) {
    const Vec3 seen = rig->MainCamera->WorldToViewport(cowboy.Position() + kUp * height);
    EXPECT_TRUE(seen.z > 0 && seen.y > 0.1f && seen.y < 0.9f) << height << " m up at " << seen.y;
  }

  const auto pitch = [&] { return CameraTBOrbit::Range180(rig->GetNode().Euler().x); };
  const float risen = pitch();
  rig->cameraTBOrbit->OnPress(true);
  Drag(0, -10);
  EXPECT_NEAR(pitch(), risen - 10, 0.1f);
  rig->cameraTBOrbit->OnPress(false);

  Destroy(wall);
  Play(3);
  EXPECT_NEAR(pitch(), rig->cameraTBOrbit->Pitch(), 0.1f);
}

// A post or a hanging sign just beside the line of sight would fill a side of the picture.
TEST_F(CameraTest, ItKeepsItsDistanceFromWhatIsBesideTheView) {
  Node& post = Wall({0.25f, 2, -2}, {0.15f, 4, 0.15f});
  Play(2);
  EXPECT_LT(Distance(), 1.9f);
  EXPECT_GT(Distance(), 1.4f);

  // Pressed against a wall, the cowboy still has the camera well back.
  Destroy(post);
  Wall({0.3f, 2, 0}, {0.2f, 9, 20});
  Play(3);
  EXPECT_NEAR(Distance(), 3, 0.01f);
}

// A porch roof whose underside is just over the look point, the hat right under its edge. A camera
// that turned about the look point would run along under the boards, or into them when it looks
// down. It turns lower and keeps clear of them, and on the level it still stands well back.
TEST_F(CameraTest, UnderAPorchRoofItKeepsClearOfTheBoardsAndRisesGentlyAfter) {
  constexpr float kUnderside = 2.12f;
  Node& roof = Wall({0, kUnderside + 0.075f, -1.5f}, {8, 0.15f, 3.5f});
  for (const float pitch : {40.f, 20.f, 0.f}) {
    Drag(0, pitch - rig->cameraTBOrbit->IdealPitch());
    EXPECT_GT(kUnderside - rig->GetPosition().y, CameraTBOrbit::kClearance - 1e-4f) << pitch;
  }
  EXPECT_NEAR(Distance(), 3, 0.35f);
  const Vec3 seen = rig->MainCamera->WorldToViewport(rig->LookTarget->Position());
  EXPECT_TRUE(kWellInFrame.Contains(seen));

  // Out from under it, the camera comes up at the zoom rate, not in one frame.
  Destroy(roof);
  Play(0.05f);
  EXPECT_LT(rig->GetPosition().y, 2);
  Play(3);
  EXPECT_TRUE(Near(rig->GetPosition(), {0, 2.05f, -3}));
}

// Boughs spread wide 0.75 m over the hat, on the layer of leaves. Looking down, the camera swings
// up behind him into them: the orbit turns lower instead of bringing the camera in to the hat (it
// came to 1.17 and 0.62 m), and the camera still keeps under the boughs and the hat in view.
TEST_F(CameraTest, UnderLowBoughsLookingDownItTurnsLowerRatherThanCloseIn) {
  constexpr float kUnderside = 2.8f;
  Wall({0, kUnderside + 0.15f, 0}, {12, 0.3f, 12}).SetLayer(LayerByName("CameraStop"));
  for (const auto& [pitch, leastDistance] : {std::pair(20.f, 2.5f), {40, 0.9f}}) {
    Drag(0, pitch - rig->cameraTBOrbit->IdealPitch());
    EXPECT_GT(Distance(), leastDistance) << pitch;
    EXPECT_GT(kUnderside - rig->GetPosition().y, CameraTBOrbit::kClearance * 0.9f) << pitch;
    const Vec3 seen = rig->MainCamera->WorldToViewport(rig->LookTarget->Position());
    EXPECT_TRUE(kWellInFrame.Contains(seen)) << pitch;
  }
}

// Shot dead, he lies on the ground with the look point a hand's width above it. The camera looks
// down on him from above the ground, rather than sinking into it as under a porch roof and seeing
// nothing but the sky.
TEST_F(CameraTest, OverAManLyingDeadItStaysAboveTheGroundWithHimInView) {
  Wall({0, -0.01f, 0}, {40, 0.02f, 40});  // the ground is a shell, as a mesh is
  cowboy.SetPosition({0, 0.15f, 0});
  rig->SetTarget(RunWithoutHorse2Die);
  Play(3);
  EXPECT_GT(rig->GetPosition().y, 1);
  EXPECT_GT(Distance(), 0.9f);
  const Vec3 seen = rig->MainCamera->WorldToViewport(rig->LookTarget->Position());
  EXPECT_TRUE(kWellInFrame.Contains(seen));
}

// He fell against the cover that he fought from, with the camera behind him. Rather than look at
// his hat from a hand's width, it swings round to the open side and looks down on him from there.
TEST_F(CameraTest, OverAManLyingDeadAgainstAWallItSwingsRoundToWhereItHasRoom) {
  Wall({0, -0.01f, 0}, {40, 0.02f, 40});
  Wall({0, 2, -0.6f}, {6, 4, 0.2f});
  cowboy.SetPosition({0, 0.15f, 0});
  rig->SetTarget(RunWithoutHorse2Die);
  Play(3);
  EXPECT_NEAR(Distance(), 3, 0.01f);
  EXPECT_GT(rig->GetPosition().z, -0.5f);
  const Vec3 seen = rig->MainCamera->WorldToViewport(rig->LookTarget->Position());
  EXPECT_TRUE(kWellInFrame.Contains(seen));

  // Up and about, he turns the camera himself, even toward the wall.
  rig->SetTarget(RunWithoutHorse);
  Drag(-CameraTBOrbit::Range180(Yaw()), 0);
  EXPECT_NEAR(CameraTBOrbit::Range180(Yaw()), 0, 1);
}

// A bough on the layer of leaves, which stop only the camera, hangs beside it. Swung past it at a
// steady rate, the camera stops short of it, comes in once and goes back out as gently as it backs
// off from a wall: it neither shakes nor jumps.
TEST_F(CameraTest, ItGlidesPastABoughWithoutShakingOrJumping) {
  const Vec3 boughCentre{1.4f, 2.05f, -2.2f}, boughSize{0.4f, 0.3f, 1.6f};
  Wall(boughCentre, boughSize).SetLayer(LayerByName("CameraStop"));
  Play(2);
  std::vector<float> distances;
  for (int frame = 0; frame < 120; ++frame) {
    rig->cameraTBOrbit->OnDrag(Vec2(-0.6f, 0) * kPixelsPerDegree);
    Play(kFrame);
    distances.push_back(Distance());
    const Vec3 outside = glm::abs(rig->GetPosition() - boughCentre) - boughSize / 2.f;
    EXPECT_GT(glm::length(glm::max(outside, Vec3(0))), CameraTBOrbit::kClearance * 0.9f) << frame;
  }
  ASSERT_LT(*std::ranges::min_element(distances), 2.5f) << "it never met the bough";
  int turns = 0, heading = 0;  // whether it was last coming in (-1) or going out (1)
  float biggestRise = 0;
  for (size_t i = 1; i < distances.size(); ++i) {
    const float change = distances[i] - distances[i - 1];
    const int way = change > 1e-4f ? 1 : change < -1e-4f ? -1 : 0;
    turns += way && heading && way != heading;
    heading = way ? way : heading;
    biggestRise = std::max(biggestRise, change);
  }
  EXPECT_LE(turns, 1);
  EXPECT_LT(biggestRise, 0.1f);
  Play(2);
  EXPECT_NEAR(Distance(), 3, 0.01f);
}

// The cowboy runs past a row of posts 1 m before the lens, and each crosses the line of sight for a
// moment: the camera neither jumps in front of them nor backs away from those it passes close by.
// Stopped with one in the line, he has the camera come in front of it, and once it is gone the
// camera backs out as gently as from a wall.
TEST_F(CameraTest, ItLooksPastPostsThatCrossItsLineButComesInFrontOfOneThatStays) {
  std::vector<Ref<Node>> posts;
  for (float x = 1.5f; x < 12; x += 2) posts.emplace_back(&Bar(x, -2));
  float nearest = kInfinity;
  for (float x = 0; x < 11.5f; x += 5 * kFrame) {
    cowboy.SetPosition({x, 0, 0});
    Play(kFrame);
    nearest = std::min(nearest, Distance());
  }
  EXPECT_GT(nearest, 2.95f);

  cowboy.SetPosition({11.5f, 0, 0});
  Play(1);
  EXPECT_NEAR(Distance(), 1.87f, 0.02f);
  EXPECT_FALSE(BarredFromLookPoint());

  Destroy(*posts.back());
  Play(0.05f);
  EXPECT_LT(Distance(), 2.2f);
  Play(3);
  EXPECT_NEAR(Distance(), 3, 0.01f);
}

// A post stands a hand's breadth beside the line of sight, a foot before the lens. The line passes
// clear of it, but it would fill an edge of the picture: the camera comes in front of it, and
// backs out again once it is gone.
TEST_F(CameraTest, ItComesInFrontOfAPostCloseBesideTheLens) {
  Node& post = Bar(0.25f, -2.7f);
  Play(1);
  EXPECT_NEAR(Distance(), 3, 0.01f) << "it did not wait to see whether the post stays";
  Play(1);
  EXPECT_LT(Distance(), 2.7f);
  const Vec3 seen = rig->MainCamera->WorldToViewport(post.Position() + kUp * 0.05f);
  constexpr Rect kPicture{{0, 0}, {1, 1}};
  EXPECT_FALSE(seen.z > 0 && kPicture.Contains(seen));
  // One that stands farther from the lens is only a post in the view.
  post.SetPosition({0.25f, 2, -1.8f});
  Play(3);
  EXPECT_NEAR(Distance(), 3, 0.01f);
}

// He stands against a banister that runs back beside the line of sight, with a wall behind the
// camera. It may come in front of the posts close before the lens, but it does not go on from post
// to post into his hat.
TEST_F(CameraTest, BesideABanisterItComesNoNearerThanKeepsHimInThePicture) {
  Wall({0, 2, -2.2f}, {8, 4, 0.2f});
  for (float z = -0.3f; z > -2.1f; z -= 0.25f) Bar(0.25f, z);
  Play(4);
  EXPECT_GT(Distance(), 1.4f);
  const Vec3 seen = rig->MainCamera->WorldToViewport(cowboy.Position() + kUp * 1.f);
  EXPECT_TRUE(seen.y > 0.05f) << seen.y;
}

// Walking past a row of posts a hand's breadth beside the line of sight, each one close before the
// lens only for a moment, the cowboy keeps the camera where it was.
TEST_F(CameraTest, WalkingPastPostsBesideTheLensItStaysSteady) {
  for (float z = -12; z < 2; z += 2) Bar(0.3f, z);
  cowboy.SetPosition({0, 0, -6});
  Play(2);
  float nearest = kInfinity;
  for (float z = -6; z < 0; z += 1.2f * kFrame) {
    cowboy.SetPosition({0, 0, z});
    Play(kFrame);
    nearest = std::min(nearest, Distance());
  }
  EXPECT_GT(nearest, 2.95f);
}

// A cut leaves nothing passing by: a bar in the new line of sight brings the camera in front of it
// at once. Brought in by a wall, the camera backs out only as far as the bar behind it.
TEST_F(CameraTest, ItComesInFrontOfABarAtACutAndNeverBacksOutPastOne) {
  Bar(0, -2.5f);
  rig->SetPosition(rig->GetPosition());
  Play(kFrame);
  EXPECT_LT(Distance(), 2.4f);
  EXPECT_FALSE(BarredFromLookPoint());

  Node& wall = Wall({0, 2, -1.4f}, {4, 4, 0.1f});
  Play(1);
  EXPECT_GT(rig->GetPosition().z, -1.35f);
  Destroy(wall);
  for (int frame = 0; frame < 180; ++frame) {
    Play(kFrame);
    EXPECT_FALSE(BarredFromLookPoint()) << frame;
  }
  EXPECT_NEAR(Distance(), 2.37f, 0.02f);
}

// In the Cell, the player stands a step and a half inside the open west leaf of the jail's gate,
// which runs from its hinge to its free end. Turned with the mouse to look at him through the bars,
// the camera comes in front of them, and from where it rests nothing drawn stands between him and
// the lens.
TEST_F(CameraTest, AtTheJailGateItComesInFrontOfTheBarsBetweenItAndThePlayer) {
  const Node& cell = BakedPlace("scenes3", "Cell");
  const Vec2 hinge{-2.6f, -12.4f}, end{-2.13f, -9.74f};
  const Vec2 along = normalize(end - hinge), inside{along.y, -along.x};
  const Vec2 spot = (hinge + end) / 2.f + inside * 1.5f;
  const auto ground = NavSurface::Current().Nearest({spot.x, 0, spot.y}, 3);
  ASSERT_TRUE(ground);
  cowboy.SetPosition(ground->position);
  Play(1);

  Drag(glm::degrees(std::atan2(inside.x, inside.y)) - Yaw(), 0);
  const Vec3 look = rig->LookTarget->Position(), back = -rig->GetNode().Forward();
  const std::optional<float> bars = NearestDrawn(cell, {look, back}, 3);
  ASSERT_TRUE(bars && *bars < 2) << "the bars are not behind him";
  EXPECT_GT(Distance(), 1);
  const Vec3 lens = rig->GetPosition();
  for (const float height : {1.f, 1.4f, 2.05f}) {
    const Vec3 him = cowboy.Position() + kUp * height;
    EXPECT_FALSE(NearestDrawn(cell, {lens, normalize(him - lens)}, glm::distance(lens, him)))
        << height;
  }
}

// In the Mine's tunnels the rock stands close beside the line of sight wherever the camera looks
// across the way. Rather than stop within a stride of his hat, with the rest of him hanging below
// the picture, it backs out to its clearance from the rock and turns lower: from his middle to his
// hat he is in the picture, and nothing of the rock stands between.
TEST_F(CameraTest, InTheMinesTunnelsItKeepsThePlayerInThePicture) {
  const auto pack = BundleRequest::Load(FileUrl(DataFolder() / "ServerDownload/scenes1.scnpack"));
  ASSERT_TRUE(StepUntil([&] { return pack->IsDone(); }));
  MountResources(pack->Bundle());
  Template::Load("Places/Mine").Instantiate();
  const LayerMask kRock = LayerMask::Named({"Default", "CameraStop", "SightStop"});
  rig->cameraTBOrbit->SetDis(1, 4.3f);  // as the game sets it
  const std::pair<Vec3, float> spots[] = {
      {{52.9f, -2.3f, 7.2f}, 120}, {{102.3f, -4.1f, 28.2f}, -120}, {{4.7f, 0, 6.6f}, -30}};
  for (const auto& [feet, yaw] : spots) {
    SCOPED_TRACE(fmt::format("at ({}, {}, {}) looking {}", feet.x, feet.y, feet.z, yaw));
    cowboy.SetPosition(feet);
    rig->SetPosition(feet);
    rig->cameraTBOrbit->SetXAngle(yaw);
    rig->cameraTBOrbit->SetYAngle(15);
    Play(2);
    const Vec3 lens = rig->GetPosition();
    for (const float height : {1.f, 2.05f}) {
      const Vec3 seen = rig->MainCamera->WorldToViewport(feet + kUp * height);
      EXPECT_TRUE(seen.z > 0 && seen.y > 0.1f && seen.y < 0.9f) << height << " m up at " << seen.y;
      EXPECT_FALSE(Physics::Linecast(lens, feet + kUp * height, kRock)) << height;
    }
  }
}

// In the Mine with his back to the rock, and in the saloon beside the stairs, where the banister
// runs along at the height of his hat, the camera once stood within a stride of him. It rises
// over them instead and sees him from his middle to his hat: no wall stands between, and nothing
// at all before his hat, though his middle may be seen between the banister's spindles.
TEST_F(CameraTest, WithHisBackToRockOrBesideTheStairsItRisesToSeeHim) {
  const LayerMask kWalls = LayerMask::Named({"Default", "CameraStop"});
  const LayerMask kStops = kWalls | LayerMask::Named({"SightStop"});
  const struct {
    const char *pack, *place;
    Vec3 feet;
    std::initializer_list<float> yaws;
  } spots[] = {{"scenes1", "Mine", {52.9f, -2.3f, 7.2f}, {150, 180}},
               {"scenes3", "Bar", {0.6f, 0, 6.7f}, {150, 180, -150, -120}}};
  rig->cameraTBOrbit->SetDis(1, 4.3f);  // as in play
  Node* before = nullptr;
  for (const auto& [pack, place, at, yaws] : spots) {
    if (before) Destroy(*before);
    before = &BakedPlace(pack, place);
    const auto ground = NavSurface::Current().Nearest(at, 1);
    ASSERT_TRUE(ground);
    const Vec3 feet = ground->position;
    for (const float yaw : yaws) {
      SCOPED_TRACE(fmt::format("{} looking {}", place, yaw));
      cowboy.SetPosition(feet);
      rig->SetPosition(feet);
      rig->cameraTBOrbit->SetXAngle(yaw);
      rig->cameraTBOrbit->SetYAngle(20);
      Play(1.5f);
      EXPECT_GT(Distance(), 1.15f);
      const Vec3 lens = rig->GetPosition();
      for (const float height : {1.f, 2.05f}) {
        const Vec3 seen = rig->MainCamera->WorldToViewport(feet + kUp * height);
        EXPECT_TRUE(seen.z > 0 && seen.y > 0.1f && seen.y < 0.9f)
            << height << " m up at " << seen.y;
        EXPECT_FALSE(Physics::Linecast(lens, feet + kUp * height, height > 2 ? kStops : kWalls))
            << height;
      }
    }
  }
}

// A dead tree in the Cemetery, where the cowboy walks round it with the camera turned to have the
// tree behind him: once it stood among the boughs, which filled the picture, looked at him through
// the trunk's hollow inside, or stood in it. Its limbs keep the camera out now, as they are drawn.
TEST_F(CameraTest, AmongADeadTreesBoughsItNeitherStandsInThemNorLooksThroughThem) {
  const Node& cemetery = BakedPlace("scenes2", "Cemetery");
  rig->cameraTBOrbit->SetDis(1, 4.3f);  // as in play
  const struct {
    Vec2 at;
    float yaw, pitch;
  } walks[] = {{{-7, -32.5f}, 340, 40}, {{-9.2f, -36.2f}, 260, 40}, {{-5.8f, -37.2f}, 130, 35}};
  for (const auto& [at, yaw, pitch] : walks) {
    const auto ground = NavSurface::Current().Nearest({at.x, 0, at.y}, 1);
    ASSERT_TRUE(ground);
    cowboy.SetPosition(ground->position);
    rig->cameraTBOrbit->SetXAngle(yaw);
    rig->cameraTBOrbit->SetYAngle(pitch);
    Play(2);
    const Vec3 lens = rig->GetPosition(), hat = rig->LookTarget->Position();
    EXPECT_LT(ShareDrawnWithin(cemetery, *rig->MainCamera, 0.3f), 0.05f) << at.x << ", " << at.y;
    EXPECT_FALSE(NearestDrawn(cemetery, {lens, normalize(hat - lens)}, glm::distance(lens, hat)))
        << at.x << ", " << at.y;
  }
}

// Its near plane reaches no further than the clearance that the orbit keeps from scenery, even at
// the wide view of a sprint.
TEST_F(CameraTest, TheNearPlaneFitsWithinTheClearanceFromWalls) {
  rig->SetTarget(RunWithHorse);
  for (const auto view : {CameraFieldViewState::Normal, CameraFieldViewState::Sprint}) {
    rig->SetCameraFieldOfView(view);
    Play(2);
    const Camera& camera = *rig->MainCamera;
    for (const Vec2& corner : {Vec2(0, 0), Vec2(1, 1)}) {
      const Vec3 point = camera.ViewportToWorld({corner, camera.nearClip});
      EXPECT_LE(glm::distance(point, rig->GetPosition()), CameraTBOrbit::kClearance + 1e-4f)
          << EnumName(view);
    }
  }
}

// The horse's body is lower than the look point over the cowboy's hat: the line of sight passes
// over its back while the body fills the picture. Its neck and head stand above its collider.
TEST_F(CameraTest, OnFootTheOwnHorseIsInTheWayButFromTheSaddleItIsNot) {
  horse.SetLayer(LayerByName("MyHorse"));
  auto& body = horse.Add<BoxCollider>();
  body.centre = {0, 0.75f, -0.7f};
  body.size = {0.6f, 1.5f, 1.9f};

  // Broadside between the camera and the cowboy, and then facing his back from behind the camera.
  horse.SetPosition({0, 0, -1.5f});
  horse.SetEuler({0, 90, 0});
  Play(2);
  EXPECT_GT(rig->GetPosition().z, -1.2f) << "on the horse's near side";
  EXPECT_GT(Distance(), 0.6f);
  // Facing the cowboy from behind the camera, the horse's nose is 1.2 m ahead of its shoulders.
  horse.SetPosition({0, 0, -3.5f});
  horse.SetEuler({0, 0, 0});
  Play(3);
  EXPECT_NEAR(Distance(), 3.5f - 1.2f - 0.35f, 0.05f) << "its berth before the horse's nose";
  horse.SetPosition({0, 0, -4.6f});
  Play(3);
  EXPECT_NEAR(Distance(), 3, 0.01f) << "nothing before the horse's nose";

  horse.SetPosition({3, 0, -1.5f});
  Play(3);
  EXPECT_NEAR(Distance(), 3, 0.01f);

  // In the saddle, looking up from low behind the rump, the camera keeps its distance.
  horse.SetPosition(Vec3(0));
  rig->SetTarget(RunWithHorse);
  Drag(0, -300);
  EXPECT_NEAR(Distance(), 1.94f, 0.01f);
}

// Called, the horse appears 2 m before the cowboy on the camera's side and walks up to him along
// the line of sight, until the screen goes black and he swings up. The camera looks past it as it
// does past a post, and comes in front only of a horse that stays. Wherever the horse may walk, the
// camera never stands inside its body, its neck or its head.
TEST_F(CameraTest, ItLooksPastTheHorseCalledUpBehindTheCowboyButNeverStandsInsideIt) {
  horse.SetLayer(LayerByName("MyHorse"));
  auto& body = horse.Add<BoxCollider>();
  body.centre = {0, 0.75f, -0.7f};
  body.size = {0.6f, 1.5f, 1.9f};
  horse.SetPosition({0, -9, 0});
  Play(1);
  float nearest = kInfinity;
  for (float z = -2; z < -1.2f; z += 1.2f * kFrame) {
    horse.SetPosition({0, 0, z});
    Play(kFrame);
    nearest = std::min(nearest, Distance());
  }
  Play(0.2f);
  EXPECT_GT(nearest, 2.95f);
  Play(1);
  EXPECT_LT(Distance(), 1) << "it came in front of the horse that stays";

  // From behind the camera, the horse walks into it head first; and looking up from low, it turns
  // broadside across the camera.
  struct Case {
    float pitch;
    Vec3 horseAt;
    float horseYaw, horseFrom;  // that far along the line of sight
  };
  for (const Case& walk :
       {Case{0, {0, 0, -3.52f}, 0, 2.32f}, Case{-45, {0.7f, 0, -1.37f}, 90, 1.51f}}) {
    horse.SetPosition({0, -9, 0});
    Drag(0, walk.pitch - rig->cameraTBOrbit->IdealPitch());
    horse.SetPosition(walk.horseAt);
    horse.SetEuler({0, walk.horseYaw, 0});
    Play(kFrame);
    EXPECT_LT(Distance(), walk.horseFrom - CameraTBOrbit::kClearance) << walk.pitch;
  }
}

TEST_F(CameraTest, UnevenFramesDoNotShakeARiderOnTheScreen) {
  rig->SetTarget(RunWithHorse);
  Play(2);
  Bounds gaps;
  for (int frame = 0; frame < 100; ++frame) {
    const float seconds = frame % 3 ? 0.012f : 0.06f;
    horse.SetPosition(horse.Position() + kForward * 14.f * seconds);
    StepFrame(seconds);
    if (frame > 50) gaps.Include(horse.Position() - rig->GetPosition());
  }
  EXPECT_TRUE(Near(gaps.Size(), Vec3(0)));
}

// In a fight with his back to a wall it rises too, and looks down at the outlaw that it is turned
// to. He stays under the crosshair, and the aim, which begins on this side of the wall abreast of
// the orbit's centre, goes through the middle of the view to him.
TEST_F(CameraTest, TurnedToAnAimTargetWithHisBackToAWallItRisesAndKeepsHimInTheCrosshair) {
  Wall({0, 2, -1.4f}, {20, 9, 1});
  Node& outlaw = Node::Create("Outlaw");
  outlaw.SetPosition({2, 1, 12});
  ON_CALL(playerControl, GetAimTargetForCamera).WillByDefault(testing::Return(&outlaw));
  Play(2);
  EXPECT_GT(Distance(), 1.15f);
  const Vec3 seen = rig->MainCamera->WorldToViewport(outlaw.Position());
  EXPECT_TRUE(Near({seen.x, seen.y, 0}, {0.5f, 0.5f, 0}, 0.005f)) << seen.x << ", " << seen.y;
  const Ray aim{rig->AimOrigin(), rig->GetNode().Forward()};
  EXPECT_FALSE(Physics::Linecast(rig->GetPosition(), aim.origin, LayerMask::Named({"Default"})));
  const float along = glm::dot(outlaw.Position() - aim.origin, aim.direction);
  EXPECT_LT(glm::distance(aim.At(along), outlaw.Position()), 0.02f);
}

TEST_F(CameraTest, ItTurnsToAnAimTargetUnlessHeldOrTheTargetIsGone) {
  Node& outlaw = Node::Create("Outlaw");
  outlaw.SetPosition({10, 1, 10});
  ON_CALL(playerControl, GetAimTargetForCamera).WillByDefault(testing::Return(&outlaw));
  Play(2);
  const Vec3 seen = rig->MainCamera->WorldToViewport(outlaw.Position());
  EXPECT_TRUE(Near({seen.x, seen.y, 0}, {0.5f, 0.5f, 0}));

  rig->cameraTBOrbit->OnPress(true);
  Drag(30, 0);
  EXPECT_NEAR(Yaw(), 75, 0.1f);
  rig->cameraTBOrbit->OnPress(false);
  outlaw.SetActive(false);
  Play(1);
  EXPECT_NEAR(Yaw(), 75, 0.1f);
}

TEST_F(CameraTest, TheCloseUpDoesNotFlickerNorHideThePlayerFromAScriptedShot) {
  const std::pair<float, bool> steps[] = {{0.4f, true},  {0.3f, true}, {0.2f, false},
                                          {0.3f, false}, {0.4f, true}, {0.2f, false}};
  for (const auto& [squared, isDrawn] : steps) {
    rig->JudgeWhitchCamera(squared);
    EXPECT_EQ(DrawsPlayer(), isDrawn) << squared;
    EXPECT_NE(rig->PlayerCamera->IsRunning(), isDrawn) << squared;
  }
  rig->SetTarget(PlayWakeUpAni);
  rig->JudgeWhitchCamera(0.2f);
  EXPECT_TRUE(DrawsPlayer());
}

TEST_F(CameraTest, AClipHoldsItsLastFrameAndAMiniGameSwitchesTheRigOff) {
  rig->SetTarget(PlayWalkToTownAni, 1);
  const Vec3 first = rig->GetPosition();
  Play(1);
  const Vec3 last = rig->GetPosition();
  EXPECT_FALSE(Near(first, last, 1));
  Play(1);
  EXPECT_TRUE(Near(rig->GetPosition(), last));

  rig->SetTarget(MiniGame_Dart);
  Play(1);
  EXPECT_TRUE(Camera::All().empty());
  EXPECT_TRUE(Near(rig->GetPosition(), last));

  rig->SetTarget(RunWithoutHorse);
  Play(2);
  EXPECT_TRUE(Near(rig->GetPosition(), {0, 2.05f, -3}));
}

TEST_F(CameraTest, TheScriptedWalksKeepTheWalkerInPlainView) {
  struct Walk {
    CameraTBOrbitPos shot;
    const char* from;
    const char* to;
    float clipRate, speed, seconds;
  };
  const Walk walks[] = {
      {PlayWalkToTownAni, "NV_TutorialPlayerWalkFrom", "NV_TutorialPlayerWalkTo", 0.04f, 1.13f, 9},
      {PlayWalkToTownAni, "NV_TutorialPlayerWalkFrom", "NV_TutorialPlayerWalkTo", 0.05f, 1.5f, 9},
      {PlayWalkOutTownAni, "NV_GameFinishWalkFrom", "NV_GameFinishWalkTo", 0.06f, 1.13f, 55},
      {PlayWalkOutTownAni, "NV_GameFinishWalkFrom", "NV_GameFinishWalkTo", 0.07f, 1.25f, 55}};
  Node& village = Template::Load("Places/NoviceVillage").Instantiate();

  for (const Walk& walk : walks) {
    const Vec3 from = village.FindInSubtree(walk.from)->Position();
    const Vec3 to = village.FindInSubtree(walk.to)->Position();
    rig->SetTarget(walk.shot, walk.clipRate / kFrame);  // a second to the frame
    for (int second = 0; second < walk.seconds; ++second, StepFrames()) {
      SCOPED_TRACE(fmt::format("{} at {} s", walk.shot, second));
      const Vec3 chest = MoveTowards(from, to, walk.speed * second) + kUp * 1.4f;
      const Vec3 seen = rig->MainCamera->WorldToViewport(chest);
      EXPECT_TRUE(seen.z > 2 && kWellInFrame.Contains(seen));
      EXPECT_FALSE(Physics::Linecast(rig->GetPosition(), chest));
    }
  }
}

}  // namespace
}  // namespace dw::test
