#pragma once

#include "game/core/windows.h"
#include "game/overlay/ui_window.h"

namespace dw {

// The credits, from the settings or over the walk out of town that ends the game. They last as long
// as the template's text takes to roll by.
class UI_Credits final : public WindowOf<UI_Credits> {
 public:
  UI_Credits() : WindowOf(UIAnimationType::Alpha, Play::Runs) {}
  void Describe(Fields& fields) override;

  void Show(const std::any& parameter) override;
  void WordsShowingFinished();

 private:
  void BindButtons() override;

  Ref<UI_AnimationCtrl> uiMoveCtrl;
  Ref<Button> buttonBack;
  UIWindows whichCallMe = UIWindows::UISetting;
};

}  // namespace dw
