/*
 * Plays one of six full-screen flashes, chosen by enum value, and switches its node off when the
 * animation calls back.
 */
#include "game/overlay/common/screen_effect.h"

namespace dw {

void UI_ScreenEffect::Describe(Fields& fields) {
  // The slots must keep the order of ScreenColorEffect, because ShowScreenEffect uses the enum
  // value as the index.
  fields("blackScreen", screens_[0])("redScreen", screens_[1]);
  fields("bloodLeftScreen", screens_[2])("bloodRightScreen", screens_[3]);
  fields("bloodTopScreen", screens_[4])("bloodDownScreen", screens_[5]);
}

void UI_ScreenEffect::ShowScreenEffect(ScreenColorEffect color) {
  GetNode().SetActive(true);
  const auto index = static_cast<size_t>(color);
  if (index >= screens_.size()) return;
  const Ref<UI_AnimationCtrl> screen = screens_[index];
  screen->SetActive(true);
  screen->Show(UIAnimationType::Alpha, [screen] { screen->SetActive(false); });
}

void UI_ScreenEffect::HideAll() {
  GetNode().SetActive(true);
  for (UI_AnimationCtrl* screen : screens_) screen->SetActive(false);
}

}  // namespace dw
