#pragma once

#include "game/core/regulators.h"

namespace dw {

class MyCtrlPlayer;
struct HorseOriData;

enum class HorseSprintTimeState { Nothing, Waiting2Recover, Recovering, Running };

// The horse's wind, in seconds of sprint. It drains while a moving horse is spurred, and comes back
// from a moment after the button is let go.
class HorseSprintTimeCtrl {
 public:
  explicit HorseSprintTimeCtrl(const MyCtrlPlayer& player) : m_pCtrlPlayer(player) {}

  void InitHorseParam(const HorseOriData& horseData);
  void MyUpdate(float updateTime);
  void RecoverMaxRuntime();

  bool CanMaxRunning() const { return canMaxRun; }
  void SetCanMaxRunning() { canMaxRun = true; }
  // Empties the gauges too.
  void SetStopMaxRunning();

  float m_dMaxCanRuntime = 0;
  float m_dMaxCurrentRuntime = 0;
  float m_dRestTimeToRetry = 0;  // from empty to full
  float increaseRadio = 1;       // seconds of sprint for a second of rest

 private:
  void Drain(float seconds);
  void Recover(float seconds);
  void BeginWait();
  void ShowPartlyFull() const;

  const MyCtrlPlayer& m_pCtrlPlayer;
  bool canMaxRun = true;
  HorseSprintTimeState state = HorseSprintTimeState::Nothing;
  FlexibleTimeRegulator m_LeftTimeCanRecover;
};

}  // namespace dw
