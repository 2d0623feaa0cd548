/*
 * Small behaviours that sit on a node and act on its touch area, rotation or material. The two
 * click components connect to the TouchArea when they are created and pass clicks on to a
 * listener; the others change a value a little on each update.
 */
#include "game/overlay/widgets/small_widgets.h"

#include "engine/render/renderer.h"

namespace dw {

void UIButtonLimitClickTime::OnCreate() {
  uibutton = GetNode().Get<TouchArea>();
  if (!uibutton) return Destroy(*this);
  uibutton->clicked.Connect(*this, &UIButtonLimitClickTime::onClick);
}

void UIButtonLimitClickTime::onClick() {
  uibutton->touchable = false;
  touchableAt_ = Time::Now() + _chickInterval;
  // The listener is copied, so it may replace OnClick while it runs.
  if (const auto listener = OnClick) listener(GetNode());
}

void UIButtonLimitClickTime::OnUpdate() {
  if (touchableAt_ && Time::Now() >= *touchableAt_) enableCollider();
}

void UIButtonLimitClickTime::enableCollider() {
  touchableAt_.reset();
  if (uibutton) uibutton->touchable = true;
}

void UIButtonLimitClickTime::EnableButtons() {
  // Enabling is separate from touchable, so this does not cut the wait after a click short.
  if (uibutton) uibutton->SetEnabled(true);
}

void UIButtonLimitClickTime::DisableButtons() {
  if (uibutton) uibutton->SetEnabled(false);
}

void MyOnClick::OnCreate() {
  GetNode().Require<TouchArea>().clicked.Connect(*this, &MyOnClick::OnClick);
}

void MyOnClick::OnClick() {
  const OnClickedListener listener = ClickListener;
  if (!IsEnabled() || !listener) return;
  PlayUiSound(AudioName::ui_button_normal);
  listener();
}

void UIRound::OnUpdate() {
  const Quat turned = GetNode().LocalRotation() * FromEuler(rotate * Time::Delta());
  // Normalised each time, since rounding errors would otherwise build up over many small turns.
  GetNode().SetLocalRotation(glm::normalize(turned));
}

void ChangeMaterialAlpha::OnStart() {
  if (const auto* renderer = GetNode().Get<Renderer>()) material = renderer->SharedMaterial();
  if (material) material->SetFloat(alphaName, alpha);
}

void ChangeMaterialAlpha::OnUpdate() {
  if (!material) return;
  alpha += speed * Time::Delta();
  // An overshoot turns the direction and is then clamped: 1.02 becomes 1 and falls from there.
  if (alpha > 1) speed = -1;
  if (alpha < 0) speed = 1;
  alpha = Clamp01(alpha);
  material->SetFloat(alphaName, alpha);
}

}  // namespace dw
