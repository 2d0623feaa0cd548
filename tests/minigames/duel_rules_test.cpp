// The rules of the duel on the shipped round table, and the geometry of its stage, built from a
// small template: the duel centre at the origin, the player 2.5 m toward -z, the opponent toward
// +z.
#include "engine/scene/template.h"
#include "game/characters/body/player.h"
#include "game/data/game_data.h"
#include "game/minigames/components.h"
#include "game/minigames/duel/quick_draw_ctrl.h"
#include "game/minigames/duel/quick_draw_opponent.h"
#include "game/minigames/duel/quick_draw_pos_ctrl.h"
#include "support/support.h"

namespace dw::test {
namespace {

using Rules = QuickDrawCtrl;
using Move = QuickDrawPosCtrl::MoveType;

float Reward(int row) {
  return DrawGameLoader::GetDrawGameOriData(DrawGameLoader::GetDrawGameKindIDs().at(row)).reward;
}

// A point of the circle of 2.5 m about the origin, `degrees` round from the player's anchor.
Vec3 OnCircle(float degrees, float radius = 2.5f) {
  const float a = glm::radians(degrees);
  return {radius * std::sin(a), 0, -radius * std::cos(a)};
}

class DuelRules : public testing::Test {
 protected:
  void SetUp() override {
    LoadSave();
    LoadTables();
  }

  static Player& MakeBody() {
    Node& node = Node::Create("Opponent");
    node.Add<AnimationCtrl>();
    node.Add<NavAgent>();
    Player& body = node.Add<Player>();
    body.InitPlayer(PlayerBaseType::Cowboy);
    return body;
  }
};

TEST_F(DuelRules, TheLastRoundWonSetsThePayout) {
  struct Case {
    int roundsWon;
    bool lostTheLast;  // or else gave up, or won all five
    float ratio;
  };
  const std::vector<Case> cases = {
      {0, true, 0},         {1, true, Reward(0)},
      {2, true, Reward(1)}, {3, false, Reward(2)},  // a give-up in round 4
      {4, true, Reward(3)}, {5, false, Reward(4)},
  };
  for (const Case& c : cases) {
    Rules::InitQD(100);
    for (int i = 0; i < c.roundsWon; ++i) Rules::SetNextRound();
    Rules::SetCurRoundMyWin(!c.lostTheLast);
    Rules::Calculate();
    EXPECT_EQ(Rules::winNumber, static_cast<int>(c.ratio * 100.f)) << c.roundsWon;
    EXPECT_EQ(Rules::currentRound - 1, c.roundsWon);
  }
}

TEST_F(DuelRules, TheDuelEndsWithALossOrAfterTheFifthWin) {
  Rules::InitQD(50);
  for (int round = 1; round <= 5; ++round) {
    Rules::SetCurRoundMyWin(true);
    Rules::SetNextRound();
    EXPECT_EQ(Rules::IsGameFinished(), round == 5) << round;
  }
  Rules::InitQD(50);
  Rules::SetCurRoundMyWin(false);
  EXPECT_TRUE(Rules::IsGameFinished());
}

TEST_F(DuelRules, EachRoundPlaysItsRowAndRoundsPastTheTablePlayTheLast) {
  const auto row = [](int round) {
    Rules::InitQD(0);
    for (int i = 1; i < round; ++i) Rules::SetNextRound();
    return &Rules::GetOriData();
  };
  const auto& ids = DrawGameLoader::GetDrawGameKindIDs();
  EXPECT_EQ(row(1), &DrawGameLoader::GetDrawGameOriData(ids[0]));
  EXPECT_EQ(row(2), &DrawGameLoader::GetDrawGameOriData(ids[1]));
  EXPECT_EQ(row(5), &DrawGameLoader::GetDrawGameOriData(ids[4]));
  EXPECT_EQ(row(7), &DrawGameLoader::GetDrawGameOriData(ids[4]));
}

TEST_F(DuelRules, ABurstCountsItsStepsAndTheLastBurstEndsTheMovement) {
  Player& body = MakeBody();
  PlayerBaseData& data = body.m_player->m_dPlayerBaseData;
  data.QdMoveNum = 2;
  data.QdMoveStep = 3;
  data.QdCurNum = data.QdCurStep = 0;
  std::vector<int> stepsSeen;
  while (Rules::GetQuickDrawMoveState(*body.m_player) == Rules::MoveState::ContinueStep) {
    Rules::AddQuickDrawMoveStep(*body.m_player);
    stepsSeen.push_back(data.QdCurStep);
    ASSERT_LT(stepsSeen.size(), 20u);
  }
  // Three steps, then the first of a second burst, counted as it begins.
  ASSERT_GE(stepsSeen.size(), 4u);
  EXPECT_EQ((std::vector(stepsSeen.begin(), stepsSeen.begin() + 4)), (std::vector{1, 2, 3, 1}));
  EXPECT_EQ(data.QdCurNum, 2);
}

TEST_F(DuelRules, EachRoundHasItsOpponentsClothes) {
  struct Case {
    int round, head, body, pants;
  };
  for (const Case& c :
       {Case{1, 5, 11, 22}, {2, 1, 14, 20}, {3, 3, 10, 17}, {4, 7, 12, 18}, {5, 4, 9, 23}}) {
    const QdClothes clothes = GetAIQdClothes(c.round, {0, 8, 16});
    EXPECT_EQ(clothes.head, c.head);
    EXPECT_EQ(clothes.body, c.body);
    EXPECT_EQ(clothes.pants, c.pants);
  }
  for (int i = 0; i < 20; ++i) {
    const QdClothes other = GetAIQdClothes(6, {3, 11, 19});
    EXPECT_NE(other.body, 11);
    EXPECT_GE(other.body, 8);
    EXPECT_LE(other.body, 15);
    EXPECT_EQ(other.head, other.body - 8);
    EXPECT_EQ(other.pants, other.body + 8);
  }
}

class DuelStage : public DuelRules {
 protected:
  void SetUp() override {
    DuelRules::SetUp();
    static const bool registered = (RegisterMiniGameComponents(), true);
    (void)registered;
    stage = Template::FromText(R"({
      "components": {"QuickDrawPosCtrl": {
        "CamEnterParent": "Enter", "CamEnter": "Enter/Cam", "CamDrawParent": "Home/Rig",
        "CamDraw": "Home/Rig/Cam", "CamDrawPos": "Home", "DrawCenterPos": "Centre",
        "PlayerStartPos": "PlayerStart", "PlayerDrawPos": "PlayerDraw",
        "EnemyStartPos": "EnemyStart", "EnemyDrawPos": "EnemyDraw",
        "ObjectMove": "MoveParent/Move", "ObjectMoveParent": "MoveParent"}},
      "children": [
        {"name": "Enter", "children": [{"name": "Cam", "components": {"Camera": {}}}]},
        {"name": "Home", "position": [0, 0, -2.5], "children": [{"name": "Rig", "children": [
          {"name": "Cam", "components": {"Camera": {}}}]}]},
        {"name": "Centre"},
        {"name": "PlayerStart", "position": [0, 0, -5]}, {"name": "PlayerDraw", "position": [0, 0, -2.5]},
        {"name": "EnemyStart", "position": [0, 0, 5]}, {"name": "EnemyDraw", "position": [0, 0, 2.5]},
        {"name": "MoveParent", "children": [{"name": "Move"}]}
      ]})")
                .Instantiate()
                .Get<QuickDrawPosCtrl>();
  }

  QuickDrawPosCtrl* stage = nullptr;
};

TEST_F(DuelStage, AStepFollowsTheCircleAndTheCentreStaysPut) {
  const Vec3 left = stage->GetCircleMovePos(OnCircle(0), 12);
  EXPECT_NEAR(glm::distance(left, OnCircle(-12)), 0, 1e-4f);
  // From a point off the circle the step lands on it all the same.
  EXPECT_NEAR(glm::length(stage->GetCircleMovePos(OnCircle(30, 1), -12)), 2.5f, 1e-4f);
  EXPECT_NEAR(glm::length(stage->GetCircleMovePos(Vec3(0), 12)), 0, 1e-6f);
}

TEST_F(DuelStage, StepsStopAtSixtyDegreesOnEitherSide) {
  struct Case {
    float degrees;  // round the circle from the anchor, toward +x
    Move move;
    bool allowed;
  };
  // A left step of the player's turns him toward -x, and one of the opponent's toward +x.
  for (const Case& c : {Case{-59, Move::MyMoveLeft, true},
                        {-60.5f, Move::MyMoveLeft, false},
                        {59, Move::MyMoveRight, true},
                        {60.5f, Move::MyMoveRight, false},
                        {60.5f, Move::MyMoveLeft, true},
                        {-60.5f, Move::MyMoveRight, true}}) {
    EXPECT_EQ(stage->CanMove(OnCircle(c.degrees), c.move), c.allowed) << c.degrees;
  }
  const Vec3 opponent = -OnCircle(-60.5f);
  EXPECT_FALSE(stage->CanMove(opponent, Move::AIMoveLeft));
  EXPECT_TRUE(stage->CanMove(opponent, Move::AIMoveRight));
}

TEST_F(DuelStage, AShotHitsWithinTwentyDegreesOfTheLineThroughTheCentre) {
  Player& opponent = MakeBody();
  for (const float degrees : {0.f, 20.f, -20.f, 20.5f, -20.5f}) {
    opponent.SetPosition(-OnCircle(-degrees));
    stage->UpdateCanShootAi(opponent, OnCircle(0), false);
    EXPECT_EQ(stage->canShootAI, std::abs(degrees) <= 20) << degrees;
  }
  // Only the angle seen from the centre counts, not how far the player stands from it.
  opponent.SetPosition(-OnCircle(-30));
  stage->UpdateCanShootAi(opponent, OnCircle(-30, 4), false);
  EXPECT_TRUE(stage->canShootAI);
}

}  // namespace
}  // namespace dw::test
