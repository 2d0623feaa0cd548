/*
 * Spends and refills a horse's sprint time, held as a budget in seconds, and mirrors it on two
 * gauges. InitHorseParam must run first, since it sets the limits, the recovery rate and the wait.
 * MyUpdate then steps a state machine on the sprint button: a spurred horse drains the budget, and
 * a released one waits a second before it refills. Whether the horse may sprint is a separate
 * flag, cleared when the budget runs out.
 */
#include "game/player/riding/horse_sprint.h"

#include "game/core/input_pool.h"
#include "game/data/horses.h"
#include "game/player/my_ctrl_player.h"
#include "game/services/hud.h"
#include "game/services/mini_games.h"

namespace dw {
namespace {

constexpr float kRecoveryWaitSeconds = 1;
// It is winded below the first, and may sprint again above the second.
constexpr float kWindedSeconds = 0.01f;
// The gap between the two limits keeps the permission from flickering around empty.
constexpr float kSecondWindSeconds = 0.1f;

void FillGauges(float fill) {
  services::Hud().SetCurrentHorseSprint(fill);
  services::MiniGames().SetCurrentHorseSprint(fill);
}

}  // namespace

void HorseSprintTimeCtrl::InitHorseParam(const HorseOriData& horseData) {
  m_dMaxCanRuntime = horseData.max_run_time;
  m_dRestTimeToRetry = horseData.max_run_recover_time;
  // A horse that sprints for 6 seconds and rests for 3 regains 6 / 3 = 2 seconds per second, so
  // the rest time must not be zero.
  increaseRadio = m_dMaxCanRuntime / m_dRestTimeToRetry;
  RecoverMaxRuntime();
  m_LeftTimeCanRecover.ResetPeriodTime(kRecoveryWaitSeconds);
  state = HorseSprintTimeState::Nothing;
}

void HorseSprintTimeCtrl::MyUpdate(float updateTime) {
  using enum HorseSprintTimeState;
  const bool spurred = InputPool::buttonHorseSprint;
  switch (state) {
    case Nothing:
      if (spurred) {
        state = Running;
      } else {
        BeginWait();
      }
      return;
    case Waiting2Recover:
      // A winded horse stays in this state while the button is held, and recovery cannot begin
      // until it is let go.
      if (spurred && canMaxRun) state = Running;
      if (!spurred && m_LeftTimeCanRecover.IsTimeEnd()) state = Recovering;
      return;
    case Recovering:
      if (spurred) {
        state = Running;
      } else {
        Recover(updateTime);
      }
      return ShowPartlyFull();
    case Running:
      if (!spurred) {
        BeginWait();
      } else if (canMaxRun) {
        Drain(updateTime);
      }
      return ShowPartlyFull();
  }
}

void HorseSprintTimeCtrl::RecoverMaxRuntime() {
  m_dMaxCurrentRuntime = m_dMaxCanRuntime;
  SetCanMaxRunning();
}

void HorseSprintTimeCtrl::SetStopMaxRunning() {
  canMaxRun = false;
  FillGauges(0);
}

void HorseSprintTimeCtrl::Drain(float seconds) {
  if (!m_pCtrlPlayer.myHorse->IsMoving()) return;
  m_dMaxCurrentRuntime -= seconds;
  // With 0.02 seconds left, a frame of 0.016 leaves 0.004, which is dropped to 0 and ends the
  // sprint.
  if (m_dMaxCurrentRuntime >= kWindedSeconds) return;
  m_dMaxCurrentRuntime = 0;
  SetStopMaxRunning();
}

void HorseSprintTimeCtrl::Recover(float seconds) {
  m_dMaxCurrentRuntime = std::min(m_dMaxCurrentRuntime + increaseRadio * seconds, m_dMaxCanRuntime);
  if (m_dMaxCurrentRuntime > kSecondWindSeconds) SetCanMaxRunning();
}

void HorseSprintTimeCtrl::BeginWait() {
  m_LeftTimeCanRecover.ReEnableRegulator();
  state = HorseSprintTimeState::Waiting2Recover;
}

void HorseSprintTimeCtrl::ShowPartlyFull() const {
  if (m_dMaxCurrentRuntime > 0 && m_dMaxCurrentRuntime < m_dMaxCanRuntime) {
    FillGauges(m_dMaxCurrentRuntime / m_dMaxCanRuntime);
  }
}

}  // namespace dw
