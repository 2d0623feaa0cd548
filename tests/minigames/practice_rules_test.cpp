// The rules and the targets of the shooting practice, on the shipped round table, with targets
// built in code and game time stepped by hand.
#include "game/data/game_data.h"
#include "game/minigames/practice/shoot_practice_ctrl.h"
#include "support/support.h"

namespace dw::test {
namespace {

using Rules = ShootPracticeCtrl;
using enum ShootTargetRotateState;

// The rules keep their state in statics, so a test begins with InitSP instead of relying on what
// the last one left. There is no scene and no bot: targets come from MakeTarget and time passes
// only through Play.
class PracticeRules : public testing::Test {
 protected:
  // The tables must be in before a test reads ShootGameLoader, and the game clock is set to 0 so
  // that each test counts from the same start.
  void SetUp() override {
    LoadSave();
    LoadTables();
    GameCtrlData::Restart(0);
  }

  // Home, sliding root, flipping board with its two zones.
  ShootTarget& MakeTarget(ShootTargetType kind, Vec3 home = Vec3(0),
                          Vec3 slideEnd = Vec3(2, 0, 0)) {
    Node& node = Node::Create("target");
    node.SetPosition(home);
    Node& root = Node::Create("Root", &node);
    Node& upper = Node::Create("Upper", &root);
    // The component sits on the flipping board but moves two nodes: the root slides and the board
    // turns.
    ShootTargetRotate& motion = upper.Add<ShootTargetRotate>();
    motion.rootTrans = root;
    motion.upperTrans = upper;
    ShootTarget& target = node.Add<ShootTarget>();
    target.shootTargetType = kind;
    target.shootTargetRotate = motion;
    target.posB = Node::Create("posB", &node);
    // Like home, this is a place in the world and not an offset: from (5, 0, 5) to (7, 0, 5) is a
    // slide of 2.
    target.posB->SetPosition(slideEnd);
    // Each zone is named after its part, which is how Score finds it again.
    for (const ColliderBodyParts part : {ColliderBodyParts::Head, ColliderBodyParts::Body})
      Node::Create(std::string(EnumName(part)), &upper).Add<ShootTargetCollider>().part = part;
    // Comes last, once the references and nodes are in place. Afterwards the target lies lowered.
    target.Init();
    return target;
  }

  // Game time moves on before each frame, so the frame already sees the new time. A length that is
  // no whole number of frames is rounded up.
  static void Play(double seconds) {
    for (double t = 0; t < seconds; t += kFrame) {
      GameCtrlData::Advance(static_cast<float>(kFrame));
      StepFrames();
    }
  }

  // Raises it, lets it stand that long, and scores it, hit or not.
  static void Score(ShootTarget& target, std::optional<ColliderBodyParts> hit, double standing) {
    Rules::currentShootTarget = target;
    // Clears the hit of the case before. A miss is told by this flag alone, as the collider keeps
    // its old value.
    Rules::currentTargetHitSuccess = false;
    target.RoateToUp();
    Play(standing);
    if (hit) {
      Rules::shootTargetCollider =
          *target.GetNode().FindInSubtree(EnumName(*hit))->Get<ShootTargetCollider>();
      Rules::currentTargetHitSuccess = true;
    }
    Rules::DownShootTarget();
    Rules::HitCalculate();
  }
};

TEST_F(PracticeRules, EachRoundsGoalIsATotalAndItsRatioThatOfTheRoundBefore) {
  const auto row = [](int position) { return ShootGameLoader::Rows().AtPosition(position); };
  struct Case {
    int round, goal;
    float ratio;
  };
  // The table is used up to position 9, which is round 10. From round 11 on the goals and ratios
  // must be carried further: 4710, 5430, 6160, and 0.1 more on the ratio from 12 to 13. Round 1
  // has no round before it, so its ratio is 0.
  const Case cases[] = {{1, row(0).score, 0},
                        {2, row(1).score, row(0).reward},
                        {10, row(9).score, row(8).reward},
                        {11, 4710, row(9).reward},
                        {12, 5430, 4.2f},
                        {13, 6160, 4.3f}};
  Rules::InitSP(100);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.round);
    Rules::currentRound = c.round;
    Rules::UpdateTarget();
    EXPECT_EQ(Rules::TargetScore, c.goal);
    EXPECT_FLOAT_EQ(Rules::TargetEarnRadio, c.ratio);
  }
  // Beyond the table the goals keep growing, but the time stays that of the last row.
  Rules::currentRound = 14;
  EXPECT_EQ(Rules::GetRoundTime(), row(9).sum_time);
}

TEST_F(PracticeRules, ThePayoutIsTheBetTimesTheRatioOfTheLastClearedRoundTruncated) {
  const int firstGoal = ShootGameLoader::Rows().AtPosition(0).score;
  struct Case {
    int bet, score, pay;
  };
  // One point short of the first goal pays nothing, and reaching it exactly pays. In the last case
  // 4.2 * 100 falls just under 420 as a float, so cutting it gives 419.
  const Case cases[] = {
      {50, firstGoal - 1, 0},
      {50, firstGoal, static_cast<int>(ShootGameLoader::Rows().AtPosition(0).reward * 50.f)},
      {100, 4710, 419}};  // round 12 at 4.2, as a float product
  for (const Case& c : cases) {
    SCOPED_TRACE(c.score);
    Rules::InitSP(c.bet);
    // Set after InitSP, which starts a new game.
    Rules::CurScore = c.score;
    Rules::CalculateWin();
    EXPECT_EQ(Rules::winNumber, c.pay);
  }
}

TEST_F(PracticeRules, HitsScoreByKindHeadAndTheRunOfQuickHits) {
  // The base is the kind's number times 5 for a body or 10 for a head; a run of two or more adds
  // 10 for each hit in it. Standing is in seconds: here 1 and 2 are quick and 4 is slow.
  struct Case {
    const char* what;
    ShootTargetType kind;
    std::optional<ColliderBodyParts> hit;
    double standing;
    int score, combo;
  };
  using enum ColliderBodyParts;
  // One game, in this order: each case starts from the run that the one before left.
  const Case cases[] = {
      {"a quick body hit on the near row", ShootTargetType::ahead, Body, 1, 5, 1},
      {"a second in a row adds 20", ShootTargetType::ahead, Body, 2, 5 + 20, 2},
      {"a third on a head adds 30", ShootTargetType::back, Head, 1, 30 + 30, 3},
      {"a slow hit breaks the run and starts none", ShootTargetType::back, Body, 4, 15, 0},
      {"a quick one starts it again", ShootTargetType::middle, Head, 1, 20, 1},
      {"a target that goes down unhit ends it", ShootTargetType::middle, std::nullopt, 2, 0, 0},
  };
  Rules::InitSP(50);
  int total = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Score(MakeTarget(c.kind), c.hit, c.standing);
    EXPECT_EQ(Rules::AddScore, c.score);
    EXPECT_EQ(Rules::comboNum, c.combo);
    // The sum grows inside the check, which evaluates it once: 5, 30, 90, 105, 125 and 125 again
    // after the miss.
    EXPECT_EQ(Rules::CurScore, total += c.score);
  }
  EXPECT_EQ(Rules::maxComboNum, 3);
  Rules::InitSP(50);
  EXPECT_EQ(Rules::maxComboNum, 3) << "only a mission forgets the best run";
}

TEST_F(PracticeRules, ATargetRisesStandsAndGoesBackHomeWhenLowered) {
  ShootTarget& target = MakeTarget(ShootTargetType::ahead);
  ShootTargetRotate& motion = *target.shootTargetRotate;
  const Quat lowered = motion.upperTrans->LocalRotation();
  EXPECT_GT(AngleBetween(lowered, kNoRotation), 90);

  target.SetMovePara(false, 0);
  target.RoateToUp();
  Play(0.5);
  // Half a second is too short for the whole rise, so the lowering has to start from a board part
  // of the way up.
  target.RotateToDown();  // while still rising
  Play(2);
  // DoNothing is the state of rest both up and down, so the angle has to tell which it is.
  EXPECT_EQ(motion.currentState, DoNothing);
  EXPECT_LT(AngleBetween(motion.upperTrans->LocalRotation(), lowered), 1);

  target.RoateToUp();
  Play(1.5);
  EXPECT_EQ(motion.currentState, DoNothing);
  EXPECT_LT(AngleBetween(motion.upperTrans->LocalRotation(), kNoRotation), 1);
}

TEST_F(PracticeRules, ASlidingTargetStopsAtItsEndAndIsLoweredBackHome) {
  const Vec3 home(5, 0, 5), end(7, 0, 5);
  ShootTarget& target = MakeTarget(ShootTargetType::middle, home, end);
  ShootTargetRotate& motion = *target.shootTargetRotate;
  target.SetMovePara(true, 2);
  target.RoateToUp();
  Play(0.9);
  EXPECT_EQ(motion.rootTrans->Position(), home) << "the slide waits for the rise";
  Play(3.5);
  // The state stays isMoving even at the end of the slide, so the stop is proved by two equal
  // positions a second apart.
  EXPECT_EQ(motion.currentState, isMoving);
  EXPECT_LT(glm::distance(motion.rootTrans->Position(), end), 0.35f);
  const Vec3 stopped = motion.rootTrans->Position();
  Play(1);
  EXPECT_EQ(motion.rootTrans->Position(), stopped);

  target.RotateToDown();
  Play(2);
  EXPECT_EQ(motion.currentState, DoNothing);
  // Exactly home, with no tolerance, unlike the far end, where 0.35 is allowed.
  EXPECT_EQ(motion.rootTrans->Position(), home);
}

}  // namespace
}  // namespace dw::test
