/*
 * Runs the pause window on top of UI_SwitchesWindow, whose Describe, BindButtons, Show and
 * UpdateState run first. The buttons mostly send messages to UI_Manage and leave the opening and
 * closing of windows to it. Leaving for the main menu also resets the time scale and quits to a
 * backdrop scene, a different one on very weak phones. Showing the window also brings up the
 * feature view and asks for a host ad.
 */
#include "game/menus/pause.h"

#include "game/core/device_tier.h"
#include "game/data/achievements.h"
#include "game/data/save/game_data_save.h"
#include "game/device/android_interact.h"
#include "game/flow/game_ctrl.h"
#include "game/hud/host_ad.h"
#include "game/overlay/ui_manage.h"
#include "game/services/ads.h"
#include "game/services/banners.h"

namespace dw {
namespace {

using enum UI_Manage_Message;

void Resume() { UI_Manage::Send(UMM_Pause_Hide); }

void LeaveForMainMenu() {
  services::Banners().DelayRecoverAdOnce();
  services::Ads().LogLogGameTimeType();
  UI_Manage::Send(UMM_Pause_Hide);
  // Set back to 1 before Quit, so that the scene behind the menu does not start with a time scale
  // left over from play.
  GameCtrl::SetTimeScale(1);
  const GameScenes backdrop =
      DeviceTier::IsVeryBadPhone() ? GameScenes::Bar : GameScenes::NoviceVillage;
  GameCtrl::GetInstance()->Quit(backdrop, SceneState::ForUI);
}

}  // namespace

void UI_Pause::Describe(Fields& fields) {
  UI_SwitchesWindow::Describe(fields);
  fields("buttonBack", buttonBack)("buttonResume", buttonResume);
  fields("buttonMainMenu", buttonMainMenu)("buttonCharacters", buttonCharacters);
  fields("buttonAchevement", buttonAchevement)("AchievementPoint", AchievementPoint);
}

void UI_Pause::BindButtons() {
  UI_SwitchesWindow::BindButtons();
  OnBack(*buttonBack, Resume);
  OnClick(*buttonResume, Resume, AudioName::ui_button_close);
  OnClick(*buttonMainMenu, LeaveForMainMenu);
  OnClick(*buttonCharacters, [] { UI_Manage::Send(UMM_Character_Show); });
  // The one button that DisableButtons leaves alone. Yet it must not open the achievements while
  // the pause fades out, when play may be on its way to the menu: they would freeze the next scene.
  buttonAchevement->clicked.Connect(*this, [this] {
    if (!IsOpen()) return;
    PlayUiSound(AudioName::ui_button_normal);
    UI_Manage::Send(UMM_Achievement_Show, UIWindows::Pause);
  });
}

void UI_Pause::Show(const std::any& parameter) {
  UI_SwitchesWindow::Show(parameter);
  AndroidInteract::showFeatureView(AndroidInteract::FeatureViewPosType::MIDDLE);
  ShowHostAdSoon(*this);
}

void UI_Pause::KeyEscapeClicked() {
  // ClosedHostAd() is asked only while the back button is showing. When it returns true the key
  // press ends there and the pause stays open.
  if (buttonBack->GetNode().IsActive() && !ClosedHostAd()) UI_Window::KeyEscapeClicked();
}

void UI_Pause::UpdateState() {
  UI_SwitchesWindow::UpdateState();
  if (buttonAchevement->GetNode().IsActive()) {
    AchievementPoint->SetActive(AchievementLoader::GetCanReward());
  }
}

}  // namespace dw
