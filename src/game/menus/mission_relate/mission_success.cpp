/*
 * Shows the result of a finished mission and pays for it in the same pass. Show notes which
 * mission it was, fills the page, pays the rewards and claims the objectives, and only then lets
 * MissionCtrl clear the mission. The mission's type and ID are kept in members, because the
 * buttons act after that clearing. Opening the page is what pays, so each call of Show pays again
 * by the records as they then stand.
 */
#include "game/menus/mission_relate/mission_success.h"

#include "game/data/save/game_data_save.h"
#include "game/data/texts/mission_string.h"
#include "game/device/android_interact.h"
#include "game/hud/playing/playing_ui.h"
#include "game/menus/mission_relate/mission_failed.h"
#include "game/missions/mission_ctrl.h"
#include "game/services/banners.h"

namespace dw {
namespace {

// Pays each reward, with the gold bonus, and shows what it paid.
void Pay(const std::vector<Ref<UI_MissionRewardItem>>& slots, std::vector<GoodsReward> rewards) {
  // The list is this function's own copy, so the bonus does not change the mission's data. It is
  // added before the slots are filled, so the number shown equals the number paid.
  for (GoodsReward& reward : rewards) {
    const DropGoodsType type = GoodsLoader::GetGoodsOriData(reward.ID).dropGoodsType;
    if (type == DropGoodsType::Gold) reward.num = Payout::WithGoldBonus(reward.num);
  }
  ShowRewards(slots, rewards);
  // Runs over the rewards and not the slots: a reward that found no slot is still paid.
  for (const GoodsReward& reward : rewards) {
    Payout::AddPlayerGoods(GoodsLoader::GetGoodsOriData(reward.ID).dropGoodsType, reward.num);
  }
}

}  // namespace

void UI_MissionSuccess::Describe(Fields& fields) {
  UI_Window::Describe(fields);
  fields("rewardNormalItem", rewardNormalItem)("rewardExtraItem", rewardExtraItem);
  fields("stars", stars)("uiMissionRelate", uiMissionRelate);
  fields("buttonOK", buttonOK)("buttonOK2", buttonOK2)("buttonReplay", buttonReplay);
  fields("lMissionName", lMissionName)("objectOk", objectOk)("objectOkReplay", objectOkReplay);
  rows.Describe(fields);
}

void UI_MissionSuccess::BindButtons() {
  OnClick(*buttonOK, [this] { Continue(); });
  OnClick(*buttonOK2, [this] { Continue(); });
  // Starts the same mission again without InitNextMission, which only Continue calls.
  OnClick(*buttonReplay, [this] {
    MissionCtrl::GetInstance()->ReplayMission(missionType, missionID);
    Hide({});
  });
}

void UI_MissionSuccess::Show(UI_MissionRelate& container) {
  uiMissionRelate = container;
  const bool isSide = GameDataSave::ReceivedCurMissionBranch;
  missionType = isSide ? MissionUnlockType::Branch : MissionUnlockType::Main;
  missionID = isSide ? GameDataSave::MissionBranchID : GameDataSave::MissionMainID;
  const MissionBaseOriData& mission = MissionCtrl::MissionRow(missionType, missionID);
  UI_Window::Show({});
  FillAndPay(mission);
  ChooseButtons(mission);
  // After the page has read whether it was finished before, so that a first finish pays as one.
  MissionCtrl::GetInstance()->MissionSuccessClear();
}

void UI_MissionSuccess::FillAndPay(const MissionBaseOriData& mission) {
  PlayUiSound(AudioName::win);
  lMissionName->SetText(GameDataSave::ReceivedCurMissionMain
                            ? MissionString::MissionMainTitle.at(missionID)
                            : MissionString::MissionBranchTitle.at(missionID));
  AndroidInteract::FlurryTouched(missionType == MissionUnlockType::Main
                                     ? FlurryType::main_quest_win
                                     : FlurryType::side_quest_win,
                                 missionID);

  const MissionRealData& record = MissionCtrl::RecordOf(mission);
  if (record.hasFinished) isReplayMission = true;
  // The record still tells of earlier runs here, so a first finish pays Rewards and later ones
  // ReplayRewards.
  Pay(rewardNormalItem, record.hasFinished ? mission.ReplayRewards() : mission.Rewards());
  const int starCount = ClaimObjectives(mission);
  // Two stars light indexes 0 and 1 and hide index 2.
  for (size_t star = 0; star < stars.size(); ++star) {
    stars[star]->SetActiveWithChildren(static_cast<int>(star) < starCount);
  }
}

int UI_MissionSuccess::ClaimObjectives(const MissionBaseOriData& mission) {
  MissionRealData& record = MissionCtrl::RecordOf(mission);
  rows.SetWords(mission);
  // The first star is for finishing the mission itself. If objective 1 is met now and objective 2
  // is not, the result is 2 stars and one extra reward; a mission without objectives gets 3 stars.
  int starCount = 1;
  // Here `finished` refers to the flag in the mission's record, so setting it keeps the reward
  // from being paid twice. An objective finished earlier skips both branches: it stays met and
  // earns its star, but no reward.
  const auto claim = [&](int row, MissionSpecialType kind, int para, GoodsReward reward,
                         bool& finished, Node& line) {
    bool met = true;
    std::vector<GoodsReward> earned;
    // No objective in this row: the row is hidden and its star is given.
    if (kind == MissionSpecialType::Null) {
      line.SetActiveWithChildren(false);
      finished = true;
    } else if (!finished) {
      met = MissionCtrl::GetInstance()->CheckSpecialFinished(kind, para, false);
      if (met) {
        earned.push_back(reward);
        finished = true;
      }
    }
    // An objective's reward stands in its own row.
    Pay({rewardExtraItem.at(row - 1)}, earned);
    rows.SetMet(row, met);
    // Adds 1 when met and 0 when not.
    starCount += met;
  };
  claim(1, mission.specialMission01, mission.special_01_para,
        {mission.special_ID1, mission.special_num1}, record.hasFinishedSpecial1,
        *rows.ExtraDescibe1);
  claim(2, mission.specialMission02, mission.special_02_para,
        {mission.special_ID2, mission.special_num2}, record.hasFinishedSpecial2,
        *rows.ExtraDescibe2);
  return starCount;
}

void UI_MissionSuccess::ChooseButtons(const MissionBaseOriData& mission) {
  // A mini-game cannot be replayed from here.
  const bool hasSmallGame = std::ranges::count(mission.missionTypes, MissionType::SmallGame) > 0;
  // Both groups have an OK button bound to Continue; they differ in offering Replay. One mini-game
  // among the mission's types is enough to withhold it.
  objectOk->SetActiveWithChildren(hasSmallGame);
  objectOkReplay->SetActiveWithChildren(!hasSmallGame);
}

void UI_MissionSuccess::AnimationInFinished() {
  // Done whether or not an ad can be shown, so the next failure counts as the first of a new
  // round.
  UI_MissionFailed::MissionFailedTimesForAds = 0;
  if (AndroidInteract::CanShowFullScreen()) AndroidInteract::showFullScreenSmall();
}

void UI_MissionSuccess::Continue() {
  // The exchange sets the flag on the first Continue of the save, whichever mission it was. The
  // scale button is therefore opened only if that mission was main mission 0 and not a replay.
  if (!std::exchange(GameDataSave::HasPlayedMissionScale, true)) {
    if (!isReplayMission && missionType == MissionUnlockType::Main && missionID == 0) {
      WindowCreator<UI_PlayingUI>::Forward(&UI_PlayingUI::OpenButtonMissionScale);
    }
  }
  MissionCtrl::GetInstance()->InitNextMission();
  Hide({});
}

void UI_MissionSuccess::Hide(const std::any& parameter) {
  UI_Window::Hide(parameter);
  services::Banners().OnOverlayHide();
}

}  // namespace dw
