/*
 * Plays a node's tweens forwards to bring it in and backwards to take it out, and tells its owner
 * when either way has ended. Show keeps the type and the listeners, on which a later Hide relies.
 * The end is not reported by the tweens: two regulators, one for each direction, are set to the
 * first tween's duration and polled in OnUpdate. Starting one direction disables the regulator of
 * the other.
 */
#include "game/overlay/ui_animation_ctrl.h"

namespace dw {
namespace {

template <class T>
Tween* NamedOrOwn(const Ref<T>& named, const Node& node) {
  return named ? named.Get() : &node.Require<T>();
}

// By value, since a listener may replace itself.
void CallIfSet(UI_AnimationCtrl::Listener listener) {
  if (listener) listener();
}

}  // namespace

void UI_AnimationCtrl::Describe(Fields& fields) {
  fields.Optional("tweenAlpha", tweenAlpha).Optional("tweenScale", tweenScale);
  fields.Optional("tweenPosition", tweenPosition);
}

std::vector<Tween*> UI_AnimationCtrl::Tweens() const {
  const Node& node = GetNode();
  switch (animationType) {
    case UIAnimationType::Alpha:
      return {NamedOrOwn(tweenAlpha, node)};
    case UIAnimationType::Scale:
      return {NamedOrOwn(tweenScale, node)};
    case UIAnimationType::Position:
      return {NamedOrOwn(tweenPosition, node)};
    case UIAnimationType::Alpha_Scale:
      return {NamedOrOwn(tweenAlpha, node), NamedOrOwn(tweenScale, node)};
    case UIAnimationType::Null:
      break;
  }
  return {};
}

void UI_AnimationCtrl::Show(UIAnimationType type, Listener inListener, Listener outListener) {
  animationType = type;
  AnimationInListener = std::move(inListener);
  AnimationOutListener = std::move(outListener);
  PlayInAnimation();
}

void UI_AnimationCtrl::Hide(bool deactivateAtEnd) {
  HideSetFalse = deactivateAtEnd;
  PlayOutAnimation();
}

void UI_AnimationCtrl::Stop() {
  realTimeRegulatorIn.DisableRegulator();
  realTimeRegulatorOut.DisableRegulator();
  for (Tween* tween : Tweens()) tween->SetEnabled(false);
}

void UI_AnimationCtrl::PlayInAnimation() {
  // Otherwise a way out that is cut short by a new show would still end, and call its listener on
  // what is now coming in.
  realTimeRegulatorOut.DisableRegulator();
  const std::vector<Tween*> tweens = Tweens();
  // UIAnimationType::Null has no tweens, so the listener runs before Show returns and not on a
  // later frame.
  if (tweens.empty()) return OnFinishedIn();
  for (Tween* tween : tweens) tween->Restart();
  realTimeRegulatorIn.ResetPeriodTime(tweens.front()->duration);
}

void UI_AnimationCtrl::PlayOutAnimation() {
  realTimeRegulatorIn.DisableRegulator();
  const std::vector<Tween*> tweens = Tweens();
  if (tweens.empty()) return OnFinishedOut();
  for (Tween* tween : tweens) tween->PlayReverse();
  realTimeRegulatorOut.ResetPeriodTime(tweens.front()->duration);
}

void UI_AnimationCtrl::OnUpdate() {
  if (realTimeRegulatorIn.IsTimeEnd()) {
    // Before the call, since the listener may start an animation, whose regulator must not be
    // disabled afterwards.
    realTimeRegulatorIn.DisableRegulator();
    OnFinishedIn();
  }
  if (realTimeRegulatorOut.IsTimeEnd()) {
    realTimeRegulatorOut.DisableRegulator();
    OnFinishedOut();
  }
}

void UI_AnimationCtrl::OnFinishedIn() { CallIfSet(AnimationInListener); }

void UI_AnimationCtrl::OnFinishedOut() {
  CallIfSet(AnimationOutListener);
  if (HideSetFalse) SetActive(false);
}

}  // namespace dw
