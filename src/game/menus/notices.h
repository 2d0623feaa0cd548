// The two dialogs that a save sees once.
#pragma once

#include "game/overlay/ui_window.h"

namespace dw {

// Asks for a rating in the store.
class UI_Rate final : public WindowOf<UI_Rate> {
 public:
  UI_Rate() : WindowOf(UIAnimationType::Alpha_Scale, Play::Frozen) {}
  void Describe(Fields& fields) override;

  void Show(const std::any& parameter) override;
  void AnimationOutFinished() override;

 private:
  void BindButtons() override;

  Ref<Button> buttonBack, buttonRate;
};

// Tells the owner of one of the weakest devices what to expect.
class UI_Warnning final : public WindowOf<UI_Warnning> {
 public:
  UI_Warnning() : WindowOf(UIAnimationType::Alpha_Scale, Play::Frozen) {}
  void Describe(Fields& fields) override;

 private:
  void BindButtons() override;

  Ref<Button> buttonBack;
};

}  // namespace dw
