/*
 * Draws two marks for shooting: brackets that follow a target's place on the screen, and a
 * headshot sign that hides itself when its timer ends.
 */
#include "game/hud/playing/aim_marks.h"

#include "game/overlay/widgets/ui_following.h"
#include "game/world/camera/camera_ctrl.h"

namespace dw {
namespace {

constexpr float kHeadshotSeconds = 1;

}  // namespace

void UI_PlayingUI_AimedTarget::Describe(Fields& fields) {
  fields("tweenPositionLeft", tweenPositionLeft)("tweenPositionRight", tweenPositionRight);
}

void UI_PlayingUI_AimedTarget::Show() {
  GetNode().SetActiveWithChildren(true);
  tweenPositionLeft->Restart();
  tweenPositionRight->Restart();
}

void UI_PlayingUI_AimedTarget::Hide() {
  target = nullptr;
  GetNode().SetActiveWithChildren(false);
}

void UI_PlayingUI_AimedTarget::OnLateUpdate() {
  const CameraCtrl* rig = CameraCtrl::GetInstance();
  // Without a target or a camera rig, the brackets stay where they were last put.
  if (target && rig) GetNode().SetPosition(WorldToUi(*rig->MainCamera, target->Position()));
}

void UI_PlayingUI_Headshoot::Show() {
  GetNode().SetActiveWithChildren(true);
  tweenAlpha->Restart();
  tweenScale->Restart();
  // Another headshot in that time starts the tweens and the full second again.
  m_TimeRegulator.ResetPeriodTime(kHeadshotSeconds);
}

void UI_PlayingUI_Headshoot::OnUpdate() {
  if (m_TimeRegulator.IsTimeEnd()) Hide();
}

}  // namespace dw
