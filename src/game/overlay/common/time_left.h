#pragma once

#include "engine/ui/label.h"
#include "game/core/regulators.h"

namespace dw {

// A mission's countdown, on game time: see UIPrefab/Parts/TimeLeft. At 0 it tells the mission
// entity, once, and a second later it hides.
class UI_TimeLeft final : public Component {
 public:
  void Describe(Fields& fields) override;

  void SetTimeLeft(float seconds);
  void Hide();
  // From SetTimeLeft until it reaches 0 or Hide is called.
  bool IsCounting() const { return m_tUpdateTime.IsTimeEnable(); }

 private:
  void OnUpdate() override;
  void UpdateLabels();
  void ShowSeconds(int seconds);
  Routine HideLater();

  FlexibleTimeRegulator m_tTimeRegulator;
  FlexibleTimeRegulator m_tUpdateTime;
  Ref<Label> labelTimeHour, labelTimeMinute, labelTimeSecond;
};

}  // namespace dw
