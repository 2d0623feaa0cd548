#pragma once

#include "engine/ui/label.h"
#include "game/overlay/ui_window.h"

namespace dw {

// Says what the running mission asks for. It slides out for each new goal and tucks itself away
// again; its tab does either at any time.
class UI_PlayingUI_MissionDescribe final : public Component, public UIBase {
 public:
  enum class MissionButtonState { Showing, Moving, Hiding };

  void Describe(Fields& fields) override;

  void Show();
  void Hide() { GetNode().SetActiveWithChildren(false); }
  void UpdateState();
  void EnableButtons() override { buttonMissionShow->SetEnabled(true); }
  void DisableButtons() override { buttonMissionShow->SetEnabled(false); }

  MissionButtonState State() const { return curButtonState; }

 private:
  void OnCreate() override;
  void OnUpdate() override;

  static bool ShouldPlayOutAni();
  void ButtonOnClicked();
  void SlideOut();
  void SlideAway();
  void AnimationInFinished();
  void AnimationOutFinished();
  void ShowTabFace(bool panelIsOut);

  Ref<Button> buttonMissionShow;
  Ref<Node> spriteIn, spriteOut;
  Ref<UI_AnimationCtrl> uiAnimationCtrl;
  Ref<Label> lMissionDescribe, lMissionSpecial1, lMissionSpecial2, lMissionName;
  MissionButtonState curButtonState = MissionButtonState::Hiding;
  FlexibleTimeRegulator m_tTimeRegulator;
};

}  // namespace dw
