#pragma once

#include "game/core/windows.h"
#include "game/overlay/ui_window.h"

namespace dw {

// A dialog with the switches for music and sound effects, which freezes play.
class UI_SwitchesWindow : public UI_Window {
 public:
  void Describe(Fields& fields) override;

  void Show(const std::any& parameter) override;
  void Hide(const std::any& parameter) override;
  // Shows the switches as the save has them.
  virtual void UpdateState();

 protected:
  UI_SwitchesWindow() : UI_Window(UIAnimationType::Alpha_Scale, Play::Frozen) {}

  void BindButtons() override;
  static void ShowSwitch(Button& button, Sprite& sprite, bool on);

  UIWindows whichCallMe = UIWindows::MainMenu;

 private:
  void ToggleMusic();
  void ToggleSound();

  Ref<Button> buttonMusic, buttonSound;
  Ref<Sprite> spriteMusic, spriteSound;
};

}  // namespace dw
