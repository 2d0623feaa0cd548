/*
 * Fills and runs the panel that offers one quest: its words, its rewards, its giver and the Accept
 * button. Show stores which quest is meant before anything else, since the three fill steps and
 * Accept all read it from the fields. While another quest is under way the panel turns into a
 * reminder of that one and Accept disappears. Closing goes through the window's own animation,
 * after which the stage is released and the surrounding mission window is told to hide.
 */
#include "game/menus/mission_relate/mission_accept.h"

#include <utility>

#include "game/data/creatures.h"
#include "game/data/save/game_data_save.h"
#include "game/data/texts/mission_string.h"
#include "game/missions/mission_ctrl.h"
#include "game/overlay/ui_manage.h"
#include "game/services/shop.h"

namespace dw {
namespace {

using namespace MissionString;

// The offer shows every slot that names goods, the small vial's 0 included.
void KeepSlot(std::vector<GoodsReward>& rewards, int ID, int num) {
  // A negative ID marks an empty slot. The number is not looked at, so a slot with an ID and 0
  // pieces is kept too.
  if (ID >= 0) rewards.push_back({ID, num});
}

}  // namespace

void UI_MissionAccept::Describe(Fields& fields) {
  UI_Window::Describe(fields);
  fields("rewardNormalItem", rewardNormalItem)("rewardExtraItem", rewardExtraItem);
  fields("uiMissionRelate", uiMissionRelate)("buttonBack", buttonBack)("buttonAccept",
                                                                       buttonAccept);
  fields("lMissionTitle", lMissionTitle)("lMissionName", lMissionName);
  fields("lMissionDescribe", lMissionDescribe)("lMissionAccepted", lMissionAccepted);
  fields("ExtraDescibe1", ExtraDescibe1)("ExtraDescibe2", ExtraDescibe2);
  fields("labelExtra1", labelExtra1)("labelExtra2", labelExtra2);
  fields("uiGiverFace", uiGiverFace);
}

void UI_MissionAccept::BindButtons() {
  OnBack(*buttonBack, [this] { Hide({}); });
  OnConfirm(*buttonAccept, [this] {
    // Accepting comes before Hide, while the stored type and ID still name the quest on show.
    MissionCtrl::GetInstance()->AcceptMission(missionUnlockType, missionID);
    Hide({});
  });
}

void UI_MissionAccept::Show(UI_MissionRelate& container, MissionUnlockType missionType, int ID) {
  uiMissionRelate = container;
  missionUnlockType = missionType;
  missionID = ID;
  // The base is called by name because this Show takes other arguments; it needs no parameter, as
  // the quest is already in the fields.
  UI_Window::Show({});
  FillWords();
  FillRewards();
  ShowGiver();
}

void UI_MissionAccept::ShowGiver() {
  // Daily quests have no giver here. The answer is remembered so that AnimationOutFinished gives
  // back only a stage that this panel has taken.
  showsGiver = missionUnlockType != MissionUnlockType::Daily;
  if (!showsGiver) return uiGiverFace->SetActiveWithChildren(false);
  const MissionBaseOriData& mission = MissionCtrl::MissionRow(missionUnlockType, missionID);
  services::Shop().ShowCharacterStage(*uiGiverFace);
  services::Shop().NpcChanged(
      NonTaskNpcLoader::GetNPCenemyOriData(mission.mission_animal_ID).animalType);
}

void UI_MissionAccept::FillWords() {
  // One quest at a time, of either kind: a running side quest also blocks a main one.
  const bool running =
      GameDataSave::ReceivedCurMissionMain || GameDataSave::ReceivedCurMissionBranch;
  buttonAccept->GetNode().SetActiveWithChildren(!running);
  lMissionAccepted->GetNode().SetActiveWithChildren(running);
  // Its own giver, met again, is not offering another quest.
  const bool offersTheRunningOne =
      missionUnlockType == MissionUnlockType::Main
          ? GameDataSave::ReceivedCurMissionMain && GameDataSave::MissionMainID == missionID
          : GameDataSave::ReceivedCurMissionBranch && GameDataSave::MissionBranchID == missionID;
  lMissionAccepted->SetText(offersTheRunningOne ? "This quest is under way"
                                                : "Finish the quest under way first");
  const auto fill = [&](const auto& titles, const auto& describes, int ID) {
    // An ID outside the titles leaves both labels as they were instead of reading past the table.
    if (ID < 0 || ID >= std::ssize(titles)) return;
    lMissionName->SetText(titles[ID]);
    lMissionDescribe->SetText(describes[ID]);
  };
  // Shows the words of the quest under way, not those of the one offered. Were both flags set, the
  // side quest's would stand, being written last.
  if (running) {
    if (GameDataSave::ReceivedCurMissionMain)
      fill(MissionMainTitle, MissionMainDescribe, GameDataSave::MissionMainID);
    if (GameDataSave::ReceivedCurMissionBranch)
      fill(MissionBranchTitle, MissionBranchDescribe, GameDataSave::MissionBranchID);
  } else if (missionUnlockType == MissionUnlockType::Branch) {
    lMissionTitle->SetText("SIDE QUEST");
    fill(MissionBranchTitle, MissionBranchDescribe, missionID);
  } else if (missionUnlockType == MissionUnlockType::Main) {
    lMissionTitle->SetText("MAIN QUEST");
    fill(MissionMainTitle, MissionMainDescribe, missionID);
  }
}

void UI_MissionAccept::FillRewards() {
  std::vector<GoodsReward> normal;
  if (missionUnlockType != MissionUnlockType::Daily) {
    const MissionBaseOriData& mission = MissionCtrl::MissionRow(missionUnlockType, missionID);
    const MissionRealData& record = MissionCtrl::RecordOf(mission);
    // A quest finished before pays its replay rewards, in two slots; a first run has three.
    if (record.hasFinished) {
      KeepSlot(normal, mission.replay_ID1, mission.replay_num1);
      KeepSlot(normal, mission.replay_ID2, mission.replay_num2);
    } else {
      KeepSlot(normal, mission.reward_ID1, mission.reward_num1);
      KeepSlot(normal, mission.reward_ID2, mission.reward_num2);
      KeepSlot(normal, mission.reward_ID3, mission.reward_num3);
    }
    // Each objective's reward stands in its own row, and goes with it.
    const auto objective = [&](int row, MissionSpecialType kind, bool met, GoodsReward reward,
                               Node& line, Label& words) {
      // An objective already met, or not set for this quest, loses its whole row, so its reward is
      // not offered twice.
      if (kind == MissionSpecialType::Null || met) return line.SetActiveWithChildren(false);
      words.SetText(ObjectiveWords(mission, row));
      // Rows count from 1 and the reward items from 0: row 2 fills item 1. The item is passed
      // alone, so the other row's is left untouched.
      ShowRewards({rewardExtraItem.at(row - 1)}, {reward});
    };
    objective(1, mission.specialMission01, record.hasFinishedSpecial1,
              {mission.special_ID1, mission.special_num1}, *ExtraDescibe1, *labelExtra1);
    objective(2, mission.specialMission02, record.hasFinishedSpecial2,
              {mission.special_ID2, mission.special_num2}, *ExtraDescibe2, *labelExtra2);
  } else {
    // Daily quests have no mission row to read, so both kinds of reward are given an empty list.
    ShowRewards(rewardExtraItem, {});
  }
  ShowRewards(rewardNormalItem, normal);
}

void UI_MissionAccept::AnimationOutFinished() {
  // Reset as it is read, so the stage is released once for each time it was taken, and only after
  // the giver has faded with the panel.
  if (std::exchange(showsGiver, false)) services::Shop().HideCharacterStage();
  UI_Window::AnimationOutFinished();
  // Sent last, so the surrounding window stays until this panel has finished leaving.
  UI_Manage::Send(UI_Manage_Message::UMM_MissionRelate_Hide);
}

void UI_MissionAccept::KeyEscapeClicked() {
  // The Escape key follows the Back button: while that is disabled, the key does nothing either.
  if (buttonBack->IsEnabled()) UI_Window::KeyEscapeClicked();
}

}  // namespace dw
