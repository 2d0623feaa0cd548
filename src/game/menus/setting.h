#pragma once

#include "game/menus/switches.h"

namespace dw {

// The title menu's settings: music, sound and reminders, and the way to the credits.
class UI_Setting final : public ComponentSingleton<UI_Setting, UI_SwitchesWindow> {
 public:
  void Describe(Fields& fields) override;

  void UpdateState() override;

 private:
  void BindButtons() override;
  void AnimationInFinished() override { WatingToShowFeatureView(); }
  static void WatingToShowFeatureView();

  Ref<Button> buttonBack, buttonNotification, buttonCredit;
  Ref<Sprite> spriteNotification;
};

}  // namespace dw
