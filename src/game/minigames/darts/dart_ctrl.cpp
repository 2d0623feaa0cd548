/*
 * Keeps the score of a darts game and decides, dart by dart, whether the turn goes on, ends, busts
 * or wins. The path of a dart is SetDartBegin, then CalculateScore, which asks the board and hands
 * the points to ScoreDart. At the end of a turn SetLeftScore has to come before SetNextDartRound,
 * which changes the player and the dart index that the sum is made from.
 */
#include "game/minigames/darts/dart_ctrl.h"

#include <algorithm>

#include "engine/base/fault.h"
#include "game/minigames/darts/dart_pos_ctrl.h"

namespace dw {

void DartCtrl::InitDart(int bet, int players) {
  betNumber = bet;
  playerNumber = players;
  winNumber = 0;
  currentRound = 1;
  redLeftScore = blueLeftScore = kStartScore;
  redScore1 = redScore2 = redScore3 = 0;
  blueScore1 = blueScore2 = blueScore3 = 0;
  currentPlayerColor = TeamColor::Red;
  // -1 means that no dart of the turn has been scored yet; the dart in hand is always this index
  // plus one.
  currentScoreIndex = -1;
}

// Returns a reference, so that the same lookup serves to read a score and to write it. An index
// outside 0 to 2 throws.
int& DartCtrl::DartSlot(TeamColor color, int index) {
  const bool red = color == TeamColor::Red;
  switch (index) {
    case 0:
      return red ? redScore1 : blueScore1;
    case 1:
      return red ? redScore2 : blueScore2;
    case 2:
      return red ? redScore3 : blueScore3;
    default:
      throw Error("a turn has no dart {}", index);
  }
}

int DartCtrl::DartScoreOf(TeamColor color, int index) { return DartSlot(color, index); }

void DartCtrl::SetDartBegin(float x, float y) {
  if (DartPosCtrl* board = DartPosCtrl::GetInstance())
    board->SetDartBegin(x, y, currentPlayerColor, currentScoreIndex + 1);
}

void DartCtrl::ResetCurrentDart() {
  if (DartPosCtrl* board = DartPosCtrl::GetInstance())
    board->ResetCurrentDart(currentPlayerColor, currentScoreIndex + 1);
}

void DartCtrl::CalculateScore() {
  // Without a board the dart counts 0 points and is no double.
  int points = 0;
  bool isDouble = false;
  if (DartPosCtrl* board = DartPosCtrl::GetInstance())
    isDouble = board->GetScore(shootTarget, points);
  ScoreDart(points, isDouble);
}

void DartCtrl::ScoreDart(int points, bool isDouble) {
  CurrentScore = points;
  isOutCircle = isDouble;
  // The index moves first because it picks the slot to write, and the state is judged last because
  // it sums the slots up to that index.
  AddCurrentIndex();
  DartSlot(currentPlayerColor, currentScoreIndex) = CurrentScore;
  currentScoreState = GetCurrntScoreState();
}

void DartCtrl::AddCurrentIndex() { currentScoreIndex = std::min(currentScoreIndex + 1, 2); }

int DartCtrl::GetCurrentTeamSumScore() {
  int sum = 0;
  // Slots past the index may still hold darts of the player's turn before, so they are left out;
  // at -1 the sum is 0.
  for (int index = 0; index <= currentScoreIndex; ++index)
    sum += DartSlot(currentPlayerColor, index);
  return sum;
}

int DartCtrl::GetCurrentTeamScoreLeft() {
  const int left = LeftScoreOf(currentPlayerColor);
  const int after = left - GetCurrentTeamSumScore();
  // With 40 left, 25 scored gives 15, but 39 scored would leave 1 and gives 40 again. A winning 40
  // gives 40 too.
  return after < 2 ? left : after;
}

DartScoreState DartCtrl::GetCurrntScoreState() {
  const bool red = currentPlayerColor == TeamColor::Red;
  const int left = LeftScoreOf(currentPlayerColor);
  const int sum = GetCurrentTeamSumScore();
  using enum DartScoreState;
  if (sum == left && isOutCircle) return red ? red_Game_Finish : blue_Game_Finish;
  // With 40 left, a sum of 38 leaves 2 and play goes on; 39, 41 and a 40 without a double fall
  // through to the bust.
  if (sum < left - 1) {
    if (currentScoreIndex < kDartsPerTurn - 1) return red ? red_Continue : blue_Continue;
    return red ? red_Round_Finish : blue_Round_Finish;
  }
  return red ? red_Bust_Finish : blue_Bust_Finish;
}

void DartCtrl::SetLeftScore() {
  using enum DartScoreState;
  // Call it once a turn: the state stays as it is afterwards, so a second call would subtract the
  // same darts again.
  if (currentScoreState == red_Round_Finish) redLeftScore -= GetCurrentTeamSumScore();
  if (currentScoreState == blue_Round_Finish) blueLeftScore -= GetCurrentTeamSumScore();
}

void DartCtrl::SetNextDartRound() {
  using enum DartScoreState;
  switch (currentScoreState) {
    case red_Round_Finish:
    case red_Bust_Finish:
      // A single player stays red, and each of his turns is a round; with two, the round moves on
      // after blue.
      if (IsDoublePlayer()) {
        currentPlayerColor = TeamColor::Blue;
      } else {
        ++currentRound;
      }
      break;
    case blue_Round_Finish:
    case blue_Bust_Finish:
      currentPlayerColor = TeamColor::Red;
      ++currentRound;
      break;
    default:
      return;
  }
  currentScoreIndex = -1;
}

void DartCtrl::Calculate() {
  const auto share = [](float ratio) {
    // The cast drops the fraction: a bet of 25 won in round 5 pays 12, not 12.5.
    return static_cast<int>(ratio * static_cast<float>(betNumber));
  };
  switch (currentRound) {
    case 2:
      winNumber = share(3);
      return;
    case 3:
      winNumber = share(1.5f);
      return;
    case 4:
      winNumber = betNumber;
      return;
    case 5:
      winNumber = share(.5f);
      return;
    default:
      winNumber = share(.2f);
      return;
  }
}

}  // namespace dw
