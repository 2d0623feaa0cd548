// The HUD's answers to clicks, presses, the joystick and the back key.
#include "engine/base/clock.h"
#include "game/core/input_pool.h"
#include "game/data/save/game_data_save.h"
#include "game/device/audio_controller.h"
#include "game/hud/playing/errands.h"
#include "game/hud/playing/playing_ui.h"
#include "game/hud/playing/zone_actions.h"
#include "game/overlay/ui_common.h"
#include "game/overlay/ui_manage.h"

namespace dw {
namespace {

using enum UI_Manage_Message;

constexpr double kClickDeadSeconds = 0.1;

// The flag and the sound follow the button in any case. While IsTouchRockBegin is set the joystick
// hold is left as it is, on release as well as on press.
void PressSprint(bool pressed) {
  InputPool::buttonHorseSprint = pressed;
  if (pressed) PlayUiSound(AudioName::horse_pat);
  if (InputPool::IsTouchRockBegin) return;
  UI_Common_Joystick::HoldStraightAhead(pressed);
}

// The overlay may outlive the HUD.
void ForwardCommonButton(UICommonButtons button) {
  UI_PlayingUI_Creator::Forward(&UI_PlayingUI::CommonButtonClicked, button);
}

void PlayMenuMusic() {
  AudioController::GetInstance()->StopSound(AudioName::env);
  AudioController::GetInstance()->PlaySound(AudioName::music_main, 1);
}

void OpenStoreFromButton() {
  // The refusal is tested before the music changes; otherwise a refused shop would leave the menu
  // music playing over the fight.
  if (RefusesShop()) return;
  PlayMenuMusic();
  PlayUiSound(AudioName::ui_button_normal);
  OpenShop(ShopWindow::Clothes);
  TellTutorialOfShop();
}

void OpenMap() {
  // The map and the shop share the top bar: the map over the shop would take the shop's Back away
  // with it, as when the minimap is tapped in the frame that opens the shop.
  if (UI_Manage::GetInstance()->ActiveWindow(UMM_Shop_Show)) return;
  PlayMenuMusic();
  UI_Manage::Send(UMM_Map_Show, UIWindows::PlayingUI);
  TellTutorialOfWindow(GameDataSave::TutorialMapFinshed, FSMMessageType::ClickedButtonMap);
}

}  // namespace

void UI_PlayingUI::BindButtons() {
  for (Button* button : {buttonPause, buttonShoot, buttonHorse, buttonHorseSprint,
                         buttonBulletsReload, buttonFollow, buttonStore, buttonMission}) {
    // The sprint button does its work in ButtonOnPressing, so its click is dropped here. Passed
    // on, it would use up the shared dead time and then fall into the last branch of
    // ButtonOnClicked, which acts on the zone.
    const auto click = [this, button] {
      if (button != buttonHorseSprint.Get()) ButtonOnClicked(*button);
    };
    OnClick(*button, click, std::nullopt);
  }
  for (Button* button : {buttonShoot, buttonHorseSprint}) {
    button->pressed.Connect(*this, [this, button](bool down) { ButtonOnPressing(*button, down); });
  }
}

void UI_PlayingUI::ShowJoystick() {
  Overlay().Show(UICommonType::MyJoystick);
  Overlay().uiJoystick->SteerThePlayer();
  Overlay().Show(UICommonType::UICamerRotate);
}

void UI_PlayingUI::ShowTopBarPart(UICommonType part) {
  Overlay().Show(part, TopBarListener(ForwardCommonButton));
}

void UI_PlayingUI::ListenToMiniMap() {
  Overlay().uiMiniMapCtrl->SetMiniMapLisener(ForwardCommonButton);
}

void UI_PlayingUI::OnUpdate() {
  // Renews the hold on every update while sprint is pressed. A press made during a joystick touch
  // gets no hold from PressSprint, and receives it here once IsTouchingRock is false.
  if (buttonEnable && InputPool::buttonHorseSprint && buttonHorseSprint->GetNode().IsActive() &&
      !InputPool::IsTouchingRock) {
    UI_Common_Joystick::HoldStraightAhead(true);
  }
}

// Asking has a side effect: an accepted click moves the time stamp, so ask once per click. After a
// click at 5.00 s, one at 5.05 s is refused and one at 5.12 s passes. A refused click leaves the
// stamp alone, so fast tapping can't block the buttons for good. The starting value of -1 lets a
// click at time 0 through.
bool UI_PlayingUI::AcceptsClick() {
  if (Time::Real() - LastButtonClickedTime < kClickDeadSeconds) return false;
  LastButtonClickedTime = Time::Real();
  return true;
}

void UI_PlayingUI::ButtonOnClicked(const Button& button) {
  if (!AcceptsClick()) return;
  const auto is = [&](const Button* other) { return other == &button; };
  if (is(buttonMission) || is(buttonPause) || is(buttonFollow))
    PlayUiSound(AudioName::ui_button_normal);

  // Shoot, reload and mount just raise flags in InputPool; nothing in this function lowers them
  // again.
  if (is(buttonShoot)) {
    InputPool::buttonShootClicked = true;
  } else if (is(buttonBulletsReload)) {
    InputPool::buttonBulletsReload = true;
  } else if (is(buttonHorse)) {
    InputPool::buttonOnHorse = true;
    TellTutorial(FSMMessageType::ClickedRideHorse);
  } else if (is(buttonMission)) {
    CloseButtonMissionScale();
    UI_Manage::Send(UMM_ReplayMission_Show, UIWindows::PlayingUI);
  } else if (is(buttonPause)) {
    UI_Manage::Send(UMM_Pause_Show, UIWindows::PlayingUI);
  } else if (is(buttonStore)) {
    OpenStoreFromButton();
  } else if (const auto zone = uiFollow->colliderParam) {
    // Of the bound buttons, buttonFollow alone gets this far. With no zone set, its click makes
    // the sound and does nothing more.
    ActOnZone(*zone);
  }
}

// Presses skip AcceptsClick on purpose of state: a release swallowed by the dead time would leave
// a pressing flag stuck at true. Two buttons are connected to this handler, so whatever isn't
// sprint is shoot.
void UI_PlayingUI::ButtonOnPressing(const Button& button, bool pressed) {
  if (&button == buttonHorseSprint.Get()) return PressSprint(pressed);
  InputPool::buttonShootPressing = pressed;
}

void UI_PlayingUI::KeyEscapeClicked() {
  // The back key takes the same path as a tap on pause, dead time included, and does nothing while
  // that button is hidden.
  if (buttonPause->GetNode().IsActive()) ButtonOnClicked(*buttonPause);
}

void UI_PlayingUI::CommonButtonClicked(UICommonButtons button) {
  if (!AcceptsClick()) return;
  switch (button) {
    case UICommonButtons::GemAdd:
      return UI_Manage::Send(UMM_Store_Show, StoreParam{PriceType::Gem, UIWindows::PlayingUI});
    case UICommonButtons::GoldAdd:
      return UI_Manage::Send(UMM_Store_Show, StoreParam{PriceType::Gold, UIWindows::PlayingUI});
    case UICommonButtons::BloodAdd:
      if (!RefusesShop()) OpenShop(ShopWindow::Supplies);
      return;
    case UICommonButtons::MiniMapPack:
      return OpenMap();
    case UICommonButtons::Back:
      return;
  }
}

void UI_PlayingUI::ButtonWeaponClicked() {
  if (IsInTutorial() && GameDataSave::TutorialStoreFinshed)
    Overlay().uiTutorial->HideAllWordsTemp();
  if (!RefusesShop()) OpenShop(ShopWindow::Weapon);
}

}  // namespace dw
