// The game clock, and the timers that states wait on.
#pragma once

#include "engine/base/clock.h"

namespace dw {

// Game time. It restarts in each fighting scene, and stands still in menus and while play is
// paused.
struct GameCtrlData {
  static void Restart(float firstUpdateTime) {
    LogicTime = 0;
    updateTime = firstUpdateTime;
  }

  static void Advance(float seconds) {
    LogicTime += seconds;
    updateTime = seconds;
  }

  static double Now() { return LogicTime; }

  static inline double LogicTime = 0;
  static inline float updateTime = 0;  // the length of the last frame step
};

// A new timer is disabled. A due one stays due until it is reset, and a wait of 0 or less is due at
// once.
template <double (*Now)()>
class Regulator {
 public:
  void ResetPeriodTime(float wait) {
    m_dWaitTime = wait;
    ReEnableRegulator();
  }

  // Begins another interval of the same length, from now.
  void ReEnableRegulator() {
    m_dStartTime = Now();
    enable = true;
  }

  void DisableRegulator() { enable = false; }

  bool IsTimeEnable() const { return enable; }
  bool IsTimeEnd() const { return enable && m_dWaitTime <= GetDuaringTime(); }
  float GetDuaringTime() const { return static_cast<float>(Now() - m_dStartTime); }
  float GetLeftTime() const { return m_dWaitTime - GetDuaringTime(); }

 protected:
  float m_dWaitTime = 0;
  double m_dStartTime = 0;
  bool enable = false;
};

using FlexibleTimeRegulator = Regulator<GameCtrlData::Now>;
using FlexibleRealTimeRegulator = Regulator<Time::Real>;

// For "now, and then every so often": after a reset its first interval is already over.
class FlexibleTimeRegulatorFirstTime : private FlexibleTimeRegulator {
 public:
  void ResetPeriodTime(float wait) {
    constexpr double kOverdue = 0.01;
    Regulator::ResetPeriodTime(wait);
    m_dStartTime -= wait + kOverdue;
  }

  using Regulator::DisableRegulator;
  using Regulator::GetDuaringTime;
  using Regulator::IsTimeEnd;
  using Regulator::ReEnableRegulator;
};

}  // namespace dw
