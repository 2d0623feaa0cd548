#pragma once

#include "game/menus/mission_relate/mission_relate.h"

namespace dw {

// After the last step: pays the rewards, and those of objectives met for the first time, shows one
// to three stars, and has the mission marked finished. OK offers the next missions; Replay, where
// there is one, plays this mission again at once. The back key never closes it.
class UI_MissionSuccess final : public UI_Window {
 public:
  UI_MissionSuccess() : UI_Window(UIAnimationType::Alpha_Scale, Play::Frozen) {}
  void Describe(Fields& fields) override;

  void Show(UI_MissionRelate& container);
  void Hide(const std::any& parameter) override;
  void KeyEscapeClicked() override { ClosedHostAd(); }

 private:
  void BindButtons() override;
  void AnimationInFinished() override;
  void FillAndPay(const MissionBaseOriData& mission);
  // Pays those met now. The stars are one, and one for each row that counts.
  int ClaimObjectives(const MissionBaseOriData& mission);
  void ChooseButtons(const MissionBaseOriData& mission);
  void Continue();

  std::vector<Ref<UI_MissionRewardItem>> rewardNormalItem, rewardExtraItem;
  std::vector<Ref<Node>> stars;
  Ref<UI_MissionRelate> uiMissionRelate;
  Ref<Button> buttonOK, buttonOK2, buttonReplay;
  Ref<Label> lMissionName;
  Ref<Node> objectOk, objectOkReplay;
  ObjectiveRows rows;
  MissionUnlockType missionType = MissionUnlockType::Main;
  int missionID = 0;
  bool isReplayMission = false;
};

}  // namespace dw
