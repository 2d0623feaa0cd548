/*
 * Turns the x of a touch, taken into the node's own space, into a value from 0 to 1 along the
 * knob's travel, and shows it by the knob and the bar.
 */
#include "engine/ui/slider.h"

#include "engine/ui/ui.h"

namespace dw {

void Slider::Describe(Fields& fields) {
  TouchArea::Describe(fields);
  fields("value", value_)("inset", inset_).Optional("knob", knob_).Optional("bar", bar_);
}

void Slider::SetValue(float value) {
  value_ = Clamp01(value);
  // Shown before the signal goes out, so that listeners find the knob and bar already in place.
  Show();
  changed.Emit(value_);
}

Vec2 Slider::Travel() const {
  const Rect track = LocalRect();
  return {track.low.x + inset_, track.high.x - inset_};
}

void Slider::OnTouchMoved(const Touch& touch) {
  if (!IsRunning()) return;
  const Vec2 travel = Travel();
  const float x = GetNode().ToLocal({Ui::ToUnits(touch.position), 0}).x;
  const float value = InverseLerp(travel[0], travel[1], x);
  if (value != value_) SetValue(value);
}

void Slider::Show() {
  if (bar_) bar_->SetFillAmount(value_);
  if (!knob_) return;
  const Vec2 travel = Travel();
  knob_->SetLocalPosition({Lerp(travel[0], travel[1], value_), knob_->LocalPosition().y, 0});
}

}  // namespace dw
