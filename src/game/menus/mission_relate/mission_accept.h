#pragma once

#include "game/menus/mission_relate/mission_relate.h"

namespace dw {

// Offers a main or side mission at its giver: the mission's words, its rewards and the optional
// objectives not met yet. While another mission runs it says so, in place of the accept button.
class UI_MissionAccept final : public UI_Window {
 public:
  UI_MissionAccept() : UI_Window(UIAnimationType::Alpha_Scale, Play::Frozen) {}
  void Describe(Fields& fields) override;

  void Show(UI_MissionRelate& container, MissionUnlockType missionType, int missionID);
  void AnimationOutFinished() override;
  // Only while Back could be tapped.
  void KeyEscapeClicked() override;

 private:
  void BindButtons() override;
  void FillWords();
  void FillRewards();
  // The giver's face on the preview stage, where the device can show it; his hat shows otherwise.
  void ShowGiver();

  std::vector<Ref<UI_MissionRewardItem>> rewardNormalItem, rewardExtraItem;
  Ref<UI_MissionRelate> uiMissionRelate;
  Ref<Button> buttonBack, buttonAccept;
  Ref<Label> lMissionTitle, lMissionName, lMissionDescribe, lMissionAccepted;
  Ref<Node> ExtraDescibe1, ExtraDescibe2;
  Ref<Label> labelExtra1, labelExtra2;
  Ref<Node> uiGiverFace;
  bool showsGiver = false;
  MissionUnlockType missionUnlockType = MissionUnlockType::Main;
  int missionID = 0;
};

}  // namespace dw
