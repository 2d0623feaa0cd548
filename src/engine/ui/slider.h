#pragma once

#include "engine/ui/sprite.h"
#include "engine/ui/touch_area.h"

namespace dw {

// A value from 0 at its left end to 1 at its right, which follows a finger.
class Slider : public TouchArea {
 public:
  void Describe(Fields& fields) override;

  float Value() const { return value_; }
  // Emits `changed` inside the call, even for the value that it already has.
  void SetValue(float value);

  Signal<float> changed;

 private:
  void OnCreate() override { Show(); }
  void OnTouchMoved(const Touch& touch) override;
  bool KeepsDrags() const override { return true; }
  void Show();
  // The x of the knob at 0 and at 1.
  Vec2 Travel() const;

  float value_ = 0;
  float inset_ = 0;  // how far short of the ends the knob stops
  Ref<Node> knob_;   // a child
  Ref<Sprite> bar_;  // filled up to the value
};

}  // namespace dw
