/*
 * Runs the mission panel as a small set of states around one slide animation. Show refreshes the
 * texts and slides the panel out if the step has brought a new goal, otherwise it leaves it tucked
 * in. Once the panel is fully out a timer starts, and either its end, seen in OnUpdate, or a tap
 * on the tab sends the panel back.
 */
#include "game/hud/playing/mission_panel.h"

#include "game/data/save/game_data_save.h"
#include "game/data/texts/mission_string.h"
#include "game/services/missions.h"

namespace dw {
namespace {

using Save = GameDataSave;
using namespace MissionString;

constexpr float kSecondsOut = 6;

std::string_view GoalOfStep(int step) {
  return Save::ReceivedCurMissionMain ? GetLittleMissionMainDescribe(Save::MissionMainID, step)
                                      : GetLittleMissionBranchDescribe(Save::MissionBranchID, step);
}

}  // namespace

void UI_PlayingUI_MissionDescribe::Describe(Fields& fields) {
  fields("buttonMissionShow", buttonMissionShow)("spriteIn", spriteIn)("spriteOut", spriteOut);
  fields("uiAnimationCtrl", uiAnimationCtrl)("lMissionName", lMissionName);
  fields("lMissionDescribe", lMissionDescribe)("lMissionSpecial1", lMissionSpecial1);
  fields("lMissionSpecial2", lMissionSpecial2);
}

void UI_PlayingUI_MissionDescribe::OnCreate() {
  buttonMissionShow->clicked.Connect(*this, &UI_PlayingUI_MissionDescribe::ButtonOnClicked);
}

void UI_PlayingUI_MissionDescribe::UpdateState() {
  if (!services::Missions().IsInMission()) {
    for (Label* label : {lMissionDescribe, lMissionSpecial1, lMissionSpecial2}) label->SetText("");
    return;
  }
  const bool main = Save::ReceivedCurMissionMain;
  const int ID = main ? Save::MissionMainID : Save::MissionBranchID;
  lMissionName->SetText(main ? "MAIN QUEST" : "SIDE QUEST");
  lMissionDescribe->SetText(GoalOfStep(Save::MissionTypeCurrentIndex));
  lMissionSpecial1->SetText(
      (main ? SpecialMissionMainDescibe1 : SpecialMissionBranchDescibe1).at(ID));
  lMissionSpecial2->SetText(
      (main ? SpecialMissionMainDescibe2 : SpecialMissionBranchDescibe2).at(ID));
}

bool UI_PlayingUI_MissionDescribe::ShouldPlayOutAni() {
  // Neighbouring steps can share a goal. If steps 2 and 3 have the same text, reaching step 3
  // gives false and the panel stays in.
  return GoalOfStep(Save::MissionTypeCurrentIndex) != GoalOfStep(Save::MissionTypeCurrentIndex - 1);
}

void UI_PlayingUI_MissionDescribe::Show() {
  UpdateState();
  GetNode().SetActiveWithChildren(true);
  // A timer left from an earlier show would otherwise run out during the new slide and, as the
  // state is Showing by then, tuck the panel away.
  m_tTimeRegulator.DisableRegulator();
  if (ShouldPlayOutAni()) {
    SlideOut();
    // Overrides the Moving that SlideOut has just set, so a tap during this slide already sends
    // the panel away. After a tap on the tab the state stays Moving, and taps are ignored until
    // the slide ends.
    curButtonState = MissionButtonState::Showing;
  } else {
    uiAnimationCtrl->Stop();  // or a slide under way would bring it out after all
    uiAnimationCtrl->GetNode().Require<TweenPosition>().SetProgress(0);
    // Called by hand, since no animation will end to set the Hiding state.
    AnimationOutFinished();
  }
  EnableButtons();
  // Must follow the waking of the node, which turned on both faces of the tab.
  ShowTabFace(false);
}

void UI_PlayingUI_MissionDescribe::OnUpdate() {
  if (!m_tTimeRegulator.IsTimeEnd()) return;
  // Disabled before acting, so that one timeout acts once.
  m_tTimeRegulator.DisableRegulator();
  if (curButtonState == MissionButtonState::Showing) SlideAway();
}

void UI_PlayingUI_MissionDescribe::ButtonOnClicked() {
  PlayUiSound(AudioName::ui_button_normal);
  if (curButtonState == MissionButtonState::Hiding) return SlideOut();
  if (curButtonState == MissionButtonState::Showing) SlideAway();
}

void UI_PlayingUI_MissionDescribe::SlideOut() {
  curButtonState = MissionButtonState::Moving;
  // In and Out are meant from the animation's side: the first callback runs when the panel has
  // come out, the second when it is tucked away again.
  uiAnimationCtrl->Show(
      UIAnimationType::Position, [this] { AnimationInFinished(); },
      [this] { AnimationOutFinished(); });
}

void UI_PlayingUI_MissionDescribe::SlideAway() {
  curButtonState = MissionButtonState::Moving;
  uiAnimationCtrl->Hide(false);
}

void UI_PlayingUI_MissionDescribe::AnimationInFinished() {
  curButtonState = MissionButtonState::Showing;
  // The six seconds count from the end of the slide, not from its start.
  m_tTimeRegulator.ResetPeriodTime(kSecondsOut);
  ShowTabFace(true);
}

void UI_PlayingUI_MissionDescribe::AnimationOutFinished() {
  curButtonState = MissionButtonState::Hiding;
  ShowTabFace(false);
}

void UI_PlayingUI_MissionDescribe::ShowTabFace(bool panelIsOut) {
  spriteOut->SetActiveWithChildren(panelIsOut);
  spriteIn->SetActiveWithChildren(!panelIsOut);
}

}  // namespace dw
