/*
 * Adds a notification switch and a way to the credits to what UI_SwitchesWindow provides. A click
 * flips the saved flag and then calls UpdateState, which draws the switch from that flag, so the
 * window keeps no copy of it.
 */
#include "game/menus/setting.h"

#include "game/data/save/game_data_save.h"
#include "game/device/android_interact.h"
#include "game/overlay/ui_manage.h"

namespace dw {
namespace {

using enum UI_Manage_Message;

void OpenCredits() {
  // Both the settings and the main menu behind them are hidden before the credits open, and the
  // credits are told that they were called from the settings.
  UI_Manage::Send(UMM_Setting_Hide);
  UI_Manage::Send(UMM_MainMenu_Hide);
  UI_Manage::Send(UMM_Credits_Show, UIWindows::UISetting);
}

}  // namespace

void UI_Setting::Describe(Fields& fields) {
  UI_SwitchesWindow::Describe(fields);
  fields("buttonBack", buttonBack)("buttonCredit", buttonCredit);
  fields("buttonNotification", buttonNotification)("spriteNotification", spriteNotification);
}

void UI_Setting::BindButtons() {
  UI_SwitchesWindow::BindButtons();
  OnBack(*buttonBack, [] { UI_Manage::Send(UMM_Setting_Hide); });
  OnClick(*buttonNotification, [this] {
    GameDataSave::IsNotificationOn = !GameDataSave::IsNotificationOn;
    UpdateState();
  });
  OnClick(*buttonCredit, OpenCredits, std::nullopt);
}

void UI_Setting::UpdateState() {
  UI_SwitchesWindow::UpdateState();
  ShowSwitch(*buttonNotification, *spriteNotification, GameDataSave::IsNotificationOn);
}

void UI_Setting::WatingToShowFeatureView() {
  AndroidInteract::showFeatureView(AndroidInteract::FeatureViewPosType::MIDDLE);
}

}  // namespace dw
