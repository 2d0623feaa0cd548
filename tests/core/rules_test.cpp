/*
 * Checks small rules of the game at the values where their answers change: angles, days, device
 * tiers and routes between scenes. Most are plain calls with a known result. The tests of days and
 * of the last fighting scene work on static state, so the order of their calls is part of what
 * they check.
 */
#include "engine/base/clock.h"
#include "game/core/device_tier.h"
#include "game/core/mathf_vec.h"
#include "game/core/scene_status.h"
#include "support/support.h"

namespace dw {
namespace {

using test::Near;

TEST(MathfVec, TurnsAndAnglesAreClockwiseFromAbove) {
  using namespace MathfVec;
  EXPECT_TRUE(Near(TurnVec3WithAngle(kRight, 90, RotatePlane::Y), {0, 0, -1}));
  // The height of 5 is ignored, and only the directions on the ground count. A vector straight up
  // has none, which gives 0 below.
  EXPECT_NEAR(GetAngleBetweenVec3({0, 5, 1}, kRight), 90, 1e-3);
  EXPECT_NEAR(GetAngleBetweenVec3(kRight, kForward), -90, 1e-3);
  EXPECT_EQ(GetAngleBetweenVec3(kUp, kForward), 0);
  EXPECT_NEAR(GetFingerAngle({-1, 0}), 270, 1e-3);
  EXPECT_EQ(GetFingerAngle({0.05f, 0.05f}), 0);
  // Whole turns are added or taken away: 540 - 360 = 180 and -190 + 360 = 170. Both 180 and -180
  // can come out, as neither is turned into the other.
  for (const auto& [angle, wrapped] :
       {std::pair(540, 180), {-190, 170}, {-180, -180}, {-540, -180}}) {
    EXPECT_EQ(ChangeAngleIn180(angle), wrapped);
  }

  // The lines y = x and x + y = 4 meet at (2, 2). The z of 7 is not touched, and the parallel pair
  // leaves the joint as it was.
  Vec3 joint{0, 0, 7};
  EXPECT_TRUE(GetLinesJoint({0, 0, 0}, {1, 1, 0}, {0, 4, 0}, {4, 0, 0}, joint));
  EXPECT_FALSE(GetLinesJoint({0, 0, 0}, {1, 1, 0}, {0, 4, 0}, {1, 5, 0}, joint));
  EXPECT_TRUE(Near(joint, {2, 2, 7}));
}

TEST(MathfVec, TheDeviceDayTurnsAtLocalMidnightAndTheServerDayOnItsOwnClock) {
  using namespace MathfVec;
  Calendar::Simulate({2000, 12, 31, 23, 59, 58}, 5 * 3600);
  EXPECT_FALSE(ServeTimeReady());
  // The server is 5 s short of its day 3 and the device 2 s short of midnight. After 3 s only the
  // device has changed its day; after 6 s the server has too.
  ServerClock::lastFetched = [] { return 3 * 86400 - 5; };
  ServerClock::RealTimeWhenGetServeTime = Time::Real();
  EXPECT_EQ(GetNativeDayTime(), 730484);
  // The hour is 23, which lies in a range that runs past midnight. A range from 23 to 23 is empty.
  EXPECT_TRUE(IsTimeValid(22, 6));
  EXPECT_FALSE(IsTimeValid(23, 23));

  test::StepSeconds(3);
  EXPECT_EQ(std::pair(GetNativeDayTime(), GetServeDayTime()), std::pair(730485, 2));
  test::StepSeconds(3);
  EXPECT_EQ(GetServeDayTime(), 3);
}

TEST(DeviceTier, FollowsMemoryAndScreenWidth) {
  using enum SystemPerformance;
  // Plenty of one memory does not make up for too little of the other: 29 with 4000 and 512 with
  // 299 are both low. A width of 1280 takes 150 with 900 down to middle, while 200 with 900 stays
  // High even at 4000.
  const std::tuple<int, int, int, SystemPerformance> cases[] = {
      {49, 400, 800, low},     {50, 400, 800, low_middle}, {99, 600, 800, low_middle},
      {100, 600, 800, middle}, {99, 900, 800, middle},     {150, 900, 1280, middle},
      {150, 900, 1000, High},  {200, 900, 4000, High},     {29, 4000, 800, low},
      {512, 299, 800, low},
  };
  for (const auto& [graphics, system, width, tier] : cases) {
    EXPECT_EQ(DeviceTier::Measure(graphics, system, width), tier) << graphics << " + " << system;
  }
}

TEST(SceneStatus, RoutesWalkTheTree) {
  using enum GameScenes;
  std::vector<GameScenes> way{Bar};
  // The limit turns a route that goes in circles into a failure instead of an endless loop.
  while (way.back() != Mine && way.size() < 9) {
    way.push_back(SceneStatus::GetNextScene(way.back(), Mine));
  }
  EXPECT_THAT(way, testing::ElementsAre(Bar, NoviceVillage, Canyon, Forest, Mine));
  EXPECT_EQ(SceneStatus::GetNextScene(Cell, Cemetery), Canyon);
  EXPECT_EQ(SceneStatus::GetNextScene(Canyon, ForTarvUI), Null);
  // The answer is the last scene before the goal, which is the start itself when the two are
  // neighbours.
  EXPECT_EQ(SceneStatus::GetLegalTransition(NoviceVillage, Mine), Forest);
  EXPECT_EQ(SceneStatus::GetLegalTransition(Bar, NoviceVillage), Bar);
}

TEST(SceneStatus, AMenuInBetweenDoesNotChangeWhereThePlayerCameFrom) {
  using enum GameScenes;
  SceneStatus::RecordChange(NoviceVillage, SceneState::ForUI);
  SceneStatus::RecordChange(Canyon, SceneState::ForFighting);
  EXPECT_EQ(SceneStatus::lastFightingScene, Null);
  SceneStatus::RecordChange(Forest, SceneState::ForFighting);
  EXPECT_EQ(SceneStatus::lastFightingScene, Canyon);
  SceneStatus::RecordChange(NoviceVillage, SceneState::ForUI);
  SceneStatus::RecordChange(Forest, SceneState::ForFighting);
  EXPECT_EQ(SceneStatus::lastFightingScene, Forest);
}

}  // namespace
}  // namespace dw
