/*
 * Keeps the score of a shooting practice and decides its goals, target timings and winnings.
 * InitSP must run first; then for each target the game flow calls GenerateShootTarget,
 * DownShootTarget and HitCalculate in that order, and CalculateSPRound moves on when the running
 * total reaches the goal. All of it works on static state, which the hit code also writes to
 * before HitCalculate reads it.
 */
#include "game/minigames/practice/shoot_practice_ctrl.h"

#include <algorithm>

#include "engine/base/random.h"
#include "game/minigames/practice/ui_shoot_practice.h"

namespace dw {
namespace {

constexpr int kTableRounds = 10;
constexpr int kPointsPerKind = 5;
constexpr int kComboPoints = 10;
constexpr float kSlideSettle = 1;  // a sliding target stands this much longer than its slide

using Window = WindowCreator<UI_ShootPractice>;

const ShootGameOriData& RowAt(int position) {
  // Positions count from 1 and are held within the table: with 10 rows, position 13 gives row 10
  // and position 0 gives row 1. The table must have at least one row.
  const std::vector<int>& ids = ShootGameLoader::GetShootGameKindIDs();
  const int last = static_cast<int>(ids.size());
  return ShootGameLoader::GetShootGameOriData(ids.at(std::clamp(position, 1, last) - 1));
}

}  // namespace

void ShootPracticeCtrl::InitSP(int bet) {
  currentShootTarget = nullptr;
  comboNum = 0;
  currentRound = 1;
  betNumber = bet;
  CurScore = 0;
  TargetEarnRadio = 0;
  isFirstTarget = true;
  UpdateTarget();
  if (ShootTargetCtrl* field = ShootTargetCtrl::GetInstance()) field->InitTarget();
}

void ShootPracticeCtrl::UpdateTarget() {
  const int r = currentRound;
  // Past the table the goal grows by a little more each round: round 11 needs 1 * 710 + 4000 =
  // 4710, round 12 needs 2 * 715 + 4000 = 5430, and round 13 needs 6160.
  TargetScore = r <= kTableRounds ? RowAt(r).score : (r - 10) * (5 * r + 655) + 4000;
  if (r <= 1) {
    TargetEarnRadio = 0;
  } else if (r <= kTableRounds + 1) {
    // The ratio belongs to the last completed round, not the one being played: round 1 has 0,
    // round 2 has row 1's reward, round 11 has row 10's, and round 12 starts the formula at about
    // 4.2.
    TargetEarnRadio = RowAt(r - 1).reward;
  } else {
    TargetEarnRadio = static_cast<float>(r - 10) * .1f + 4.f;
  }
}

const ShootGameOriData& ShootPracticeCtrl::GetCurrentRoundOriData() { return RowAt(currentRound); }

float ShootPracticeCtrl::GetWaitingTime() {
  const ShootGameOriData& row = GetCurrentRoundOriData();
  return Random::Shared().Range(row.wait_min_time, row.wait_max_time);
}

float ShootPracticeCtrl::GetHoldingTime() {
  const ShootGameOriData& row = GetCurrentRoundOriData();
  if (row.can_move == 1) return row.move_time + kSlideSettle;
  return Random::Shared().Range(row.hold_min_time, row.hold_max_time);
}

void ShootPracticeCtrl::GenerateShootTarget() {
  const ShootTargetCtrl* field = ShootTargetCtrl::GetInstance();
  ShootTarget* target = field ? field->GetRandomShootTarget() : nullptr;
  // Set even when no target was found, so that HitCalculate sees null and scores nothing instead
  // of scoring the previous target again.
  currentShootTarget = target;
  currentTargetHitSuccess = false;
  if (!target) return;
  const ShootGameOriData& row = GetCurrentRoundOriData();
  target->SetMovePara(row.can_move == 1, row.move_time);
  target->RoateToUp();
}

void ShootPracticeCtrl::DownShootTarget() {
  if (ShootTarget* target = currentShootTarget) target->RotateToDown();
}

void ShootPracticeCtrl::HitCalculate() {
  AddScore = 0;
  const ShootTarget* target = currentShootTarget;
  if (currentTargetHitSuccess && target) {
    AddScore = static_cast<int>(target->shootTargetType) * kPointsPerKind;
    const ShootTargetCollider* zone = shootTargetCollider;
    if (zone && zone->part == ColliderBodyParts::Head) {
      AddScore *= 2;
      Window::Forward(&UI_ShootPractice::ShowHeadshot);
    }
    if (target->shootTargetRotate->GetUpTime() < kQuickHitSeconds) {
      ++comboNum;
    } else {
      ClearCombo();
    }
    if (comboNum >= 2) {
      // Added after the head's doubling, so the combo itself is not doubled. A target type of
      // value 2 gives 10, a head hit 20, and as the second quick hit in a row it gets 2 * 10 more:
      // 40.
      AddScore += comboNum * kComboPoints;
      Window::Forward(&UI_ShootPractice::ShowCombos);
    }
  } else {
    ClearCombo();
  }
  CurScore += AddScore;
  if (AddScore > 0) Window::Forward(&UI_ShootPractice::ShowScoreAdd);
  Window::Forward(&UI_ShootPractice::UpdateScore);
  maxComboNum = std::max(maxComboNum, comboNum);
}

void ShootPracticeCtrl::ClearCombo() {
  maxComboNum = std::max(maxComboNum, comboNum);
  comboNum = 0;
}

bool ShootPracticeCtrl::CalculateSPRound() {
  if (!ScoreReachNextRound()) return false;
  AddSpRound();
  return true;
}

void ShootPracticeCtrl::AddSpRound() {
  isFirstTarget = true;
  ++currentRound;
  UpdateTarget();
}

void ShootPracticeCtrl::CalculateWin() {
  while (ScoreReachNextRound()) AddSpRound();
  // The cast drops the fraction: a ratio of 1.25 on a bet of 50 pays 62.
  winNumber = static_cast<int>(TargetEarnRadio * static_cast<float>(betNumber));
}

}  // namespace dw
