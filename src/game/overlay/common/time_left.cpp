/*
 * Counts down on one regulator and redraws the labels on a second one, every 0.2 s. SetTimeLeft
 * arms both, and the redraw that finds no time left stops the second, starts the delayed hide and
 * messages the mission entity.
 */
#include "game/overlay/common/time_left.h"

#include "game/core/entity.h"
#include "game/core/play_state.h"

namespace dw {
namespace {

constexpr float kRefreshSeconds = 0.2f;
constexpr float kLingerSeconds = 1;
constexpr float kRoundsUpAbove = 0.1f;

}  // namespace

void UI_TimeLeft::Describe(Fields& fields) {
  fields("labelTimeHour", labelTimeHour)("labelTimeMinute", labelTimeMinute);
  fields("labelTimeSecond", labelTimeSecond);
}

void UI_TimeLeft::SetTimeLeft(float seconds) {
  // A delayed hide from an earlier countdown would otherwise close the new one.
  StopAllRoutines();
  GetNode().SetActiveWithChildren(true);
  m_tTimeRegulator.ResetPeriodTime(seconds);
  m_tUpdateTime.ResetPeriodTime(kRefreshSeconds);
  UpdateLabels();
}

void UI_TimeLeft::Hide() {
  m_tUpdateTime.DisableRegulator();
  GetNode().SetActiveWithChildren(false);
}

void UI_TimeLeft::OnUpdate() {
  if (!m_tUpdateTime.IsTimeEnd()) return;
  m_tUpdateTime.ReEnableRegulator();
  UpdateLabels();
}

void UI_TimeLeft::UpdateLabels() {
  if (const float left = m_tTimeRegulator.GetLeftTime(); left > 0) {
    const int whole = static_cast<int>(left);
    // 12.5 s shows as 13, but 12.05 s as 12, since a fraction of up to 0.1 is dropped.
    return ShowSeconds(left - whole > kRoundsUpAbove ? whole + 1 : whole);
  }
  ShowSeconds(0);
  // Without this the next refresh would find 0 again and send the message once more.
  m_tUpdateTime.DisableRegulator();
  StartRoutine(HideLater());
  if (const PlayState* play = PlayState::GetInstance())
    MessageDispatcher::DispatchMsg(-1, play->missionID, FSMMessageType::Mission_TimeFinished);
}

void UI_TimeLeft::ShowSeconds(int seconds) {
  // 3725 s shows as 01, 02 and 05.
  labelTimeHour->SetText(fmt::format("{:02}", seconds / 3600));
  labelTimeMinute->SetText(fmt::format("{:02}", seconds % 3600 / 60));
  labelTimeSecond->SetText(fmt::format("{:02}", seconds % 60));
}

Routine UI_TimeLeft::HideLater() {
  co_await GameSeconds(kLingerSeconds);
  Hide();
}

}  // namespace dw
