// The map window: the whole territory, with the backpack beside it. Play is frozen meanwhile. It is
// shown with the UIWindows of its opener, or with nothing.
#pragma once

#include "game/hud/backpack/backpack.h"
#include "game/hud/map/map_ctrl.h"
#include "game/overlay/common/top_bar.h"
#include "game/overlay/widgets/screen_adaptors.h"

namespace dw {

class UI_Map final : public WindowOf<UI_Map> {
 public:
  UI_Map() : WindowOf(UIAnimationType::Alpha, Play::Frozen) {}
  void Describe(Fields& fields) override;

  void Show(const std::any& parameter) override;
  void Hide(const std::any& parameter) override;
  void AnimationOutFinished() override;
  void EnableButtons() override;
  void DisableButtons() override;
  // Takes the top bar, also back from a window that lay over this one.
  void ShowUICommon();

  void IsTouchingMap() { uiMapCtrl->HideAnimalSkinHints(); }
  // Lifts the control that the tutorial points at over its backdrop.
  void SetTutorialStep(UIMapTutorialStep step);
  // The shop takes this window's place, and returns to it. The weakest tier has no shop.
  void LeaveForShop(ShopWindow page);

  Ref<UI_Map_MapCtrl> uiMapCtrl;
  Ref<UI_Map_BackPackCtrl> uiBackPackCtrl;

 private:
  void BindButtons() override;
  void CommonButtonClicked(UICommonButtons button);
  void ReturnToPlay();

  Ref<Button> buttonStore;
  Ref<ScaleAdaptor> screenAdaptorRoot;
  UIWindows whichCallMe = UIWindows::PlayingUI;
};

using UI_Map_Creator = WindowCreator<UI_Map>;

}  // namespace dw
