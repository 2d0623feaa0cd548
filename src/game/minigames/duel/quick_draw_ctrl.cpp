/*
 * Keeps the score of a quick-draw duel and draws the random timings and sidesteps of its opponent
 * from a table with one row per round. InitQD starts a duel, SetCurRoundMyWin and SetNextRound
 * move it on, and Calculate turns the rounds won into a payout. The state is static and shared, so
 * InitQD has to run before each new duel.
 */
#include "game/minigames/duel/quick_draw_ctrl.h"

#include <algorithm>

#include "engine/base/random.h"
#include "game/characters/logic/player_base.h"

namespace dw {
namespace {

constexpr int kRowsPlayed = 5;

int RowCount() { return static_cast<int>(DrawGameLoader::GetDrawGameKindIDs().size()); }

const DrawGameOriData& RowAt(int index) {
  return DrawGameLoader::GetDrawGameOriData(DrawGameLoader::GetDrawGameKindIDs().at(index));
}

}  // namespace

void QuickDrawCtrl::InitQD(int bet) {
  currentRound = 1;
  betNumber = bet;
  TargetEarnRadio = 0;
}

// Round 1 reads row 0, round 3 row 2, and round 7 is held at row 4. RowAt uses at(), so a shorter
// table throws.
const DrawGameOriData& QuickDrawCtrl::GetOriData() {
  const int round = std::min(currentRound, kRowsPlayed);
  return RowAt(round < 2 ? 0 : round - 1);
}

float QuickDrawCtrl::GetWaitingTime() {
  const DrawGameOriData& row = GetOriData();
  return Random::Shared().Range(row.idle_min_time, row.idle_max_time);
}

int QuickDrawCtrl::GetMoveStep() {
  const DrawGameOriData& row = GetOriData();
  return Random::Shared().Between(row.move_min_step, row.move_max_step);
}

int QuickDrawCtrl::GetMoveNum() {
  const DrawGameOriData& row = GetOriData();
  return Random::Shared().Between(row.move_min_num, row.move_max_num);
}

float QuickDrawCtrl::GetShootWaitingTime() {
  const DrawGameOriData& row = GetOriData();
  return Random::Shared().Range(row.shoot_min_time, row.shoot_max_time);
}

bool QuickDrawCtrl::IsGameFinished() { return !CurRoundMyWin || currentRound > RowCount(); }

// Expects currentRound to stand one past the last round won: at 4 it reads row 2, the reward of
// round 3. At 1 nothing is won yet and the ratio is 0.
void QuickDrawCtrl::UpdateEarnRadio() {
  if (currentRound <= 1) {
    TargetEarnRadio = 0;
    return;
  }
  TargetEarnRadio = RowAt(currentRound > kRowsPlayed ? kRowsPlayed - 1 : currentRound - 2).reward;
}

void QuickDrawCtrl::Calculate() {
  UpdateEarnRadio();
  // The cast drops the fraction: a bet of 5 at a ratio of 1.5 pays 7.
  winNumber = static_cast<int>(TargetEarnRadio * static_cast<float>(betNumber));
}

QuickDrawCtrl::MoveState QuickDrawCtrl::GetQuickDrawMoveState(const PlayerBase& opponent) {
  const PlayerBaseData& data = opponent.m_dPlayerBaseData;
  return data.QdCurNum < data.QdMoveNum ? MoveState::ContinueStep : MoveState::MoveFinish;
}

// With QdMoveStep at 2, calls one and two count steps 1 and 2; the third opens a new burst, is
// itself its step 1, and picks a new length and side.
void QuickDrawCtrl::AddQuickDrawMoveStep(PlayerBase& opponent) {
  constexpr float kEitherSide = .5f;
  PlayerBaseData& data = opponent.m_dPlayerBaseData;
  if (++data.QdCurStep <= data.QdMoveStep) return;
  data.QdCurStep = 1;
  data.QdMoveStep = GetMoveStep();
  ++data.QdCurNum;
  data.isMoveLeft = Random::Shared().Value() < kEitherSide;
}

}  // namespace dw
