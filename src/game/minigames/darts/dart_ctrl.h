// The rules of darts: 301 with a double to finish, for one player or two on the same device (red
// first, blue second). A turn is up to three darts; a dart that would leave 1, go below 0, or reach
// 0 without a double busts the turn, which then counts nothing. The sooner the game is won, the
// more it pays. One game at a time, hence all static.
//
//   DartCtrl::InitDart(100, 1);
//   DartCtrl::ScoreDart(60, false);     // each dart, once it has landed
//   if (DartCtrl::currentScoreState == DartScoreState::red_Round_Finish) {
//     DartCtrl::SetLeftScore();
//     DartCtrl::SetNextDartRound();
//   }
#pragma once

#include "engine/base/maths.h"

namespace dw {

enum class TeamColor { Red, Blue };

// The outcome of the last dart.
enum class DartScoreState {
  red_Continue,
  red_Round_Finish,
  red_Game_Finish,
  red_Bust_Finish,
  blue_Continue,
  blue_Round_Finish,
  blue_Game_Finish,
  blue_Bust_Finish
};

class DartCtrl {
 public:
  static constexpr int kStartScore = 301;
  static constexpr int kDartsPerTurn = 3;

  static void InitDart(int bet, int players);
  // Picks up the next dart of the turn at that screen point.
  static void SetDartBegin(float x, float y);
  // Scores the dart that has landed at `shootTarget`, on the scene's board.
  static void CalculateScore();
  // Scores a dart of so many points; a double or the inner bull may finish.
  static void ScoreDart(int points, bool isDouble);
  static DartScoreState GetCurrntScoreState();
  static int GetCurrentTeamSumScore();
  // What the current player still has to make after this turn's darts, or his left score as it
  // stands when they would bust.
  static int GetCurrentTeamScoreLeft();
  static bool IsDoublePlayer() { return playerNumber > 1; }
  // Takes back the dart of a swipe that was no throw.
  static void ResetCurrentDart();
  // Books a finished turn; a bust counts nothing, and the winning turn is not booked.
  static void SetLeftScore();
  // Passes the turn on, and starts the next round once both have thrown.
  static void SetNextDartRound();
  // The payout, by the round in which the game was won.
  static void Calculate();
  static void SetCurrentTarget(Vec3 target) { shootTarget = target; }
  static void AddCurrentIndex();

  static bool IsBust(DartScoreState state) {
    return state == DartScoreState::red_Bust_Finish || state == DartScoreState::blue_Bust_Finish;
  }
  static bool IsGameFinish(DartScoreState state) {
    return state == DartScoreState::red_Game_Finish || state == DartScoreState::blue_Game_Finish;
  }
  // The left score and the darts of this turn of either player.
  static int LeftScoreOf(TeamColor color) {
    return color == TeamColor::Red ? redLeftScore : blueLeftScore;
  }
  static int DartScoreOf(TeamColor color, int index);

  static inline int betNumber = 100;
  static inline int playerNumber = 1;
  static inline int winNumber = 0;
  static inline int currentRound = 1;
  static inline int redLeftScore = kStartScore;
  static inline int blueLeftScore = kStartScore;
  static inline int redScore1 = 0, redScore2 = 0, redScore3 = 0;
  static inline int blueScore1 = 0, blueScore2 = 0, blueScore3 = 0;
  static inline TeamColor currentPlayerColor = TeamColor::Red;
  static inline int currentScoreIndex = -1;
  static inline Vec3 shootTarget{0};
  static inline int CurrentScore = 0;
  static inline bool isOutCircle = false;
  static inline DartScoreState currentScoreState = DartScoreState::red_Continue;

 private:
  static int& DartSlot(TeamColor color, int index);
};

}  // namespace dw
