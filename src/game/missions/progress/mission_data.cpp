/*
 * Judges the player's mini-game results against the finish_time of the running step, which is a
 * least or a greatest value depending on the game.
 */
#include "game/missions/progress/mission_data.h"

#include "game/services/mini_games.h"

namespace dw {

// Assigning a fresh value restores the defaults in the header. The 100 and 10 there are poor
// results, so a game not yet played fails a stricter goal.
void MissionData::ClearSmallGame() {
  *this = {};
  services::MiniGames().ClearMaxComboNum();
}

bool MissionData::Meets(const MissionSmallGameOriData& step) const {
  switch (step.miniGameType) {
    case MiniGameType::QuickDraw:
      // Here the count must go beyond the goal: with a finish_time of 3, 3 rounds are not enough
      // and 4 are. Twenty-one is content with exactly 3.
      return QuickDrawCurrentRounds > step.finish_time;
    case MiniGameType::HorseRide:
      return HorseRideWinSilver <= step.finish_time;
    case MiniGameType::TwentyOne:
      return CurWinSmallGameNum >= step.finish_time;
    case MiniGameType::ShootPractice:
      return ShootPracticeCurrentRounds > step.finish_time;
    case MiniGameType::Dart:
      return DartFinishMinRound <= step.finish_time;
  }
  return false;
}

}  // namespace dw
