#pragma once

#include <array>

#include "game/overlay/ui_animation_ctrl.h"

namespace dw {

enum class ScreenColorEffect { Black, Red, BloodLeft, BloodRight, BloodTop, BloodDown };

// Flashes over the whole screen. Each fades in and out in one run, on real time; the black one is
// opaque 0.2 s after the call.
class UI_ScreenEffect final : public Component {
 public:
  void Describe(Fields& fields) override;

  void ShowScreenEffect(ScreenColorEffect color);
  void HideAll();

 private:
  std::array<Ref<UI_AnimationCtrl>, 6> screens_;  // by ScreenColorEffect
};

}  // namespace dw
