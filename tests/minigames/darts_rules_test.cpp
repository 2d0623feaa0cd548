// The rules of darts: 301 with a double to finish, busts, the order of turns and the payout.
#include "game/minigames/darts/dart_ctrl.h"
#include "support/support.h"

namespace dw::test {
namespace {

using Rules = DartCtrl;
using enum DartScoreState;

// The points are what the dart scores, already multiplied: a treble 20 is {60} and a single 20 is
// {20}. The flag matters only for the finish.
struct Dart {
  int points;
  bool isDouble = false;
};
// Takes the sector and not the points, so D(20) is 40 points and may finish a game.
constexpr Dart D(int sector) { return {2 * sector, true}; }
// The inner bull carries the double flag and can finish 50; the outer bull cannot finish 25.
constexpr Dart kInnerBull{50, true}, kOuterBull{25}, kMiss{0};

// A turn of one player from a given left score, dart by dart.
TEST(DartsRules, ATurnGoesOnBustsOrFinishesByWhatItWouldLeave) {
  // Both lists need the same length, since each dart is checked against the outcome at its own
  // index.
  struct Case {
    const char* what;
    int left;
    std::vector<Dart> darts;
    std::vector<DartScoreState> outcomes;
  };
  // A dart that would leave less than 0, exactly 1, or 0 without a double is a bust. From 50, an
  // outer bull leaves 25 and a double 12 then leaves 1, so the turn is lost; from 30, a single 20
  // and a double 10 would leave -10.
  const Case cases[] = {
      {"a double 20 finishes 40", 40, {D(20)}, {red_Game_Finish}},
      {"two single 20s make 0 without a double", 40, {{20}, {20}}, {red_Continue, red_Bust_Finish}},
      {"a single 20 then a double 10", 40, {{20}, D(10)}, {red_Continue, red_Game_Finish}},
      {"a double 1 finishes 2", 2, {D(1)}, {red_Game_Finish}},
      {"a single 1 would leave 1", 2, {{1}}, {red_Bust_Finish}},
      {"a single 2 reaches 0 without a double", 2, {{2}}, {red_Bust_Finish}},
      {"the inner bull counts as a double", 50, {kInnerBull}, {red_Game_Finish}},
      {"two outer bulls make 0 without a double",
       50,
       {kOuterBull, kOuterBull},
       {red_Continue, red_Bust_Finish}},
      {"an outer bull then a double 12 would leave 1",
       50,
       {kOuterBull, D(12)},
       {red_Continue, red_Bust_Finish}},
      {"a single 1 leaves 2, then a double 1", 3, {{1}, D(1)}, {red_Continue, red_Game_Finish}},
      {"misses go on, and the third ends the turn",
       301,
       {kMiss, kMiss, kMiss},
       {red_Continue, red_Continue, red_Round_Finish}},
      {"three treble 20s are a plain turn",
       301,
       {{60}, {60}, {60}},
       {red_Continue, red_Continue, red_Round_Finish}},
      {"a double that overshoots", 30, {{20}, D(10)}, {red_Continue, red_Bust_Finish}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Rules::InitDart(100, 1);
    // This has to follow InitDart, which sets the left score back to 301.
    Rules::redLeftScore = c.left;
    for (size_t i = 0; i < c.darts.size(); ++i) {
      Rules::ScoreDart(c.darts[i].points, c.darts[i].isDouble);
      EXPECT_EQ(Rules::currentScoreState, c.outcomes[i]) << "dart " << i + 1;
      // The index is that of the last dart scored, counted from 0; a new turn stands at -1.
      EXPECT_EQ(Rules::currentScoreIndex, static_cast<int>(i));
    }
  }
}

// The left score that the turn leaves in view: a bust shows none taken.
TEST(DartsRules, WhatIsLeftAfterTheTurnsDartsSoFar) {
  Rules::InitDart(100, 1);
  EXPECT_EQ(Rules::GetCurrentTeamSumScore(), 0);
  EXPECT_EQ(Rules::GetCurrentTeamScoreLeft(), 301);
  Rules::ScoreDart(60, false);
  Rules::ScoreDart(57, false);
  EXPECT_EQ(Rules::GetCurrentTeamSumScore(), 117);
  // 301 less 60 and 57 is 184. The stored left score is still 301, as scoring a dart does not book
  // it.
  EXPECT_EQ(Rules::GetCurrentTeamScoreLeft(), 184);
  // Changing the stored score under the same two darts tries other outcomes: 118 less 117 leaves
  // 1, and 117 less 117 leaves 0 without a double. Both are busts, so the full score comes back.
  Rules::redLeftScore = 118;
  EXPECT_EQ(Rules::GetCurrentTeamScoreLeft(), 118) << "1 left would be a bust";
  Rules::redLeftScore = 117;
  EXPECT_EQ(Rules::GetCurrentTeamScoreLeft(), 117);
}

// The quickest plain game: three treble 20s leave 121; then treble 20, outer bull and
// double 18 finish in round 2, for three times the bet.
TEST(DartsRules, OnePlayerBooksEachTurnAndIsPaidByTheRoundOfTheFinish) {
  Rules::InitDart(100, 1);
  for (int i = 0; i < 3; ++i) Rules::ScoreDart(60, false);
  ASSERT_EQ(Rules::currentScoreState, red_Round_Finish);
  // Booking comes first, while the turn's darts and player still stand; SetNextDartRound then sets
  // the index back to -1 and moves the turn on.
  Rules::SetLeftScore();
  Rules::SetNextDartRound();
  EXPECT_EQ(Rules::redLeftScore, 121);
  EXPECT_EQ(Rules::currentRound, 2);
  EXPECT_EQ(Rules::currentScoreIndex, -1);
  EXPECT_EQ(Rules::currentPlayerColor, TeamColor::Red);

  Rules::ScoreDart(60, false);
  Rules::ScoreDart(25, false);
  // 121 less 60, 25 and 36 is 0, and the last dart is a double.
  Rules::ScoreDart(36, true);
  ASSERT_EQ(Rules::currentScoreState, red_Game_Finish);
  Rules::Calculate();
  EXPECT_EQ(Rules::winNumber, 300);
  EXPECT_EQ(Rules::redLeftScore, 121) << "the winning turn is not booked";
}

TEST(DartsRules, ABustCountsNothingAndEndsTheTurnAtOnce) {
  Rules::InitDart(100, 1);
  Rules::redLeftScore = 40;
  Rules::ScoreDart(20, false);
  Rules::ScoreDart(20, false);
  ASSERT_EQ(Rules::currentScoreState, red_Bust_Finish);
  // The same two calls book a bust as any other turn, but here they take nothing off: 40 stays 40.
  // The turn is over after two darts, with the third never thrown.
  Rules::SetLeftScore();
  Rules::SetNextDartRound();
  EXPECT_EQ(Rules::redLeftScore, 40);
  EXPECT_EQ(Rules::currentRound, 2);
  EXPECT_EQ(Rules::currentScoreIndex, -1);
}

TEST(DartsRules, TwoPlayersTakeTurnsRedFirstAndTheRoundCountsOnAfterBlue) {
  Rules::InitDart(200, 2);
  // Plays one whole turn and books it unless it finished the game. The darts given must really end
  // the turn, because the booking follows whatever the last outcome was.
  const auto turn = [](std::initializer_list<Dart> darts) {
    for (const Dart& dart : darts) Rules::ScoreDart(dart.points, dart.isDouble);
    // Kept before the booking, so that the caller gets the result of the turn's last dart and not
    // the state of the next turn.
    const DartScoreState outcome = Rules::currentScoreState;
    if (!Rules::IsGameFinish(outcome)) {
      Rules::SetLeftScore();
      Rules::SetNextDartRound();
    }
    return outcome;
  };
  // Red goes 301, 121, 61, 0 and blue 301, 275, 95. The round goes up only once blue has thrown,
  // so red's third turn is in round 3.
  EXPECT_EQ(turn({{60}, {60}, {60}}), red_Round_Finish);
  EXPECT_EQ(Rules::currentPlayerColor, TeamColor::Blue);
  EXPECT_EQ(Rules::currentRound, 1) << "blue throws in the same round";
  EXPECT_EQ(turn({{20}, {1}, {5}}), blue_Round_Finish);
  EXPECT_EQ(Rules::currentPlayerColor, TeamColor::Red);
  EXPECT_EQ(Rules::currentRound, 2);
  EXPECT_EQ(Rules::blueLeftScore, 275);
  EXPECT_EQ(turn({{20}, {20}, {20}}), red_Round_Finish);
  EXPECT_EQ(Rules::redLeftScore, 61);
  EXPECT_EQ(turn({{60}, {60}, {60}}), blue_Round_Finish);
  EXPECT_EQ(Rules::blueLeftScore, 95);
  EXPECT_EQ(Rules::currentRound, 3);
  EXPECT_EQ(turn({{1}, {20}, D(20)}), red_Game_Finish);
  EXPECT_EQ(Rules::currentPlayerColor, TeamColor::Red) << "blue's third turn never comes";
  Rules::Calculate();
  // A finish in round 3 pays one and a half times the bet of 200.
  EXPECT_EQ(Rules::winNumber, 300);
}

TEST(DartsRules, BlueWinsAsRedWouldAndIsPaidTheSame) {
  Rules::InitDart(100, 2);
  // Blue is put on the throw by hand, in place of playing red's turns first.
  Rules::currentPlayerColor = TeamColor::Blue;
  Rules::blueLeftScore = 32;
  Rules::currentRound = 4;
  Rules::ScoreDart(32, true);
  EXPECT_EQ(Rules::currentScoreState, blue_Game_Finish);
  Rules::Calculate();
  // Round 4 pays back just the bet.
  EXPECT_EQ(Rules::winNumber, 100);
}

TEST(DartsRules, ThePayoutFallsWithTheRoundAsATruncatedFloatProduct) {
  struct Case {
    int round, bet, pay;
  };
  // The rates are 3 in round 2, then 1.5, 1 and .5, and .2 from round 6 on. Round 1 also gets .2,
  // though no game can end there: three darts make at most 180 of the 301.
  const Case cases[] = {{2, 100, 300}, {3, 100, 150}, {3, 50, 75},  {3, 350, 525},
                        {4, 250, 250}, {5, 150, 75},  {5, 50, 25},  {6, 100, 20},
                        {9, 100, 20},  {9, 450, 90},  {12, 50, 10}, {1, 100, 20}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "round " << c.round << ", bet " << c.bet);
    Rules::InitDart(c.bet, 1);
    // Set after InitDart, which puts the round back to 1. No dart is thrown, as the payout needs
    // only the bet and the round.
    Rules::currentRound = c.round;
    Rules::Calculate();
    EXPECT_EQ(Rules::winNumber, c.pay);
  }
}

TEST(DartsRules, ANewGameForgetsTheLastOne) {
  Rules::InitDart(100, 2);
  // This and the lines below move the state away from its starting values, so a field that
  // InitDart failed to reset would be seen.
  Rules::ScoreDart(60, false);
  Rules::redLeftScore = 7;
  Rules::blueLeftScore = 9;
  Rules::currentRound = 5;
  Rules::currentPlayerColor = TeamColor::Blue;
  Rules::winNumber = 80;
  Rules::InitDart(300, 1);
  EXPECT_EQ(Rules::betNumber, 300);
  EXPECT_FALSE(Rules::IsDoublePlayer());
  EXPECT_EQ(Rules::winNumber, 0);
  EXPECT_EQ(Rules::currentRound, 1);
  EXPECT_EQ(Rules::redLeftScore, 301);
  EXPECT_EQ(Rules::blueLeftScore, 301);
  EXPECT_EQ(Rules::currentPlayerColor, TeamColor::Red);
  EXPECT_EQ(Rules::currentScoreIndex, -1);
  // The 60 scored in the last game must be gone too, or it would count towards the first turn of
  // this one.
  EXPECT_EQ(Rules::DartScoreOf(TeamColor::Red, 0), 0);
}

}  // namespace
}  // namespace dw::test
