/*
 * Checks mounting, dismounting, galloping and the missions that hand him a horse, in the running
 * game. Tests start a ride with the button or a command to the state machine, wait for a state or
 * a stretch of time, and then often call a shared check that he can be hit, moves with the stick
 * and is followed by the camera. That check covers both foot and saddle, so an interrupted ride
 * that leaves something switched off is noticed by what he can no longer do.
 */
#include "engine/physics/physics.h"
#include "engine/shell/frame.h"
#include "game/services/hud.h"
#include "game/world/posts.h"
#include "player/player_fixture.h"

namespace dw::test {
namespace {

using namespace MyCtrlPlayerStates;

class Riding : public PlayerTest {
 protected:
  // A mission's horse, a few steps off.
  void SendToMissionHorse() {
    // The mock looks the horse up at the time of each call, so a later horse takes the place of an
    // earlier one, and one that is gone is given as null.
    missionHorse = Dummy(AnimalType::Horse2, {2, 5});
    ON_CALL(missions, GetTargetPlayer).WillByDefault([this] { return missionHorse.Get(); });
    Ctrl().Command(FSMMessageType::Mission_GetOnHorse);
  }

  static void PushStick(bool pushed) {
    InputPool::IsTouchingRock = pushed;
    InputPool::RockTouchingPos = {0, pushed ? 1 : 0};
  }

  // Besides the flags, he must cover more than a metre in a second of pushing the stick, with the
  // camera's look point within 1.5 m of him on the level. The closing second lets him come to rest
  // before the next step of the test.
  void ExpectInControl(bool riding) {
    EXPECT_EQ(Play().isOnHorse, riding);
    EXPECT_TRUE(Play().GetCanHitPlayer());
    EXPECT_EQ(Cowboy().Root->Parent(),
              riding ? Horse().HumanHangParent.Get() : &Cowboy().GetNode());
    EXPECT_TRUE(Ctrl().ControlledBody().MoveCollider->IsEnabled());
    const Vec3 start = Cowboy().Root->Position();
    PushStick(true);
    bot.Wait(1);
    PushStick(false);
    EXPECT_GT(glm::distance(Cowboy().Root->Position(), start), 1);
    EXPECT_LT(
        glm::length(Flattened(PlayCamera().LookTarget->Position() - Cowboy().Root->Position())),
        1.5f);
    bot.Wait(1);
  }

  Ref<Player> missionHorse;
};

TEST_F(Riding, HeCannotBeHitWhileHeGetsOnOrOff) {
  for (const bool riding : {true, false}) {
    InputPool::buttonOnHorse = true;
    // Gives the mount time to begin. Had it not made him safe from hits, the wait below would end
    // at once and the check of isOnHorse would fail.
    StepFrames(2);
    bot.WaitUntil("hits", [] { return Play().GetCanHitPlayer(); });
    ExpectInControl(riding);
  }
}

// Angles are measured from the horse's heading, negative to its left. The reach grows towards the
// tail: it ends between 1.9 and 2.1 m at 80 degrees, 2.3 and 2.5 at 100, 3.1 and 3.3 at 130, and
// 3.9 and 4.1 at 170. Beyond it, or with the horse hidden, the answer is OutFromBack.
TEST_F(Riding, TheSideOfTheMountFollowsFromWhereHeStands) {
  using enum GetOnHorseType;
  EXPECT_EQ(Ctrl().JudgePlayerGetOnHorseType(), OutFromBack) << "the horse is hidden";
  Ctrl().EnableMyHorse();
  const struct {
    float angle;
    float distance;
    GetOnHorseType side;
  } cases[] = {{-80, 1.9f, Horseleft},   {80, 1.9f, HorseRight},   {80, 2.1f, OutFromBack},
               {100, 2.3f, HorseRight},  {100, 2.5f, OutFromBack}, {-130, 3.1f, Horseleft},
               {130, 3.3f, OutFromBack}, {-170, 3.9f, HorseBack},  {170, 4.1f, OutFromBack}};
  for (const auto& [angle, distance, side] : cases) {
    Cowboy().SetPosition(Horse().GetPosition() +
                         distance * (AngleAxis(angle, kUp) * Horse().Heading()));
    EXPECT_EQ(Ctrl().JudgePlayerGetOnHorseType(), side)
        << angle << " degrees, " << distance << " m";
  }
}

TEST_F(Riding, TheHorsesWindGoesOnlyOnTheMoveAndReturnsAfterASecond) {
  Mount();
  const HorseSprintTimeCtrl& wind = Ctrl().Data().m_tHorseTimeCtrl;
  services::Hud().DisableButtons();  // or it would push the stick for a sprinting rider
  InputPool::buttonHorseSprint = true;
  bot.Wait(1);
  // A second of sprinting on the spot has cost nothing.
  EXPECT_EQ(wind.m_dMaxCurrentRuntime, wind.m_dMaxCanRuntime);

  PushStick(true);
  // Stops 0.2 s before the wind runs out; the next wait goes 0.3 s past it.
  bot.Wait(wind.m_dMaxCanRuntime - 0.2);
  EXPECT_TRUE(wind.CanMaxRunning());
  bot.Wait(0.5);
  EXPECT_FALSE(wind.CanMaxRunning());

  InputPool::buttonHorseSprint = false;
  // Nothing has come back after 0.9 s, but by 1.5 s he can sprint again.
  bot.Wait(0.9);
  EXPECT_EQ(wind.m_dMaxCurrentRuntime, 0);
  bot.Wait(0.6);
  EXPECT_TRUE(wind.CanMaxRunning());
}

// The game runs at thirty frames a second below the high tier, and a busy machine may give it
// twenty: the rider's stick turns the galloping horse as fast as at sixty.
TEST_F(Riding, AGallopingHorseTurnsAtOneRateWhateverTheFrameRate) {
  Mount();
  const auto turnedIn = [&](double frameSeconds) {
    PushStick(true);
    bot.Wait(1.5);
    const float from = Horse().GetNode().Euler().y;
    InputPool::RockTouchingPos = {1, 0};
    // The same 0.4 s of turning is cut into 24, 12 or 8 frames.
    for (int frame = 0; frame < std::lround(0.4 / frameSeconds); ++frame) StepFrame(frameSeconds);
    PushStick(false);
    bot.Wait(1);  // for the body to come round to the way it runs
    return DeltaAngle(from, Horse().GetNode().Euler().y);
  };
  const float atSixty = turnedIn(1.0 / 60);
  // Makes sure that there is a real turn to compare; two horses that hardly turned would also
  // agree within 15 percent.
  EXPECT_GT(atSixty, 8);
  for (const double frameSeconds : {1.0 / 30, 1.0 / 20}) {
    EXPECT_NEAR(turnedIn(frameSeconds), atSixty, 0.15f * atSixty)
        << 1 / frameSeconds << " a second";
  }
}

TEST_F(Riding, TheRiderSitsUpWhileAStandingHorseStillTurnsItsHead) {
  PushStick(false);
  Mount();
  bot.Wait(1);
  ASSERT_FALSE(Horse().IsMoving());
  ASSERT_FALSE(Horse().HorseNeedPlayRotateAni());
  const auto clipOf = [](const Player& body) {
    return body.animationCtrl->GetCurrentAnimationTypeLayer1();
  };
  // Puts both in the middle of a turn by hand, so that a clip which changes was changed by the
  // call that follows.
  CutTo(Horse(), AnimationType::horseTurnLeftHead_horse);
  CutTo(Cowboy(), AnimationType::horseTurnLeft);
  // The argument says whether he has a gun out. With it he keeps his pose; without it he goes back
  // to sitting while the horse finishes its turn.
  Ctrl().PlayPlayHorseTurnAni(true);
  EXPECT_EQ(clipOf(Cowboy()), AnimationType::horseTurnLeft) << "a rider with a gun keeps his pose";
  Ctrl().PlayPlayHorseTurnAni(false);
  EXPECT_EQ(clipOf(Horse()), AnimationType::horseTurnLeftHead_horse) << "until it has turned";
  EXPECT_EQ(clipOf(Cowboy()), AnimationType::horseIdleForTransition);
}

TEST_F(Riding, AMissionsHorseBecomesHisOwnAndIsHandedOverWithAFullDismount) {
  Mount();
  // Held to see the old model destroyed: the reference turns empty when its node goes. The found
  // horse's model must move over to his own horse, while the body it came with disappears.
  const Ref<Node> ownModel = Horse().Root;
  SendToMissionHorse();
  const Ref<Node> foundModel = missionHorse->Root;
  WaitFor<RunWithHorseState>();
  EXPECT_FALSE(ownModel);
  EXPECT_FALSE(missionHorse);
  EXPECT_EQ(Horse().Root, foundModel);
  ExpectInControl(true);

  Ctrl().Command(FSMMessageType::Mission_TransferHorse);
  // He had to get off his own horse to reach this one. If that finished dismount were still on
  // record, he would be on the ground at once.
  bot.Wait(0.3);
  EXPECT_TRUE(Play().isOnHorse) << "the earlier dismount must not count for this one";
  bot.WaitUntil("the ground", [] { return !Play().isOnHorse; });
  Ctrl().Command(FSMMessageType::Mission_BringHorseFinished);
  ExpectInControl(false);
}

TEST_F(Riding, GivingUpAtAnyMomentLeavesHimInControl) {
  const MyCtrlPlayerData& data = Ctrl().Data();
  // Sends him to a new horse, waits for the given moment, goes five frames into it and gives the
  // mission up. The last argument says whether he should then be in the saddle.
  const auto giveUpWhen = [&](const char* moment, const std::function<bool()>& reached,
                              bool riding) {
    SCOPED_TRACE(moment);
    SendToMissionHorse();
    bot.WaitUntil(moment, reached);
    StepFrames(5);
    Ctrl().Command(FSMMessageType::Mission_Giveuped);
    ExpectInControl(riding);
  };
  const auto mounting = [&](GetOnHorseStates step) {
    // The step is copied because the returned condition outlives this call.
    return [&data, step] {
      return data.curMissionGetOnHorseState == MissionGetOnHorseStates::GetOnHorse &&
             data.currentGetOnHorseStates == step;
    };
  };
  giveUpWhen(
      "running", [] { return Cowboy().IsMoving(); }, false);
  giveUpWhen("in the dark", mounting(GetOnHorseStates::ReadyGetOnHorse), false);
  giveUpWhen("swinging up", mounting(GetOnHorseStates::PlayingGetOnHorse), false);
  // Now he starts on his own horse, and giving up while he gets off it must leave him riding.
  Mount();
  giveUpWhen(
      "getting off",
      [&] { return data.currentGetOffHorseStates == GetOffHorseStates::PlayingGetOffAnimation; },
      true);
}

TEST_F(Riding, TheTutorialsRideEndsOnFootUpTheStreet) {
  Mount();
  const Vec3 goal =
      ScenePosCtrl::GetInstance()->GetScenePos(ScenePosType::NV_TutorialPlayerWalkTo)->Position();
  const float way = glm::distance(Ctrl().GetPosition(), goal);
  // Turns the camera a quarter away from the horse's heading, so that the check at the end shows
  // it was brought round behind him.
  LevelCamera(Horse().Yaw() + 90);
  Ctrl().Command(FSMMessageType::MyCtrl_TutorialWalkToTown);
  bot.Wait(5);
  Ctrl().Command(FSMMessageType::MyCtrl_TutorialFinished);
  // Five seconds must bring him at least 4 m nearer to the goal.
  EXPECT_LT(glm::distance(Ctrl().GetPosition(), goal), way - 4);
  EXPECT_FALSE(Horse().IsActive());
  EXPECT_LT(Angle(PlayCamera().GetNode().Forward(), Cowboy().Heading()), 15);
  ExpectInControl(false);
}

// Galloped straight at the sheriff's office, the horse stops at the boardwalk: under its porch roof
// there is no room for the rider's head, nor for the camera that looks over it.
TEST_F(Riding, HisHorseKeepsHisHeadOutFromUnderAPorchRoof) {
  Mount();
  const Node& post = *ScenePosCtrl::GetInstance()->GetScenePos(ScenePosType::NV_PoliceStation);
  const Vec3 toPorch = -Normalised(Flattened(post.Forward()));
  // Eight metres out from the post, facing it.
  const Vec3 start = post.Position() - toPorch * 8.f;
  Horse().GetNode().SetPosition(start);
  Horse().GetNode().SetRotation(LookRotation(toPorch));
  LevelCamera(Horse().Yaw());
  StepFrames(2);

  const LayerMask scenery = LayerMask::Named({"Default"});
  for (int frame = 0; frame < 4 * 60; ++frame) {
    // Steered anew each frame, so he keeps to the same line even if the camera turns.
    bot.Steer(toPorch);
    StepFrames();
    const float feet = Horse().GetNode().Position().y;
    const Vec3 head = PlayCamera().LookTarget->Position();
    // From the saddle up, a little above where the camera's look starts.
    const auto roof = Physics::Linecast({head.x, feet + 1.5f, head.z}, head + kUp * .3f, scenery);
    ASSERT_FALSE(roof) << "a roof over the rider's head at " << head.x << ", " << head.y << ", "
                       << head.z;
  }
  bot.LetGoOfStick();
  // Measures only the progress towards the porch. More than 7 of the 8 m rules out a horse that
  // avoided the roof by never coming near it.
  EXPECT_GT(glm::dot(Horse().GetNode().Position() - start, toPorch), 7)
      << "the horse stopped short of the boardwalk";
}

}  // namespace
}  // namespace dw::test
