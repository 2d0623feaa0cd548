#pragma once

#include "game/data/mission_steps.h"

namespace dw {

// How the player has fared in the mini-game of the running step. The games write their results
// here.
struct MissionData {
  void ClearSmallGame();
  // Whether they are what that step asks for.
  bool Meets(const MissionSmallGameOriData& step) const;

  int CurWinSmallGameNum = 0;  // hands of twenty-one
  int DartFinishMinRound = 100;
  int HorseRideWinSilver = 10;  // the medal: 1 gold, 2 silver, 3 bronze, 4 none
  int ShootPracticeCurrentRounds = 0;
  int QuickDrawCurrentRounds = 0;
};

}  // namespace dw
