/*
 * Chooses a look from the button's state and eases the tint and scale on show towards it, while
 * the sprite changes at once. OnUpdate advances the easing, and Affect applies the result to the
 * placement.
 */
#include "engine/ui/button.h"

#include "engine/base/clock.h"
#include "engine/ui/scroll_view.h"

namespace dw {
namespace {

constexpr float kResponse = 35;  // per second

}  // namespace

void Button::Describe(Fields& fields) {
  TouchArea::Describe(fields);
  fields("tint", tint)("hover", hoverLook_)("pressed", pressedLook_)("disabled", disabledLook_);
}

Button::State Button::GetState() const {
  if (!IsEnabled()) return State::Disabled;
  if (!IsPressed()) return IsHovered() ? State::Hovered : State::Normal;
  // Once the surrounding list is being dragged, the touch counts as scrolling and the button no
  // longer looks pressed.
  const ScrollView* list = GetNode().GetInParents<ScrollView>();
  return list && list->IsDragging() ? State::Normal : State::Pressed;
}

const Button::Look& Button::WantedLook() const {
  static constexpr Look kNormalLook;
  switch (GetState()) {
    case State::Hovered:
      return hoverLook_;
    case State::Pressed:
      return pressedLook_;
    case State::Disabled:
      return disabledLook_;
    default:
      return kNormalLook;
  }
}

void Button::OnUpdate() {
  // The exponential makes the easing independent of the frame rate: one frame of 1/60 s covers
  // about 44% of the way, as do two of 1/120 s.
  const float share = 1 - std::exp(-kResponse * Time::RealDelta());
  shown_.tint = Lerp(shown_.tint, WantedLook().tint, share);
  shown_.scale = Lerp(shown_.scale, WantedLook().scale, share);
}

void Button::Affect(Placement& placement) const {
  // The disabled look applies in full, without easing.
  const Look& look = IsEnabled() ? shown_ : disabledLook_;
  placement.face = WantedLook().sprite;
  placement.tint *= tint * look.tint;
  if (look.scale == 1) return;
  const Vec2 centre = GetNode().ToWorld({LocalRect().Centre(), 0});
  // Keeps the centre still and needs the zoom from before the next line. With the centre at 100,
  // scale 0.9 and zoom 1, the shift is 10, and 100 * 0.9 + 10 = 100.
  placement.shift += centre * (1 - look.scale) * placement.zoom;
  placement.zoom *= look.scale;
}

}  // namespace dw
