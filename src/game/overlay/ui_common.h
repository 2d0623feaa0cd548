// The common overlay: what lies over the game and is anybody's to use.
//
//   Overlay().Show(UICommonType::Back, TopBarListener([this](UICommonButtons) { Close(); }));
//   Overlay().uiWordHints->PlayDisappearAni("Not enough gold");
//   Overlay().uiScreenEffect->ShowScreenEffect(ScreenColorEffect::Black);
#pragma once

#include <any>

#include "game/overlay/common/common_windows.h"
#include "game/overlay/common/loading_screen.h"
#include "game/overlay/common/screen_effect.h"
#include "game/overlay/common/top_bar.h"
#include "game/overlay/common/tutorial_overlay.h"
#include "game/overlay/common/words_hints.h"
#include "game/overlay/controls/camera_drag.h"
#include "game/overlay/controls/joystick.h"
#include "game/overlay/minimap/ui_minimap.h"

namespace dw {

class UI_Common final : public Component, public UIBase {
 public:
  void Describe(Fields& fields) override;

  // The parts of the top bar take a TopBarListener, and the minimap a MiniMapUIParam.
  void Show(UICommonType type, const std::any& parameter = {});
  void Hide(UICommonType type);
  void EnableButtons() override;
  void DisableButtons() override;

  Ref<UI_ScreenEffect> uiScreenEffect;
  Ref<UI_WordsHints> uiWordHints;
  Ref<UI_MiniMapCtrl> uiMiniMapCtrl;
  Ref<UI_Cmmon_Windows> uiCommonWindow;
  Ref<UI_Common_Joystick> uiJoystick;
  Ref<UI_Common_Loading> uiLoading;
  Ref<UI_ForCameraRotate> uiForCameraRotate;
  Ref<UI_Common_BackMoneyBlood> uiBackMoneyBlood;
  Ref<UI_Common_Tutorial> uiTutorial;
};

// The window manager's `uiCommon`. Throws when there is no manager.
UI_Common& Overlay();

}  // namespace dw
