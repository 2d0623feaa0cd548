/*
 * Takes a window from show to hide: play freezes if the window asks for it, the buttons and the
 * back key come alive and the animation starts, and Hide reverses this. The node stays active
 * through the fade-out, until AnimationOutFinished switches it off. Buttons are gathered in one
 * list as they are bound, and the keys emit a button's own clicked signal, so that its sound and
 * action run as well.
 */
#include "game/overlay/ui_window.h"

#include "game/core/play_state.h"
#include "game/device/android_interact.h"
#include "game/device/audio_controller.h"
#include "game/overlay/ui_manage.h"

namespace dw {

void PlayUiSound(AudioName sound) { AudioController::GetInstance()->PlaySound(sound, 1); }

void UI_Window::Describe(Fields& fields) { fields.Optional("uiAnimationCtrl", uiAnimationCtrl); }

void UI_Window::OnCreate() {
  // Show and Hide use it without a check, so it has to be found by now.
  if (!uiAnimationCtrl) uiAnimationCtrl = GetNode().Get<UI_AnimationCtrl>();
  BindButtons();
}

void UI_Window::Show(const std::any&) {
  // Shown again while open, it fills itself in afresh, but one hide must still undo the show.
  const bool wasOpen = std::exchange(isOpen_, true);
  if (play_ == Play::Frozen && !wasOpen) PlayState::SetTimeScale(0);
  if (!std::exchange(hasSetScale, true)) GetNode().SetLocalScale(Vec3(1));
  GetNode().SetActiveWithChildren(true);
  EnableButtons();
  if (!wasOpen) {
    UI_Manage::GetInstance()->PushInputEscapeLisener({*this, &UI_Window::KeyEscapeClicked});
  }
  // With UIAnimationType::Null, AnimationInFinished runs inside this call, before an override of
  // Show has filled the window in.
  uiAnimationCtrl->Show(
      animation_, [this] { AnimationInFinished(); }, [this] { AnimationOutFinished(); });
}

void UI_Window::Hide(const std::any&) {
  isOpen_ = false;
  DisableButtons();
  UI_Manage::GetInstance()->PopInputEscapeLisener({*this, &UI_Window::KeyEscapeClicked});
  if (play_ == Play::Frozen) PlayState::RecoverTimeScale();
  // False, because switching the node off is left to AnimationOutFinished, which a window may
  // override.
  uiAnimationCtrl->Hide(false);
}

void UI_Window::EnableButtons() {
  for (TouchArea* button : buttons_) {
    if (button) button->SetEnabled(true);
  }
}

void UI_Window::DisableButtons() {
  for (TouchArea* button : buttons_) {
    if (button) button->SetEnabled(false);
  }
}

void UI_Window::KeyEscapeClicked() {
  if (backButton_ && backButton_->GetNode().IsActive()) backButton_->clicked.Emit();
}

void UI_Window::KeyEnterClicked() {
  if (confirmButton_ && confirmButton_->IsTopHit()) confirmButton_->clicked.Emit();
}

void UI_Window::OnClick(TouchArea& button, std::function<void()> action,
                        std::optional<AudioName> sound) {
  buttons_.push_back(button);
  button.clicked.Connect(*this, [action = std::move(action), sound] {
    if (sound) PlayUiSound(*sound);
    action();
  });
}

void UI_Window::OnBack(TouchArea& button, std::function<void()> action) {
  // A later call takes over the back key, while the earlier button keeps its own click.
  backButton_ = button;
  OnClick(button, std::move(action), AudioName::ui_button_close);
}

void UI_Window::OnConfirm(TouchArea& button, std::function<void()> action,
                          std::optional<AudioName> sound) {
  confirmButton_ = button;
  OnClick(button, std::move(action), sound);
}

bool UI_Window::ClosedHostAd() {
  if (!AndroidInteract::isFullScreenSmallShowing()) return false;
  AndroidInteract::hideFullScreenSmall();
  return true;
}

}  // namespace dw
