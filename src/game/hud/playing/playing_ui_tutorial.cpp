// How the tutorial brings the HUD's controls in.
#include "game/core/input_pool.h"
#include "game/hud/playing/playing_ui.h"
#include "game/overlay/ui_common.h"

namespace dw {
namespace {

using Buttons = std::initializer_list<Button*>;

// Being shown and being enabled are separate here: Reveal and Conceal don't touch whether a button
// takes clicks, nor do Enable and Disable show or hide it. A step that needs both has to set both.
void Reveal(Buttons buttons) {
  for (Button* button : buttons) button->GetNode().SetActiveWithChildren(true);
}

void Conceal(Buttons buttons) {
  for (Button* button : buttons) button->GetNode().SetActiveWithChildren(false);
}

void Enable(Buttons buttons) {
  for (Button* button : buttons) button->SetEnabled(true);
}

void Disable(Buttons buttons) {
  for (Button* button : buttons) button->SetEnabled(false);
}

}  // namespace

void UI_PlayingUI::RevealMiniMap(bool enabled) {
  ShowMiniMap();
  enabled ? Overlay().uiMiniMapCtrl->EnableButtons() : Overlay().uiMiniMapCtrl->DisableButtons();
}

// To be looked at only, like the ammunition control beside it.
void UI_PlayingUI::RevealCarousel() {
  // Steps that also call EnableButtons do so before this, so the carousel and the ammunition
  // buttons end up disabled.
  uiWeaponCtrl->GetNode().SetActiveWithChildren(true);
  uiWeaponCtrl->Show(*this);
  uiWeaponCtrl->DisableButtons();
  uiBulletCtrl->DisableButtons();
}

void UI_PlayingUI::RevealShootButton() {
  ObjectShootAndReload->SetActive(true);
  Reveal({buttonShoot});
}

void UI_PlayingUI::RevealStoreButton(bool enabled) {
  // These two nodes get SetActive and not SetActiveWithChildren, so that showing the store button
  // doesn't bring up everything else below them.
  ScaleObjectForTutorial->SetActive(true);
  objectButtonsForTutorial->SetActive(true);
  Reveal({buttonStore});
  buttonStore->SetEnabled(enabled);
}

void UI_PlayingUI::SetTutorialStep(UIPlayingTutorialStep step) {
  using enum UIPlayingTutorialStep;
  SetScaleOnce();
  switch (step) {
    case Setp_MoveToDest:
      screenAdaptorRoot->Adjust();
      // Clears the whole screen first, which takes the HUD's own node down too. That node and the
      // animation node are then raised alone, leaving the joystick as the first control to appear.
      GetNode().SetActiveWithChildren(false);
      GetNode().SetActive(true);
      uiAnimationCtrl->GetNode().SetActive(true);
      ShowJoystick();
      break;
    case Setp_ShootEnemy:
      RevealCarousel();
      RevealShootButton();
      Reveal({buttonBulletsReload});
      ShowTopBarPart(UICommonType::Blood);
      uiBulletCtrl->Show();
      // The offer is taken down after Show, because Show can put it up.
      uiBulletCtrl->HideBulletsAdd();
      break;
    case Step_WaitingClickStore:
      RevealCarousel();
      // Handing the button its present state back shows it without changing whether it takes
      // clicks.
      RevealStoreButton(buttonStore->IsEnabled());
      Conceal({buttonShoot, buttonBulletsReload});
      Disable({buttonShoot, buttonBulletsReload});
      Overlay().uiJoystick->DisableJoystick();
      break;
    case Step_UseKnifeAttack:
      EnableButtons();
      RevealCarousel();
      RevealShootButton();
      RevealStoreButton(false);
      break;
    case Step_EnemyDied:
    case Step_GoPickDrops:
      EnableButtons();
      RevealCarousel();
      RevealShootButton();
      RevealStoreButton(false);
      RevealMiniMap(false);
      if (step == Step_GoPickDrops) {
        Disable({buttonShoot, buttonBulletsReload});
      } else {
        HideAimFollowTagetUI();
        // RevealCarousel has just disabled these buttons, so this has to follow it.
        uiBulletCtrl->EnableButtons();
      }
      break;
    case Step_GetBlood:
      DisableButtons();
      // Leaves the flags as after a finished joystick touch. A touch still under way would
      // otherwise go on counting, and PressSprint and OnUpdate would hold back the sprint.
      InputPool::IsTouchRockBegin = InputPool::IsTouchingRock = false;
      InputPool::isTouchRockEnd = true;
      RevealCarousel();
      RevealShootButton();
      Enable({buttonBulletsReload});
      RevealMiniMap(true);
      ListenToMiniMap();
      break;
    case Step_CallHorse:
    case Step_RidingHorse:
      DisableButtons();
      RevealCarousel();
      RevealShootButton();
      RevealStoreButton(false);
      Reveal({buttonHorse});
      Enable({buttonHorse});
      if (step == Step_RidingHorse) {
        // The HUD's DisableButtons leaves the overlay alone, so the overlay is enabled by its own
        // call. The minimap comes after it, or it would be switched on again with the rest.
        Overlay().EnableButtons();
        Overlay().uiMiniMapCtrl->DisableButtons();
        Enable({buttonHorseSprint});
      } else {
        RevealMiniMap(false);
      }
      break;
    case Step_WalkingToTown:
      Hide({});
      GetNode().SetActiveWithChildren(false);
      break;
  }
  // Placed after the switch so that it holds for every step, whatever the step has shown.
  Conceal({buttonMission});
}

}  // namespace dw
