// The rules of the shooting practice: rounds with a score to reach before the countdown runs out,
// targets that rise one at a time, and quick hits in a row that score extra. The score runs on
// across rounds, so every round's goal is a total. One game at a time, hence all static.
#pragma once

#include "game/data/mini_games.h"
#include "game/minigames/practice/shoot_targets.h"

namespace dw {

class ShootPracticeCtrl {
 public:
  static void InitSP(int betNumber);
  // The goal and the ratio of the round being played.
  static void UpdateTarget();
  // Rounds past the table's end play like its last row.
  static const ShootGameOriData& GetCurrentRoundOriData();
  static float GetWaitingTime();
  static float GetHoldingTime();
  static float GetRoundTime() { return GetCurrentRoundOriData().sum_time; }

  static void GenerateShootTarget();
  static void DownShootTarget();
  // Once for every target that rose, when it has gone down or been hit.
  static void HitCalculate();
  static void ClearCombo();

  static bool ScoreReachNextRound() { return CurScore >= TargetScore; }
  // Goes on to the next round when the goal is reached.
  static bool CalculateSPRound();
  static void AddSpRound();
  // What the game pays for the rounds it completed, before the gold bonus.
  static void CalculateWin();

  static bool IsFirstTarget() { return isFirstTarget; }
  static void SetIsFirstTarget(bool first) { isFirstTarget = first; }

  // A quick hit is one scored within this many seconds of the target's rise.
  static constexpr float kQuickHitSeconds = 3;

  static inline int comboNum = 0;
  static inline int maxComboNum = 0;  // kept over games until a mission clears it
  static inline int currentRound = 1;
  static inline int betNumber = 0;
  static inline int winNumber = 0;
  static inline int CurScore = 0;
  static inline int TargetScore = 0;
  static inline float TargetEarnRadio = 0;
  static inline bool isFirstTarget = true;
  static inline Ref<ShootTarget> currentShootTarget;
  static inline bool currentTargetHitSuccess = false;
  static inline int AddScore = 0;
  static inline Ref<ShootTargetCollider> shootTargetCollider;
  // Set by the shooting page once its countdown reaches 0.
  static inline bool isRoundTimeOver = false;
};

}  // namespace dw
