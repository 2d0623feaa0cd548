/*
 * Fills in one row of the quest log and carries out its buttons. Show stores the id and kind, and
 * UpdateState then picks the main, side or daily path, each of which reads the saved records
 * afresh and switches the row's parts on or off. Main and side rows first reduce their record to a
 * MissionState and share SetStoryMissionState; daily rows work from today's list and its claim
 * flags. The buttons act through MissionCtrl, UI_Manage or the daily data, and the row keeps no
 * mission progress of its own.
 */
#include <algorithm>

#include "game/data/daily_quests.h"
#include "game/data/missions.h"
#include "game/data/save/game_data_save.h"
#include "game/data/texts/mission_string.h"
#include "game/menus/quest_log/quest_log.h"
#include "game/missions/mission_ctrl.h"
#include "game/overlay/ui_common.h"
#include "game/overlay/ui_manage.h"

namespace dw {
namespace {

using RowState = UI_ReplayMission_Item::MissionState;

constexpr int kGemRow = 16;
constexpr float kTrackHintSeconds = 4;

bool IsAnyMissionRunning() {
  return GameDataSave::ReceivedCurMissionMain || GameDataSave::ReceivedCurMissionBranch;
}

// The lowest id that is accepted decides what counts as no reward: with least at 0 only negative
// ids are dropped, with 1 an id of 0 is dropped as well.
void AddReward(std::vector<GoodsReward>& rewards, int id, int num, int least) {
  if (id >= least) rewards.push_back({id, num});
}

// The quest log shows an id of 0, though a mission never pays it.
std::vector<GoodsReward> FirstRewards(const MissionBaseOriData& mission) {
  std::vector<GoodsReward> rewards;
  AddReward(rewards, mission.reward_ID1, mission.reward_num1, 0);
  AddReward(rewards, mission.reward_ID2, mission.reward_num2, 0);
  AddReward(rewards, mission.reward_ID3, mission.reward_num3, 0);
  return rewards;
}

// leastSecond applies to the second reward alone. If replay_ID2 is 0, passing 0 keeps that reward
// and passing 1 leaves it out.
std::vector<GoodsReward> ReplayRewards(const MissionBaseOriData& mission, int leastSecond) {
  std::vector<GoodsReward> rewards;
  AddReward(rewards, mission.replay_ID1, mission.replay_num1, 0);
  AddReward(rewards, mission.replay_ID2, mission.replay_num2, leastSecond);
  return rewards;
}

// Finishing is worth one star and each special goal one more, so a record with only
// hasFinishedSpecial2 set gives 2. The result is never 0, which is why callers ask only for
// finished missions.
int Stars(const MissionRealData& record) {
  return 1 + static_cast<int>(record.hasFinishedSpecial1) +
         static_cast<int>(record.hasFinishedSpecial2);
}

// Where the quest stands in today's list; 0 when it is not there.
size_t PositionToday(int id) {
  const std::vector<int>& today = DailyMissionLoader::GetDailyMissionRealtimeData().curMissionID;
  const auto found = std::ranges::find(today, id);
  return found == today.end() ? 0 : static_cast<size_t>(found - today.begin());
}

bool IsClaimed(size_t position) {
  const std::vector<bool>& claimed = DailyMissionLoader::GetDailyMissionRealtimeData().hasReward;
  // A position past the end of the flags counts as not claimed.
  return position < claimed.size() && claimed[position];
}

}  // namespace

void UI_ReplayMission_Item::Describe(Fields& fields) {
  fields("buttonReplay", buttonReplay)("buttonClaim", buttonClaim)("buttonGiveUp", buttonGiveUp);
  fields("buttonTrack", buttonTrack)("buttonTrackCancel", buttonTrackCancel);
  fields("sIconMain", sIconMain)("sIconSide", sIconSide)("sIconDaily", sIconDaily);
  fields("lClaimed", lClaimed)("objectAllRewardItems", objectAllRewardItems);
  fields("objectRewardItem1", objectRewardItem[0])("objectRewardItem2", objectRewardItem[1]);
  fields("objectRewardItem3", objectRewardItem[2]);
  fields("spriteRewardItem1", spriteRewardItem[0])("spriteRewardItem2", spriteRewardItem[1]);
  fields("spriteRewardItem3", spriteRewardItem[2]);
  fields("labelRewardItem1", labelRewardItem[0])("labelRewardItem2", labelRewardItem[1]);
  fields("labelRewardItem3", labelRewardItem[2]);
  fields("objectAllStarsItems", objectAllStarsItems);
  fields("spriteStarItem1Front", spriteStarItemFront[0]);
  fields("spriteStarItem2Front", spriteStarItemFront[1]);
  fields("spriteStarItem3Front", spriteStarItemFront[2]);
  fields("objectProgress", objectProgress)("spriteProgress", spriteProgress);
  fields("labelProgress", labelProgress)("objectNew", objectNew)("objectTrack", objectTrack);
  fields("objectTracking", objectTracking)("objectTrackingNoButton", objectTrackingNoButton);
  fields("lMissionNameShort", lMissionNameShort)("lMissionNameLong", lMissionNameLong);
  fields("lMissionNameNew", lMissionNameNew);
}

std::array<Ref<Button>, 5> UI_ReplayMission_Item::Buttons() const {
  return {buttonReplay, buttonClaim, buttonGiveUp, buttonTrack, buttonTrackCancel};
}

void UI_ReplayMission_Item::OnCreate() {
  // All five buttons share this wiring. The sound plays before the action, which may close the log
  // or redraw the row.
  const auto bind = [this](Button& button, void (UI_ReplayMission_Item::*action)()) {
    button.clicked.Connect(*this, [this, action] {
      PlayUiSound(AudioName::ui_button_normal);
      (this->*action)();
    });
  };
  bind(*buttonReplay, &UI_ReplayMission_Item::OnReplay);
  bind(*buttonClaim, &UI_ReplayMission_Item::OnClaim);
  bind(*buttonGiveUp, &UI_ReplayMission_Item::OnGiveUp);
  bind(*buttonTrack, &UI_ReplayMission_Item::OnTrack);
  bind(*buttonTrackCancel, &UI_ReplayMission_Item::OnTrackCancel);
}

void UI_ReplayMission_Item::EnableButtons() {
  // This only changes whether a button reacts. Which buttons are visible is decided by UpdateState
  // through their nodes, so enabling all five does not bring a hidden one back.
  for (Button* button : Buttons()) button->SetEnabled(true);
}

void UI_ReplayMission_Item::DisableButtons() {
  for (Button* button : Buttons()) button->SetEnabled(false);
}

void UI_ReplayMission_Item::Show(int id, MissionUnlockType kind) {
  // A reused row may have parts hidden by its last mission. Everything is woken before
  // UpdateState, which then hides what does not apply; in the other order the hidden parts would
  // come back.
  GetNode().SetActiveWithChildren(true);
  missionID = id;
  missionType = kind;
  UpdateState();
}

void UI_ReplayMission_Item::UpdateState() {
  switch (missionType) {
    case MissionUnlockType::Main:
      return SetMainMissionState();
    case MissionUnlockType::Branch:
      return SetBranchMissionState();
    case MissionUnlockType::Daily:
      return SetDailyMissionState();
  }
}

// --- Main and side missions

UI_ReplayMission_Item::MissionState UI_ReplayMission_Item::StateOf(bool finished) const {
  // A finished mission that is running again is a replay. If main mission 2 is finished and is
  // also the running one, its row is Replaying; main mission 1, finished and not running, is
  // Finished. The running id counts only while its Received flag is set, since the id alone does
  // not show that a mission is under way.
  const bool isMain = missionType == MissionUnlockType::Main;
  const bool running =
      isMain ? GameDataSave::ReceivedCurMissionMain && GameDataSave::MissionMainID == missionID
             : GameDataSave::ReceivedCurMissionBranch && GameDataSave::MissionBranchID == missionID;
  if (finished) return running ? RowState::Replaying : RowState::Finished;
  return running ? RowState::Playing : RowState::NotStart;
}

void UI_ReplayMission_Item::SetMainMissionState() {
  const MissionMainOriData& mission = MissionMainLoader::GetMissionOriData(missionID);
  const MissionMainRealData& record = MissionMainLoader::GetMissionMainRealData(missionID);
  const RowState state = StateOf(record.hasFinished);
  const bool done = state == RowState::Replaying || state == RowState::Finished;
  // Once the mission has been finished the row shows what a replay pays and the stars earned;
  // before that, the first rewards and no stars.
  SetStoryMissionState(state, done ? ReplayRewards(mission, 0) : FirstRewards(mission),
                       done ? Stars(record) : 0);
  // Only a main mission is given up from its row.
  if (state == RowState::Playing) buttonGiveUp->GetNode().SetActive(true);
}

void UI_ReplayMission_Item::SetBranchMissionState() {
  const MissionBranchOriData& mission = MissionBranchLoader::GetMissionBranchOriData(missionID);
  const MissionBranchRealData& record = MissionBranchLoader::GetMissionBranchRealData(missionID);
  const RowState state = StateOf(record.hasFinished);
  // The list depends on the state: first rewards before the mission is finished, replay rewards
  // during a replay, and at most one replay reward when it is finished and idle. With replay ids 5
  // and 8, a replay shows both and a finished row shows only 5.
  std::vector<GoodsReward> rewards = FirstRewards(mission);
  if (state == RowState::Replaying) rewards = ReplayRewards(mission, 1);
  if (state == RowState::Finished) {
    rewards = ReplayRewards(mission, 0);
    // The minimum keeps an empty list empty; a plain resize to 1 would add a blank reward.
    rewards.resize(std::min<size_t>(rewards.size(), 1));
  }
  const bool done = state == RowState::Replaying || state == RowState::Finished;
  SetStoryMissionState(state, rewards, done ? Stars(record) : 0);
}

// Hides the daily parts first, because the same row object may have shown a daily quest before.
// Callers pass rewards and stars that already suit the state, and may adjust buttons afterwards.
void UI_ReplayMission_Item::SetStoryMissionState(MissionState state,
                                                 const std::vector<GoodsReward>& rewards,
                                                 int stars) {
  lClaimed->SetActive(false);
  buttonClaim->GetNode().SetActive(false);
  objectProgress->SetActive(false);
  SetIconAndName(state);
  if (state == RowState::Null) return;
  if (state == RowState::NotStart) {
    buttonGiveUp->GetNode().SetActive(false);
    SetNewState();
  } else {
    objectNew->SetActive(false);
  }
  if (state == RowState::Finished) buttonGiveUp->GetNode().SetActive(false);
  // Replay is offered only when neither a main nor a side mission is running, so starting any
  // mission takes the button away from every finished row at its next update.
  buttonReplay->GetNode().SetActive(state == RowState::Finished && !IsAnyMissionRunning());
  SetReward(rewards);
  SetStars(stars);
}

// Turns on at most one of three groups for a mission that has not begun. While something is
// tracked, the tracked row gets objectTracking, or objectTrackingNoButton if it is a main mission,
// and other rows get objectTrack. With nothing tracked and no mission in progress, side missions
// get objectTrack, and so do main ones that IsMissionMainBeCoverd reports as covered. With nothing
// tracked during a mission, no group is turned on.
void UI_ReplayMission_Item::SetNewState() {
  objectNew->SetActiveWithChildren(false);
  objectNew->SetActive(true);
  const bool isMain = missionType == MissionUnlockType::Main;
  const MissionCtrl* ctrl = MissionCtrl::GetInstance();
  if (Guidance::ShouldNavMission) {
    const bool isTracked =
        Guidance::NavMissionType == missionType && Guidance::NavMissionID == missionID;
    Node* group = isTracked ? (isMain ? objectTrackingNoButton : objectTracking) : objectTrack;
    group->SetActiveWithChildren(true);
  } else if (!MissionCtrl::IsInMission()) {
    // Without a MissionCtrl a main mission counts as not covered.
    const bool covered = ctrl && ctrl->IsMissionMainBeCoverd();
    Node* group = !isMain || covered ? objectTrack : objectTrackingNoButton;
    group->SetActiveWithChildren(true);
  }
}

// --- Daily quests

void UI_ReplayMission_Item::SetDailyMissionState() {
  // Daily quests have no MissionState, and SetIconAndName returns before it would read the one
  // given here.
  SetIconAndName(RowState::Null);
  buttonReplay->GetNode().SetActive(false);
  buttonGiveUp->GetNode().SetActive(false);
  objectNew->SetActive(false);
  objectAllStarsItems->SetActive(false);
  const DailyMissionOriData& quest = DailyMissionLoader::GetDailyMissionOriData(missionID);
  std::vector<GoodsReward> rewards;
  // Gems take the first slot and gold the next. A quest that pays 0 gems and 200 gold shows gold
  // in the first slot, with no gap.
  if (quest.reward_gem > 0) rewards.push_back({kGemRow, quest.reward_gem});
  if (quest.reward_gold > 0) rewards.push_back({GoodsLoader::kGoldRow, quest.reward_gold});
  SetReward(rewards);

  const bool claimed = IsClaimed(PositionToday(missionID));
  // Being claimed rules out being finished here, so exactly one of the claimed label, the claim
  // button and the progress bar is shown.
  const bool finished = !claimed && DailyMissionLoader::IsDailyMissionFinished(missionID);
  lClaimed->SetActive(claimed);
  buttonClaim->GetNode().SetActive(finished);
  objectProgress->SetActive(!claimed && !finished);
  if (!claimed && !finished) {
    // These two values are not asked for by quest id. They are read right after the finished check
    // for this row's quest; a check of another quest in between could put its numbers here.
    spriteProgress->SetFillAmount(DailyMissionLoader::progress);
    labelProgress->SetText(DailyMissionLoader::labelProgress);
  }
}

void UI_ReplayMission_Item::ClaimReward() {
  const size_t position = PositionToday(missionID);
  // A reference, so that setting the flag below changes the loader's own list, which
  // GetDailyMissionIDs and IsClaimed read.
  std::vector<bool>& claimed = DailyMissionLoader::GetDailyMissionRealtimeData().hasReward;
  // Pays nothing if the quest has no flag or is already claimed, so a second call after a
  // successful claim has no effect.
  if (position >= claimed.size() || claimed[position]) return;
  const DailyMissionOriData& quest = DailyMissionLoader::GetDailyMissionOriData(missionID);
  if (quest.reward_gem > 0) GameDataSave::AddGem(quest.reward_gem);
  if (quest.reward_gold > 0) GameDataSave::AddGold(quest.reward_gold);
  Overlay().uiBackMoneyBlood->UpdateMoney();
  claimed[position] = true;
}

// --- What every row shows

void UI_ReplayMission_Item::SetIconAndName(MissionState state) {
  sIconMain->SetActive(missionType == MissionUnlockType::Main);
  sIconSide->SetActive(missionType == MissionUnlockType::Branch);
  sIconDaily->SetActive(missionType == MissionUnlockType::Daily);
  // A daily quest puts its description in the long label. The other two labels are switched off
  // here, as a story mission may have left them on.
  if (missionType == MissionUnlockType::Daily) {
    lMissionNameLong->SetText(DailyMissionLoader::GetDailyMissionOriData(missionID).description);
    lMissionNameLong->GetNode().SetActive(true);
    lMissionNameShort->GetNode().SetActive(false);
    lMissionNameNew->GetNode().SetActive(false);
    return;
  }
  const std::string_view title = missionType == MissionUnlockType::Main
                                     ? MissionString::MissionMainTitle.at(missionID)
                                     : MissionString::MissionBranchTitle.at(missionID);
  const bool isNew = state == RowState::NotStart;
  lMissionNameShort->SetText(title);
  lMissionNameLong->SetText(title);
  lMissionNameNew->GetNode().SetActive(isNew);
  lMissionNameShort->GetNode().SetActive(isNew);
  lMissionNameLong->GetNode().SetActive(!isNew);
}

void UI_ReplayMission_Item::SetReward(const std::vector<GoodsReward>& rewards) {
  // Runs over the slots and not the rewards: two rewards fill the first two slots and hide the
  // third, and a fourth reward would not be shown.
  for (size_t slot = 0; slot < objectRewardItem.size(); ++slot) {
    objectRewardItem[slot]->SetActive(slot < rewards.size());
    if (slot >= rewards.size()) continue;
    const GoodsOriData& goods = GoodsLoader::GetGoodsOriData(rewards[slot].ID);
    spriteRewardItem[slot]->SetSprite(MyString::GetDropItemUIName(goods.dropGoodsType));
    labelRewardItem[slot]->SetText(std::to_string(rewards[slot].num));
  }
}

void UI_ReplayMission_Item::SetStars(int stars) {
  for (size_t star = 0; star < spriteStarItemFront.size(); ++star) {
    // With 2 stars, indexes 0 and 1 are lit and 2 is dark; 0 darkens all three.
    spriteStarItemFront[star]->SetActive(static_cast<int>(star) < stars);
  }
}

// --- Buttons

void UI_ReplayMission_Item::OnReplay() {
  if (MissionCtrl* ctrl = MissionCtrl::GetInstance()) ctrl->ReplayMission(missionType, missionID);
  // Sent even when there is no MissionCtrl to start the replay, so the log closes either way.
  UI_Manage::Send(UI_Manage_Message::UMM_ReplayMission_Hide);
}

void UI_ReplayMission_Item::OnClaim() {
  ClaimReward();
  // Swaps the claim button for the claimed label at once. The row keeps its place, and moves down
  // among the claimed quests only when the tab is built again.
  UpdateState();
}

void UI_ReplayMission_Item::OnGiveUp() {
  // Nothing is given up yet: this opens the MissionGiveUp window and names the quest log as its
  // caller.
  UI_Manage::Send(UI_Manage_Message::UMM_MissionRelate_Show,
                  UIMissionRelatePara{MissionRelateWindows::MissionGiveUp, UIWindows::ReplayMission,
                                      MissionUnlockType::Main, 0});
}

void UI_ReplayMission_Item::OnTrack() {
  if (MissionCtrl* ctrl = MissionCtrl::GetInstance()) ctrl->TrackMission(missionType, missionID);
  // The log's title stands where the toast usually comes.
  Overlay().uiWordHints->PlayDisappearAni(MissionString::MissionAcceptPos, kTrackHintSeconds,
                                          ToastPlace::Low);
}

void UI_ReplayMission_Item::OnTrackCancel() {
  if (MissionCtrl* ctrl = MissionCtrl::GetInstance()) ctrl->TrackMissionCancel();
  // Refreshes the whole log and not just this row, since the end of tracking also changes what
  // SetNewState chooses for the other rows that have not begun.
  UI_ReplayMission_Creator::Forward(&UI_ReplayMission::UpdateState);
}

}  // namespace dw
