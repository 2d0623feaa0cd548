/*
 * Shows and hides a dialog and passes its Back click to one listener. Show stores the listener and
 * pushes the escape handler, and Hide pops that handler, so the two calls belong in pairs. The
 * escape key and the back button both end in ClickedBack.
 */
#include "game/overlay/common/common_windows.h"

#include "game/overlay/ui_manage.h"

namespace dw {

void UI_Cmmon_Windows::Describe(Fields& fields) {
  fields("buttonBack", buttonBack)("buttonLeft", buttonLeft)("buttonRight", buttonRight);
  fields("labelLeft", labelLeft)("labelRight", labelRight)("labelDescribe", labelDescribe);
}

void UI_Cmmon_Windows::OnCreate() {
  buttonBack->clicked.Connect(*this, &UI_Cmmon_Windows::ClickedBack);
  for (Button* button : {buttonLeft, buttonRight}) {
    button->clicked.Connect(*this, [] { PlayUiSound(AudioName::ui_button_normal); });
  }
}

void UI_Cmmon_Windows::Show(CommonWindowType type, ButtonClickLisener listener) {
  windowType = type;
  ButtonOnClickedLisener = std::move(listener);
  // std::exchange returns the old flag, so only the first Show sets the scale.
  if (!std::exchange(hasSetScale, true)) GetNode().SetLocalScale(Vec3(1));
  GetNode().SetActiveWithChildren(true);
  EnableButtons();
  UI_Manage::GetInstance()->PushInputEscapeLisener({*this, &UI_Cmmon_Windows::KeyEscapeClicked});
}

void UI_Cmmon_Windows::Hide() {
  UI_Manage::GetInstance()->PopInputEscapeLisener({*this, &UI_Cmmon_Windows::KeyEscapeClicked});
  GetNode().SetActiveWithChildren(false);
}

void UI_Cmmon_Windows::SetButtonsEnabled(bool enabled) {
  for (Button* button : {buttonBack, buttonLeft, buttonRight}) button->SetEnabled(enabled);
}

void UI_Cmmon_Windows::KeyEscapeClicked() {
  if (buttonBack->GetNode().IsActive()) ClickedBack();
}

void UI_Cmmon_Windows::ClickedBack() {
  PlayUiSound(AudioName::ui_button_close);
  // Called through a copy, so a listener may call Show and replace the stored one while it runs.
  // An empty listener is skipped.
  if (const ButtonClickLisener listener = ButtonOnClickedLisener)
    listener(CommonWindowButtons::Back);
}

}  // namespace dw
