// The rules of the quick-draw duel: up to five rounds, each won by the faster draw, and a payout of
// the bet times the ratio of the last round won. One duel at a time, hence all static.
#pragma once

#include "game/data/mini_games.h"

namespace dw {

class PlayerBase;

class QuickDrawCtrl {
 public:
  enum class MoveState { ContinueStep, MoveFinish };

  static void InitQD(int bet);
  // The row of the round being played; rounds past the table play like its last row.
  static const DrawGameOriData& GetOriData();
  static float GetWaitingTime();
  static int GetMoveStep();
  static int GetMoveNum();
  static float GetShootWaitingTime();

  static void SetNextRound() { ++currentRound; }
  static void SetCurRoundMyWin(bool won) { CurRoundMyWin = won; }
  static bool IsGameFinished();
  static void UpdateEarnRadio();
  static void Calculate();

  // The opponent's sidesteps: bursts of steps, each burst to a side of its own.
  static MoveState GetQuickDrawMoveState(const PlayerBase& opponent);
  static void AddQuickDrawMoveStep(PlayerBase& opponent);

  static inline int currentRound = 1;
  static inline int betNumber = 0;
  static inline float TargetEarnRadio = 0;
  static inline int winNumber = 0;
  static inline bool CurRoundMyWin = false;
};

}  // namespace dw
