/*
 * Passes a request for a part of the overlay, given by its UICommonType, to the component that
 * handles it. Show also takes the parameter out of its std::any, and Hide reaches the same
 * components. The word hints, the screen effect, the common window and the tutorial have no case
 * here and are used through their fields.
 */
#include "game/overlay/ui_common.h"

#include "game/overlay/ui_manage.h"

namespace dw {

UI_Common& Overlay() { return *UI_Manage::GetInstance()->uiCommon; }

void UI_Common::Describe(Fields& fields) {
  fields("uiScreenEffect", uiScreenEffect)("uiWordHints", uiWordHints);
  fields("uiCommonWindow", uiCommonWindow)("uiJoystick", uiJoystick)("uiLoading", uiLoading);
  fields("uiForCameraRotate", uiForCameraRotate)("uiBackMoneyBlood", uiBackMoneyBlood);
  fields("uiTutorial", uiTutorial)("uiMiniMapCtrl", uiMiniMapCtrl);
}

void UI_Common::Show(UICommonType type, const std::any& parameter) {
  // A part cannot be seen under an inactive node. Hide leaves this node on, since other parts may
  // still be up.
  GetNode().SetActive(true);
  switch (type) {
    case UICommonType::UICamerRotate:
      return uiForCameraRotate->Show();
    case UICommonType::MyJoystick:
      return uiJoystick->Show();
    case UICommonType::UIMiniMap:
      // Throws when the parameter is empty or holds another type, unlike the top bar, which may go
      // without one.
      return uiMiniMapCtrl->Show(RequireParameter<MiniMapUIParam>(parameter));
    case UICommonType::Loading:
      return uiLoading->Show();
    case UICommonType::Coin_Gem:
    case UICommonType::Blood:
    case UICommonType::Back:
      // Strict, since a bare lambda would otherwise make a button that silently does nothing.
      return uiBackMoneyBlood->Show(
          type, parameter.has_value() ? RequireParameter<TopBarListener>(parameter) : nullptr);
  }
}

void UI_Common::Hide(UICommonType type) {
  switch (type) {
    case UICommonType::UICamerRotate:
      return uiForCameraRotate->Hide();
    case UICommonType::MyJoystick:
      return uiJoystick->Hide();
    case UICommonType::UIMiniMap:
      return uiMiniMapCtrl->Hide();
    case UICommonType::Loading:
      return uiLoading->Hide();
    case UICommonType::Coin_Gem:
    case UICommonType::Blood:
    case UICommonType::Back:
      return uiBackMoneyBlood->Hide(type);
  }
}

void UI_Common::EnableButtons() {
  // A joystick that is not active is left alone, while the minimap and the top bar are called in
  // either case.
  if (uiJoystick->GetNode().IsActive()) uiJoystick->EnableJoystick();
  uiMiniMapCtrl->EnableButtons();
  uiBackMoneyBlood->EnableButtons();
}

void UI_Common::DisableButtons() {
  if (uiJoystick->GetNode().IsActive()) uiJoystick->DisableJoystick();
  uiMiniMapCtrl->DisableButtons();
  uiBackMoneyBlood->DisableButtons();
}

}  // namespace dw
