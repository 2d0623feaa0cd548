/*
 * Moves a progress between 0 and 1 by the frame's time, turns it into a share through the ease or
 * the curve, and hands that to Apply, which sets the property. SetProgress is the one way to both
 * store and show a progress. The direction, the time waited and the enabled state decide what the
 * next update does.
 */
#include "engine/ui/tween.h"

#include <algorithm>

#include "engine/base/clock.h"
#include "engine/ui/widget.h"

namespace dw {
namespace {

constexpr float kOvershoot = 1.7f;  // goes a tenth too far

// A fall, then hops that are each half as long as the last.
float Bounced(float fraction) {
  constexpr float kSpan = 2.75f;  // in falls
  float time = fraction * kSpan - 1;
  if (time < 0) return (time + 1) * (time + 1);
  // The fall takes 1 and the hops 1, 0.5 and 0.25, which makes up the span of 2.75. At fraction
  // 0.5 the time is 0.375 into the first hop, giving 1 - 0.375 * 0.625 = 0.77.
  float hop = 1;
  for (; time > hop && hop > 0.25f; hop /= 2) time -= hop;
  return 1 - time * (hop - time);
}

}  // namespace

float Eased(Ease ease, float fraction) {
  const float left = 1 - fraction;
  switch (ease) {
    case Ease::In:
      return fraction * fraction;
    case Ease::Out:
      return 1 - left * left;
    case Ease::InOut:
      return glm::smoothstep(0.f, 1.f, fraction);
    case Ease::Back:
      // Passes 1 from a fraction of about 0.37, so the share can lie beyond the end; at 0.5 it is
      // 1.0875.
      return 1 - left * left * (1 - (kOvershoot + 1) * fraction);
    case Ease::Bounce:
      return Bounced(fraction);
    default:
      return fraction;
  }
}

void Tween::Describe(Fields& fields) {
  fields("duration", duration)("delay", delay)("ease", ease)("curve", curve)("loop", loop);
  fields("realTime", realTime);
}

void Tween::Play(bool forward) {
  forward_ = forward;
  SetEnabled(true);
  SetProgress(progress_);
}

void Tween::ResetToBeginning() {
  waited_ = 0;
  SetProgress(forward_ ? 0 : 1);
}

void Tween::Restart() {
  // Set first, as ResetToBeginning picks its end by the direction.
  forward_ = true;
  SetEnabled(true);
  ResetToBeginning();
}

void Tween::SetProgress(float progress) {
  progress_ = Clamp01(progress);
  Apply(Share());
}

float Tween::Share() const {
  if (curve.empty()) return Eased(ease, progress_);
  // Points must be in rising order of x. Before the first and after the last the share holds
  // still, and two points with the same x make a jump.
  const auto next = std::ranges::find_if(curve, [&](Vec2 point) { return point.x > progress_; });
  if (next == curve.begin()) return next->y;
  const Vec2 last = next[-1];
  if (next == curve.end()) return last.y;
  return glm::mix(last.y, next->y, Eased(ease, InverseLerp(last.x, next->x, progress_)));
}

void Tween::OnUpdate() {
  float seconds = realTime ? Time::RealDelta() : Time::Delta();
  if (forward_ && progress_ == 0) {
    // What the delay leaves of a frame goes into the motion: with 0.05 still to wait, a frame of
    // 0.1 moves by 0.05.
    const float wait = Clamp(delay - waited_, 0.f, seconds);
    waited_ += wait;
    seconds -= wait;
  }
  if (seconds <= 0) return;

  const float step = duration > 0 ? seconds / duration : 1;
  const float next = progress_ + (forward_ ? step : -step);
  if (next > 0 && next < 1) return SetProgress(next);
  if (loop == TweenLoop::Loop) return SetProgress(Repeat(next, 1));
  if (loop == TweenLoop::PingPong) {
    // The phase covers there and back: 1.2 is on the way back at 0.8.
    const float phase = Repeat(forward_ ? next : 2 - next, 2);
    forward_ = phase < 1;
    return SetProgress(forward_ ? phase : 2 - phase);
  }
  waited_ = 0;
  // Disabled before `finished` is emitted, so a listener can start it again and have that last.
  SetEnabled(false);
  SetProgress(next);
  finished.Emit();
}

void TweenPosition::Set(Vec2 value) {
  GetNode().SetLocalPosition({value, GetNode().LocalPosition().z});
}

void TweenAlpha::Set(float value) { GetNode().Require<Fadable>().SetAlpha(value); }

void TweenColour::Set(Colour value) { GetNode().Require<Widget>().SetColour(value); }

void TweenTransform::Describe(Fields& fields) {
  Tween::Describe(fields);
  fields("from", from)("to", to);
}

void TweenTransform::Apply(float share) {
  // Both ends are read at each step, so the node follows them if they move.
  GetNode().SetPosition(glm::mix(from->Position(), to->Position(), share));
  GetNode().SetRotation(Slerp(from->Rotation(), to->Rotation(), share));
  GetNode().SetLocalScale(glm::mix(from->LocalScale(), to->LocalScale(), share));
}

}  // namespace dw
