/*
 * Checks how the stick, steering orders and the nav agent move a body, and how its velocity picks
 * gait, playback rate and hoof sound. Some tests run the whole loop with Step or StepFor, others
 * call PlayRunAnimationWithVel, the steering or the turning directly to reach exact values.
 * InputPool is static, so a pushed stick stays pushed until a test changes it. Several tables
 * depend on the order of their rows, because a gait or a tag carries over from one row to the
 * next.
 */
#include "characters/body_fixture.h"
#include "engine/nav/nav_mesh.h"
#include "engine/nav/test_ground.h"
#include "engine/scene/template.h"
#include "game/core/input_pool.h"
#include "game/world/camera/camera_ctrl.h"
#include "game/world/components.h"

namespace dw::test {
namespace {

using Clip = AnimationType;
using MoveType = Player::MoveType;
using testing::Return;

class MovementTest : public BodyTest {
 protected:
  static void LayOutYard() {
    Node& ground = Node::Create("Ground");
    // The ground stays inactive until NavSurface has its mesh, so that activation finds the mesh
    // in place.
    ground.SetActive(false);
    ground.Add<NavSurface>().mesh = std::make_shared<NavMesh>(BuildNavMesh(Yard()));
    ground.SetActive(true);
  }

  static void PushStick(Vec2 position) {
    InputPool::IsTouchingRock = true;
    InputPool::RockTouchingPos = position;
  }

  static float Speed(const Player& body) { return glm::length(body.GetCurrentVelocity()); }

  Player& RideOut() {
    Player& horse = MakeBody(AnimalType::Horse1, Vec3(0), PlayerBaseType::Horse);
    MaxSpeedSprint& speeds = horse.Move().m_dMaxSpeed;
    speeds = {{.MaxRunSpeed = 8, .MaxWalkSpeed = 3, .NormalAcc = 5, .SprintAcc = 8, .Dec = 5}};
    // Set after the braces, because that assignment replaces the whole struct and would reset this
    // field.
    speeds.MaxSprintSpeed = 14;
    play.horseNode = horse.GetNode();
    play.isOnHorse = true;
    horse.SetCurrentMoveStates(MoveType::RockCtrl);
    return horse;
  }
};

TEST_F(MovementTest, TheStickWalksAndRunsHimRelativeToTheCamera) {
  // At yaw 90 the camera looks along +x, so stick right means -z. The pitch of 20 must not tilt
  // the velocity.
  camera.SetEuler({20, 90, 0});
  user.SetCurrentMoveStates(MoveType::RockCtrl);

  PushStick({0.5f, 0});
  StepFor(1);
  EXPECT_TRUE(Near(user.GetCurrentVelocity(), {0, 0, -2}));
  EXPECT_NEAR(user.Yaw(), 180, 0.1f);
  EXPECT_EQ(Movement(user), Clip::walk);

  PushStick({0.8f, 0});
  // Six steps of 1/60 s at 5 a second add 0.5 to the walking speed of 2.
  Step(6);
  EXPECT_NEAR(Speed(user), 2.5f, 0.01f);
  PushStick({0.595f, 0});  // between the thresholds
  StepFor(1);
  EXPECT_NEAR(Speed(user), 5, 0.01f);
  EXPECT_EQ(Movement(user), Clip::run);
  PushStick({0, 0.05f});  // the dead zone
  StepFor(1);
  // A held stick in the dead zone neither slows nor turns him. Letting go does slow him: 15 steps,
  // or 0.25 s, take 2.5 off the speed.
  EXPECT_TRUE(Near(user.GetCurrentVelocity(), {0, 0, -5}));

  InputPool::IsTouchingRock = false;
  Step(15);
  EXPECT_TRUE(Near(user.GetCurrentVelocity(), {0, 0, -2.5f}));
  StepFor(1);
  EXPECT_EQ(Movement(user), Clip::Idle_01);
}

TEST_F(MovementTest, RunningAtAWallKeepsHimOnTheGround) {
  user.SetPosition({-4, 0, 0});
  LayOutYard();
  user.SetCurrentMoveStates(MoveType::RockCtrl);
  PushStick({1, 0});
  // At a run, three seconds would carry him from x -4 well past 0 if no wall stood there.
  StepFor(3);
  EXPECT_NEAR(user.GetPosition().x, -0.5f, 0.3f);
}

TEST_F(MovementTest, HorseAndRiderChangeGaitTogetherWithOneHoofSound) {
  Player& horse = RideOut();
  ON_CALL(playerControl, CanMaxRun).WillByDefault(Return(true));
  PushStick({0, 1});
  InputPool::buttonHorseSprint = true;
  RegisterWorldComponents();
  Template::Load("Prefabs/CameraRig").Instantiate();
  const CameraCtrl& rig = *CameraCtrl::GetInstance();

  // 150 steps are 2.5 s, enough for the climb to 14: 8 / 5 s at NormalAcc and then 6 / 8 s at
  // SprintAcc make 2.35 s.
  for (int frame = 0; frame < 150; ++frame) {
    Step();
    // Counts the thresholds passed, giving 0 for walk, 1 for run and 2 for rush. The limits sit
    // just under 4 and 13 to allow for rounding.
    const int pace = (Speed(horse) > 3.99f) + (Speed(horse) > 12.99f);
    const Clip horseClips[] = {Clip::horseWalk_horse, Clip::horseRun_horse, Clip::horseRush_horse};
    const Clip riderClips[] = {Clip::horseWalk, Clip::horseRun, Clip::horseRush};
    ASSERT_EQ(Movement(horse), horseClips[pace]);
    ASSERT_EQ(Movement(user), riderClips[pace]);
    ASSERT_EQ(Sound(AudioName::horse_go).IsPlaying(), pace == 0);
    ASSERT_EQ(Sound(AudioName::horse_run).IsPlaying(), pace == 1);
    ASSERT_EQ(Sound(AudioName::horse_rush).IsPlaying(), pace == 2);
  }
  EXPECT_NEAR(Speed(horse), 14, 0.01f);
  EXPECT_EQ(rig.currentFieldViewState, CameraFieldViewState::Sprint);

  // Winded, it slows to a run at its own rate, and it turns only gradually.
  ON_CALL(playerControl, CanMaxRun).WillByDefault(Return(false));
  PushStick({1, 0});
  Step();
  // After one step the sideways part is 0.06 of the forward part, a turn of about 3.4 degrees
  // although the stick points 90 degrees away.
  EXPECT_NEAR(Angle(horse.GetCurrentVelocity(), kForward), glm::degrees(std::atan(0.06f)), 0.05f);
  Step(59);
  // With the step above this makes 60, or one second at Dec 5: 14 - 5 = 9.
  EXPECT_NEAR(Speed(horse), 9, 0.01f);
  EXPECT_EQ(rig.currentFieldViewState, CameraFieldViewState::Normal);
}

TEST_F(MovementTest, ATopSpeedOnAThresholdGivesOneGaitInEveryDirection) {
  Player& horse = MakeBody(AnimalType::Horse1);
  for (int yaw = 0; yaw < 360; ++yaw) {
    // Scaling a unit vector by 13 can give a length slightly under 13 in some directions; the gait
    // must not flicker between them.
    horse.PlayRunAnimationWithVel(Normalised(AngleAxis(yaw, kUp) * kForward) * 13.f);
    ASSERT_EQ(Movement(horse), Clip::horseRush_horse) << yaw;
  }
}

TEST_F(MovementTest, AnotherRidersHorseIsSilent) {
  Player& rider = MakeBody(AnimalType::Robber);
  // The second argument names the rider whose clips follow the horse; as he is not the user, no
  // hoofs are heard.
  MakeBody(AnimalType::Horse2).PlayRunAnimationWithVel({0, 0, 6}, &rider);
  EXPECT_EQ(Movement(rider), Clip::horseRun);
  EXPECT_FALSE(Sound(AudioName::horse_run).IsPlaying());
}

TEST_F(MovementTest, AManChangesGaitWithHysteresisAndKeepsHisStride) {
  // The rows run in order: 2.9 is still a walk when he was walking, but 2.6 is still a run when he
  // was running. The rates fit speed over a natural 1.7 for the walk and 3.75 for the run, held
  // between 0.8 and 1.1: 2.9 / 1.7 is about 1.7 and becomes 1.1.
  const struct {
    float speed;
    Clip clip;
    float rate;
  } steps[] = {{0.85f, Clip::walk, 0.8f}, {2.9f, Clip::walk, 1.1f}, {3.75f, Clip::run, 1},
               {2.6f, Clip::run, 0.8f},   {1.7f, Clip::walk, 1},    {0.09f, Clip::Idle_01, 1}};
  AnimationCtrl& clips = *user.animationCtrl;
  for (const auto& [speed, clip, rate] : steps) {
    // Read from the old clip before the change; the new clip has to take over at this phase, or
    // the feet would jump.
    const float phase = clips.GetCurrentAnimationNormalizedTime(Movement(user));
    user.PlayRunAnimationWithVel(kRight * speed);
    EXPECT_EQ(Movement(user), clip) << speed;
    EXPECT_FLOAT_EQ(clips.GetAnimationSpeed(clip), rate) << speed;
    EXPECT_FLOAT_EQ(clips.GetCurrentAnimationNormalizedTime(clip), phase) << speed;
    StepFrames(7);
  }
}

TEST_F(MovementTest, ADrawnGunIsCarriedOverTheRun) {
  Arm(user, GunType::LongGunRilfe);
  user.PlayRunAnimationWithVel(kRight * 4.f);
  EXPECT_EQ(Action(user), Clip::Null);
  // Despite its name this call sets a state. Until then a gun that is merely armed adds no clip
  // over the run.
  user.IsHoldingGunIdle(true);
  user.PlayRunAnimationWithVel(kRight * 4.f);
  EXPECT_EQ(Action(user), Clip::run_r);
  user.PlayRunAnimationWithVel(kRight * 2.f);
  EXPECT_EQ(Action(user), Clip::rifeIdle_01);
}

TEST_F(MovementTest, OtherRigsHaveGaitsOfTheirOwn) {
  // One speed can mean different gaits: 1.2 is a crawl for a crawling Zombies01 and a run for the
  // OgreBoss.
  const struct {
    AnimalType kind;
    bool crawls;
    float speed;
    Clip clip;
  } cases[] = {{AnimalType::Zombies01, false, 1.1f, Clip::walk},
               {AnimalType::Zombies01, true, 1.2f, Clip::crawl},
               {AnimalType::Zombies01, true, 0, Clip::crawlIdle},
               {AnimalType::OgreBoss, false, 1.2f, Clip::run},
               {AnimalType::Wolf02, false, 1.9f, Clip::walk},
               {AnimalType::Deer, false, 2, Clip::run},
               {AnimalType::Bid02, false, 1, Clip::walk_bid},
               {AnimalType::Pro02, false, 2, Clip::run_pro02}};
  for (const auto& [kind, crawls, speed, clip] : cases) {
    Player& body = MakeBody(kind);
    body.m_player->AI().zombiesIsCrawl = crawls;
    body.PlayRunAnimationWithVel(kForward * speed);
    EXPECT_TRUE(body.animationCtrl->IsPlaying(clip)) << EnumName(kind) << " " << EnumName(clip);
  }
}

TEST_F(MovementTest, MovingTowardTheCameraCountsAsBackingUntilClearlyNot) {
  // Backing begins between 99 and 101 degrees and ends between 90 and 79, so 90 gives either
  // answer, depending on the row before.
  const std::pair<float, bool> turns[] = {
      {90, false}, {101, true}, {90, true}, {79, false}, {99, false}};
  for (const auto& [angle, backing] : turns) {
    user.ClearUpdateTags();
    user.SetCurrentVelocity(AngleAxis(angle, kUp) * kForward);
    user.JudgeRunBackFront();
    EXPECT_EQ(user.tagRunBack, backing) << angle;
  }
}

TEST_F(MovementTest, TurningTakesTheShortWayAndEnds) {
  user.SetRotation(350.f);
  user.RotateToDes(80);
  // From 350 to 80 the short way is +90. In 0.1 s he turns 36 degrees, and 350 + 36 wraps to 26,
  // while the angle for the horse's clip stays the full 90.
  user.RotateDeltaTime(0.1f);
  EXPECT_NEAR(user.Yaw(), 26, 0.01f);
  EXPECT_NEAR(user.GetHorseAniRotateAngle(), 90, 0.01f);

  user.EnableIdleTurnRate = true;
  user.m_dMaxIdleTurnRate = 100;
  // The height of 5 is ignored, and (-1, 1) on the ground is yaw 315. The cap of 100 a second
  // allows 10 degrees in 0.1 s, from 26 down to 16.
  user.RotateToDir({-1, 5, 1});
  user.RotateDeltaTime(0.1f);
  EXPECT_NEAR(user.Yaw(), 16, 0.01f);
  StepFor(1);
  EXPECT_NEAR(user.Yaw(), 315, 0.01f);
  EXPECT_FALSE(user.HorseNeedPlayRotateAni());
}

TEST_F(MovementTest, AnArrivalSlowsOverItsLastStretchAndCanBeRetargeted) {
  // The speed is capped at the ordered 4 and falls near the goal, to 2.5 at 0.2. Later rows repeat
  // the order with a new goal while the same move type is active.
  const std::pair<float, float> speedsAtDistances[] = {{1, 4}, {0.2f, 2.5f}, {0, 0}};
  for (const auto& [distance, speed] : speedsAtDistances) {
    const ArriveParam order{kRight * distance, Deceleration::normal, SpeedType::UserDefined, 4};
    user.SetCurrentMoveStates(MoveType::ArriveNoNav, order);
    EXPECT_TRUE(Near(user.Steering().Calculate(), kRight * speed));
  }
  EXPECT_THAT(ErrorOf([&] { user.SetCurrentMoveStates(MoveType::ArriveNoNav); }),
              testing::HasSubstr("ArriveNoNav"));
}

TEST_F(MovementTest, EachArrivalGetsThereInItsOwnManner) {
  const struct {
    MoveType type;
    // All four go towards +x; 270 means that ArriveBackNoNav walks backwards, facing away from the
    // goal.
    float yaw;
    Clip clip;
    bool agent;
  } cases[] = {{MoveType::ArriveNoNav, 90, Clip::walk, true},
               {MoveType::ArriveBackNoNav, 270, Clip::walk_back, false},
               {MoveType::ArriveNoAnimation, 0, Clip::Null, true},
               {MoveType::ArriveNoNavNoAni, 0, Clip::Null, false}};
  for (const auto& [type, yaw, clip, agent] : cases) {
    SCOPED_TRACE(EnumName(type));
    Player& body = MakeBody(AnimalType::Sheriff);
    // Switched off first, so that the agent column shows which move types turn it on again.
    body.SetNavMesEnable(false);
    body.SetCurrentMoveStates(type, ArriveParam{{2, 0, 0}, Deceleration::normal, SpeedType::Walk});
    StepFor(0.5f);
    EXPECT_NEAR(body.Yaw(), yaw, 0.1f);
    EXPECT_EQ(Movement(body), clip);
    EXPECT_EQ(body.GetNavMeshEnable(), agent);
    EXPECT_FALSE(body.IsArriveXZ());
    StepFor(0.6f);
    EXPECT_TRUE(body.IsArriveXZ());
  }
}

TEST_F(MovementTest, AnErrandRoundAWallSurvivesBeingHidden) {
  LayOutYard();
  Player& body = MakeBody(AnimalType::Sheriff, {-3, 0, 7});
  body.SetCurrentMoveStates(MoveType::NavAgentMove, 3.75f);
  body.SetNavMesDestination({3, 0, 7});
  StepFor(0.5f);
  EXPECT_EQ(Movement(body), Clip::run);

  // Showing the body again brings back the map icon but not the blood bar; a call enabling the bar
  // would match no expectation and fail the test.
  EXPECT_CALL(bloodBars, SetCurrentBloodEnable(body.Neck.Get(), false));
  EXPECT_CALL(mapIcons, SetHintsActive(MiniMapHintsType::EnemyPos, body.Root.Get(), false));
  EXPECT_CALL(mapIcons, SetHintsActive(MiniMapHintsType::EnemyPos, body.Root.Get(), true));
  body.SetActive(false);
  StepFrames(10);
  body.SetActive(true);
  // Checked before a frame is stepped: the run has to resume with the activation itself.
  EXPECT_TRUE(body.animationCtrl->IsPlaying(Clip::run));
  StepFor(3);
  EXPECT_TRUE(body.IsArriveXZ());
  EXPECT_EQ(Movement(body), Clip::Idle_01);
}

TEST_F(MovementTest, ABodyFromThePoolWalksAndTurnsLikeANewOne) {
  Player& body = MakeBody(AnimalType::Robber);
  const Ref<PlayerBase> firstLife = body.m_player;
  Arm(body, GunType::DoubleGun);
  // The second life gets the same type and speed, so an order left over from here must not make
  // the new one look already in force.
  body.SetCurrentMoveStates(MoveType::NavAgentMove, 1.7f);
  body.EnableKnife();
  body.EnableTimeRotate(false);
  others.DeletePlayerBase(*firstLife);

  // Reuse goes in this order: InitPlayer gives the body a new logic, SetUpModel prepares the
  // model, and then that logic is registered.
  body.InitPlayer(PlayerBaseType::EnemyNPC);
  body.SetUpModel(body.GetNode(), AnimalType::Robber);
  others.RegisterPlayerBase(*body.m_player);
  body.SetCurrentMoveStates(MoveType::NavAgentMove, 1.7f);
  body.SetNavMesDestination({9, 0, 0});
  StepFor(1);

  EXPECT_EQ(Movement(body), Clip::walk);
  // Turning was switched off in the first life, so reaching 90 shows that the setting was reset.
  EXPECT_NEAR(body.Yaw(), 90, 1);
  EXPECT_EQ(body.GetCurrentGunType(), GunType::Null);
  EXPECT_EQ(body.lastGunType, GunType::Null);
  EXPECT_EQ(body.currentGunMountPart, Player::GunMountPart::Null);
  EXPECT_NE(firstLife->ID(), body.m_player->ID());
}

}  // namespace
}  // namespace dw::test
