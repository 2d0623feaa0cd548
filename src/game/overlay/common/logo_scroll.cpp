/*
 * Alternates between a wait and a sweep on real time; a sweep moves the offset from LeftFloat
 * until it falls below RightFloat, so speed must be negative.
 */
#include "game/overlay/common/logo_scroll.h"

namespace dw {
namespace {

constexpr float kFirstWaitSeconds = 2;

}  // namespace

void UI_LogoScroll::Describe(Fields& fields) {
  fields("uiTexture", uiTexture)("speed", speed)("WaitTime", WaitTime);
  fields("LeftFloat", LeftFloat)("RightFloat", RightFloat);
}

void UI_LogoScroll::ResetScrolling() {
  Wait(kFirstWaitSeconds);
  SetOffset(LeftFloat);
}

void UI_LogoScroll::OnUpdate() {
  if (curState == ScrollState::Scrolling) {
    SetOffset(offset + speed * Time::RealDelta());
    if (offset < RightFloat) Wait(WaitTime);
  } else if (realTimeRegulator.IsTimeEnd()) {
    curState = ScrollState::Scrolling;
    SetOffset(LeftFloat);
  }
}

void UI_LogoScroll::Wait(float seconds) {
  curState = ScrollState::Waitting;
  realTimeRegulator.ResetPeriodTime(seconds);
}

void UI_LogoScroll::SetOffset(float value) {
  offset = value;
  // The bounds must differ, as their distance is the divisor. From 0.4 to -1, an offset of -0.3
  // gives -0.7 / -1.4 = 0.5.
  uiTexture->shine = Clamp01((offset - LeftFloat) / (RightFloat - LeftFloat));
}

}  // namespace dw
