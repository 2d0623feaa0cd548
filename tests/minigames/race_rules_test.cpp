// The race's medals and payouts, and its clock's text.
#include "game/core/scene_status.h"
#include "game/data/game_data.h"
#include "game/minigames/race/horse_ride_ctrl.h"
#include "support/support.h"

namespace dw::test {
namespace {

// Checks the race's rules through HorseRideCtrl's static members: InitHR takes the stake and
// clears the give-up flag, then Calculate or GiveUpCalculate leaves the payout in winNumber. These
// values outlive a test, so the payout tests call InitHR before they settle anything. The fixed
// limits made here keep those tests independent of the game's tables, which are loaded just for
// the test of the scenes' rows.
RideGameOriData Limits() {
  RideGameOriData race;
  race.gold_time = 60, race.silver_time = 75, race.bronze_time = 90;
  race.gold_reward = 1.5f, race.silver_reward = 1.2f, race.bronze_reward = 0.25f, race.lost = 0;
  return race;
}

TEST(RaceRules, ATimeEqualToALimitEarnsTheNextMedalDown) {
  const RideGameOriData race = Limits();
  // The payout is the stake times the medal's reward with the fraction dropped: 150 * 0.25 is 37.5
  // and pays 37.
  const struct {
    float seconds;
    int rank, win;  // on a stake of 150
  } cases[] = {
      {59.99f, 1, 225}, {60, 2, 180}, {74.5f, 2, 180}, {75, 3, 37}, {89.9f, 3, 37}, {90, 4, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.seconds);
    HorseRideCtrl::InitHR(150);
    EXPECT_EQ(HorseRideCtrl::RankOf(c.seconds, race), c.rank);
    HorseRideCtrl::Calculate(c.seconds, race);
    EXPECT_EQ(HorseRideCtrl::winNumber, c.win);
  }
}

TEST(RaceRules, GivingUpPaysNothingAndANewRaceForgetsIt) {
  HorseRideCtrl::InitHR(100);
  HorseRideCtrl::Calculate(10, Limits());
  // The time of 10 has just earned gold, 150 on a stake of 100, so the zero below shows that
  // giving up wipes a payout already worked out.
  HorseRideCtrl::GiveUpCalculate();
  EXPECT_TRUE(HorseRideCtrl::GiveUp);
  EXPECT_EQ(HorseRideCtrl::winNumber, 0);
  HorseRideCtrl::InitHR(200);
  EXPECT_FALSE(HorseRideCtrl::GiveUp);
  EXPECT_EQ(HorseRideCtrl::betNumber, 200);
}

TEST(RaceRules, EachRaceSceneHasItsRowAndAnyOtherFallsBackToTheFirst) {
  LoadTables();
  for (const GameScenes scene : {GameScenes::NoviceVillage, GameScenes::Canyon, GameScenes::Mine}) {
    SceneStatus::currentScene = scene;
    const RideGameOriData& race = HorseRideCtrl::GetHorseGameOriData();
    EXPECT_EQ(race.gameScene, scene);
    EXPECT_LT(race.gold_time, race.silver_time);
    EXPECT_LT(race.silver_time, race.bronze_time);
  }
  SceneStatus::currentScene = GameScenes::Bar;
  // The capture has to be open before the lookup that logs.
  const LogCapture log;
  EXPECT_EQ(HorseRideCtrl::GetHorseGameOriData().ID, 0);
  EXPECT_TRUE(log.Has("Bar RideGameOriData is not exist!"));
}

TEST(RaceRules, TheClockReadsHoursMinutesAndSeconds) {
  const std::pair<int, std::string_view> cases[] = {
      {0, "00:00:00"},    {59, "00:00:59"},    {60, "00:01:00"},      {3599, "00:59:59"},
      {3600, "01:00:00"}, {36000, "10:00:00"}, {360000, "100:00:00"},
  };
  // Hours are padded to two digits but not cut to them: 360000 / 3600 gives 100.
  for (const auto& [seconds, text] : cases) EXPECT_EQ(HorseRideCtrl::SecondToHour(seconds), text);
}

}  // namespace
}  // namespace dw::test
