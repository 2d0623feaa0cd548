/*
 * Routes each request for a mission window to one of four pages, and supplies the pieces those
 * pages share: reward slots, objective rows and the lookup of the current mission. Show stores the
 * parameter and SetCurrentWindow opens the page, handing it the container so that the page can
 * later switch to another or reach the failed page's actions. The free functions read the save and
 * the text tables and keep no state.
 */
#include "game/menus/mission_relate/mission_relate.h"

#include "game/data/save/game_data_save.h"
#include "game/data/texts/mission_string.h"
#include "game/data/texts/my_string.h"
#include "game/menus/mission_relate/mission_accept.h"
#include "game/menus/mission_relate/mission_failed.h"
#include "game/menus/mission_relate/mission_give_up.h"
#include "game/menus/mission_relate/mission_success.h"
#include "game/missions/running_mission.h"

namespace dw {

void UI_MissionRelate::Describe(Fields& fields) {
  UI_Window::Describe(fields);
  fields("uiMSuccess", uiMSuccess)("uiMFailed", uiMFailed)("uiMAccept", uiMAccept);
  fields("uiMGiveUp", uiMGiveUp);
}

void UI_MissionRelate::Show(const std::any& parameter) {
  uiPara = RequireParameter<UIMissionRelatePara>(parameter);
  // Switches off the whole tree, then only the container's own node back on. A page left over from
  // the last showing is thus gone, and the chosen page has to activate itself.
  GetNode().SetActiveWithChildren(false);
  GetNode().SetActive(true);
  SetCurrentWindow(uiPara.showWhich, uiPara.whichCallMe);
}

void UI_MissionRelate::Hide(const std::any&) { GetNode().SetActiveWithChildren(false); }

void UI_MissionRelate::EnableButtons() {
  uiMAccept->EnableButtons();
  uiMSuccess->EnableButtons();
  uiMFailed->EnableButtons();
}

void UI_MissionRelate::DisableButtons() {
  uiMAccept->DisableButtons();
  uiMSuccess->DisableButtons();
  uiMFailed->DisableButtons();
}

void UI_MissionRelate::SetCurrentWindow(MissionRelateWindows window, UIWindows whichCallMe) {
  using enum MissionRelateWindows;
  // Recorded before the page opens, since the failed page is given uiPara and keeps a copy. The
  // mission type and ID are not touched, so a switch to the accept page uses those of the last
  // Show.
  uiPara.showWhich = window;
  uiPara.whichCallMe = whichCallMe;
  switch (window) {
    case MissionAccept:
      return uiMAccept->Show(*this, uiPara.missionType, uiPara.missionID);
    case MissionSuccess:
      return uiMSuccess->Show(*this);
    // Both failures share one page; the window value tells it which button group to keep.
    case MissionFailed_Retry:
    case MissionFailed_RetryContinue:
      return uiMFailed->Show(*this, window, uiPara);
    case MissionGiveUp:
      return uiMGiveUp->Show(*this, whichCallMe);
  }
}

void UI_MissionRelate::RetryMission() { uiMFailed->RetryMission(); }
void UI_MissionRelate::GiveUpMission() { uiMFailed->GiveUpMission(); }

// --- The parts that the pages share

void UI_MissionRewardItem::Describe(Fields& fields) {
  fields("spriteReward", spriteReward)("labelRewardNum", labelRewardNum);
}

void UI_MissionRewardItem::Show(DropGoodsType goodType, int num) {
  GetNode().SetActiveWithChildren(true);
  spriteReward->SetSprite(MyString::GetDropItemUIName(goodType));
  labelRewardNum->SetText(fmt::format("x{}", num));
}

void ShowRewards(const std::vector<Ref<UI_MissionRewardItem>>& slots,
                 const std::vector<GoodsReward>& rewards) {
  // With three slots and two rewards, slots 0 and 1 are filled and slot 2 is hidden. An empty list
  // hides every slot, which the success page relies on for an objective that earned nothing.
  for (size_t slot = 0; slot < slots.size(); ++slot) {
    if (slot < rewards.size()) {
      const GoodsReward& reward = rewards[slot];
      slots[slot]->Show(GoodsLoader::GetGoodsOriData(reward.ID).dropGoodsType, reward.num);
    } else {
      slots[slot]->Hide();
    }
  }
}

void ObjectiveRows::Describe(Fields& fields) {
  fields("ExtraDescibe1", ExtraDescibe1)("ExtraDescibe2", ExtraDescibe2);
  fields("spriteExtra1", spriteExtra1)("spriteExtra2", spriteExtra2);
  fields("labelExtra1", labelExtra1)("labelExtra2", labelExtra2);
}

void ObjectiveRows::SetWords(const MissionBaseOriData& mission) {
  labelExtra1->SetText(ObjectiveWords(mission, 1));
  labelExtra2->SetText(ObjectiveWords(mission, 2));
}

// Rows count from 1, and a value other than 1 means the second row; ObjectiveWords follows the
// same rule.
void ObjectiveRows::SetMet(int row, bool met) {
  (row == 1 ? spriteExtra1 : spriteExtra2)
      ->SetSprite(met ? MyString::SpecMisFinishedUIname : MyString::SpecMisNoHaveUIname);
}

std::string_view ObjectiveWords(const MissionBaseOriData& mission, int row) {
  using namespace MissionString;
  // Main and side missions have separate text tables, so the same ID can stand in both and the
  // flag must choose.
  if (mission.isMissionMain) {
    return (row == 1 ? SpecialMissionMainDescibe1 : SpecialMissionMainDescibe2).at(mission.ID);
  }
  return (row == 1 ? SpecialMissionBranchDescibe1 : SpecialMissionBranchDescibe2).at(mission.ID);
}

// Only the main flag is tested: when it is off, the side mission's ID is used without checking
// that a side mission is running.
const MissionBaseOriData& MissionOfThePage() {
  return GameDataSave::ReceivedCurMissionMain
             ? RunningMission::MissionRow(MissionUnlockType::Main, GameDataSave::MissionMainID)
             : RunningMission::MissionRow(MissionUnlockType::Branch, GameDataSave::MissionBranchID);
}

}  // namespace dw
