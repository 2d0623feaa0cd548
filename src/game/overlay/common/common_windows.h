/*
 * Declares a dialog that reports to a callback given on showing, and a background switched on and
 * off through its animation. The dialog's labels are open for others to fill in, while its buttons
 * stay private and are enabled or disabled together. The two classes do not refer to each other.
 */
#pragma once

#include <functional>

#include "engine/ui/label.h"
#include "game/overlay/ui_window.h"

namespace dw {

enum class CommonWindowType { Null };
enum class CommonWindowButtons { Back, Retry, GiveUp };

// A plain dialog with two buttons, of which only Back is reported.
class UI_Cmmon_Windows final : public Component, public UIBase {
 public:
  using ButtonClickLisener = std::function<void(CommonWindowButtons)>;

  void Describe(Fields& fields) override;

  // Replaces the listener of any earlier call and enables the buttons again.
  void Show(CommonWindowType type, ButtonClickLisener listener);
  void Hide();
  void EnableButtons() override { SetButtonsEnabled(true); }
  void DisableButtons() override { SetButtonsEnabled(false); }
  void KeyEscapeClicked();

  Ref<Label> labelLeft, labelRight, labelDescribe;

 private:
  void OnCreate() override;
  void SetButtonsEnabled(bool enabled);
  void ClickedBack();

  Ref<Button> buttonBack, buttonLeft, buttonRight;
  CommonWindowType windowType = CommonWindowType::Null;
  ButtonClickLisener ButtonOnClickedLisener;
  // Turned on by the first Show; later ones leave the node's scale alone.
  bool hasSetScale = false;
};

class UI_Common_Background final : public Component {
 public:
  void Describe(Fields& fields) override { fields("backgroundAnimation", backgroundAnimation); }

  void Show() { backgroundAnimation->SetActive(true); }
  void Hide() { backgroundAnimation->SetActive(false); }

 private:
  Ref<UI_AnimationCtrl> backgroundAnimation;
};

}  // namespace dw
