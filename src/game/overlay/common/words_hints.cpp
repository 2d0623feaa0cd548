/*
 * Shows a text for a set time and then hides it. ShowFor plays the tween in and arms a real-time
 * regulator; when that ends, OnUpdate plays the tween back, and its finished signal hides the
 * node.
 */
#include "game/overlay/common/words_hints.h"

namespace dw {

void TimedWords::OnCreate() { tween_->finished.Connect(*this, &TimedWords::InFinsihed); }

void TimedWords::ShowFor(float seconds) {
  GetNode().SetActiveWithChildren(true);
  PlayInAnimation();
  realTimeRegulator.ResetPeriodTime(seconds);
}

void TimedWords::PlayInAnimation() {
  // The finished signal has one handler for both directions, and this flag tells them apart: only
  // a run out may hide the node.
  enableFinishFunc = true;
  tween_->Restart();
}

void TimedWords::PlayOutAnimation() {
  enableFinishFunc = false;
  tween_->PlayReverse();
}

void TimedWords::InFinsihed() {
  if (!enableFinishFunc) Hide();
}

void TimedWords::OnUpdate() {
  if (!realTimeRegulator.IsTimeEnd()) return;
  PlayOutAnimation();
  // Otherwise the way out would be started again on the next update.
  realTimeRegulator.DisableRegulator();
}

void UI_WordsHints::Describe(Fields& fields) {
  fields("tweenTransform", rise_)("uiLabel", uiLabel);
  fields("highFrom", highFrom)("highTo", highTo)("lowFrom", lowFrom)("lowTo", lowTo);
}

void UI_WordsHints::OnCreate() {
  // The base class connects to tween_ in its OnCreate, so it must be set first.
  tween_ = rise_;
  TimedWords::OnCreate();
}

void UI_WordsHints::PlayDisappearAni(std::string_view text, float ShowTime, ToastPlace place) {
  const bool low = place == ToastPlace::Low;
  rise_->from = low ? lowFrom : highFrom;
  rise_->to = low ? lowTo : highTo;
  uiLabel->SetText(text);
  ShowFor(ShowTime);
}

// The text is taken by value because it must last through the wait.
Routine UI_WordsHints::PlayDisappearAni(std::string text, float ShowTime, float waitTime) {
  const Ref<UI_WordsHints> toast = this;  // the routine is the caller's, and may outlive it
  co_await GameSeconds(waitTime);
  if (toast) toast->PlayDisappearAni(text, ShowTime);
}

void UI_WordsHintAlpha::PlayAppearAni(std::string_view text, float ShowTime) {
  uiLabel->SetText(text);
  ShowFor(ShowTime);
}

}  // namespace dw
