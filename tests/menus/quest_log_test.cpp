/*
 * Drives the quest log window and checks its lists, rewards and buttons against the save data. A
 * test writes progress straight into the static save fields and mission records, opens the log by
 * a message, then reads the rows by index under one node. Taps go in as touch input, and half a
 * second of stepping follows before the rows, the save and the time scale are read again. The two
 * tests of the ID lists open no window: they call the static list functions directly.
 */
#include "game/menus/quest_log/quest_log.h"

#include "ads/close_interstitial.h"
#include "engine/base/clock.h"
#include "engine/ui/sprite.h"
#include "game/core/mathf_vec.h"
#include "game/data/daily_quests.h"
#include "game/data/missions.h"
#include "game/data/save/game_data_save.h"
#include "game/data/texts/mission_string.h"
#include "game/flow/game_ctrl.h"
#include "game/missions/mission_ctrl.h"
#include "game/overlay/ui_common.h"
#include "game/overlay/ui_manage.h"
#include "game/world/posts.h"
#include "menus/menu_test.h"

namespace dw::test {
namespace {

using testing::ElementsAre;

// The helpers look the rows up afresh on each call and keep no pointer, because a tab that is
// built again may replace its rows.
class QuestLog : public MenuTest {
 protected:
  // For the tests that open the window. Those that only ask for the ID lists stop at Launch.
  void Play() {
    Launch();
    StartPlay();
  }

  // Stands for the button in the playing screen, which is named as the sender. The half second
  // lets the window come up before a test reads it.
  static void Open() {
    UI_Manage::Send(UI_Manage_Message::UMM_ReplayMission_Show, UIWindows::PlayingUI);
    StepSeconds(0.5);
  }

  // Also makes id + 1 the current main mission, so several calls must go in ascending order: 0 and
  // then 1 leaves mission 2 current. It overwrites the first objective's record each time and does
  // not touch the flag for an accepted mission.
  static void FinishMain(int id, bool firstObjective = false) {
    MissionMainRealData& record = MissionMainLoader::GetMissionMainRealData(id);
    record.hasFinished = true;
    record.hasFinishedSpecial1 = firstObjective;
    GameDataSave::MissionMainID = id + 1;
  }

  static UI_ReplayMission_Item& Row(size_t index) {
    std::vector<UI_ReplayMission_Item*> rows;
    for (Node* row : Find("ReplayMission/Rows")->Children())
      rows.push_back(&row->Require<UI_ReplayMission_Item>());
    // An index past the last row throws here, so a list that is too short fails the test and is
    // not read out of bounds.
    return *rows.at(index);
  }

  // A part that the row lacks and one that is there but not live both count as not shown.
  static bool RowShows(size_t index, std::string_view part) {
    Node* row = Find("ReplayMission/Rows")->Children().at(index);
    Node* found = row->FindInSubtree(part);
    return found && found->IsLive();
  }

  static void TapRow(size_t index, std::string_view part) {
    // An ad may lie over the log, and the top-hit check below would then fail.
    CloseInterstitial();
    Node* row = Find("ReplayMission/Rows")->Children().at(index);
    Node* button = row->FindInSubtree(part);
    // Null is tested first, so a missing part fails with its name and is never dereferenced. A
    // failure leaves this helper only; the calling test goes on.
    ASSERT_TRUE(button && button->IsLive() && button->Require<TouchArea>().IsTopHit()) << part;
    Input::FingerDown(0, button->Require<TouchArea>().CentreInPixels());
    // A frame must pass between press and release, or the button would not see the finger go down.
    StepFrames();
    Input::FingerUp(0);
    StepSeconds(0.5);
  }

  // The amounts of the rewards a row offers, left to right.
  static std::vector<std::string> Rewards(size_t index) {
    std::vector<std::string> amounts;
    for (const char* slot : {"Reward1", "Reward2", "Reward3"}) {
      Node* reward = Find("ReplayMission/Rows")->Children().at(index)->FindInSubtree(slot);
      // Each row must hold all three slots, live or not. Hidden ones are left out, so the length
      // of the result is the number of rewards on offer.
      if (reward->IsLive())
        amounts.push_back(reward->FindInSubtree("Amount")->Require<Label>().Text());
    }
    return amounts;
  }

  static Rect ToastBox() {
    return Overlay().uiWordHints->GetNode().Find("Plate")->Require<Sprite>().WorldRect();
  }
  // The comparisons are strict: boxes that merely share an edge, one ending at x = 10 and the
  // other starting there, do not overlap.
  static bool Overlap(const Rect& a, const Rect& b) {
    return a.low.x < b.high.x && b.low.x < a.high.x && a.low.y < b.high.y && b.low.y < a.high.y;
  }

  // A star counts when its front is live, so the result runs from 0 to 3.
  static int Stars(size_t index) {
    int stars = 0;
    for (const char* star : {"Star1", "Star2", "Star3"}) {
      Node* row = Find("ReplayMission/Rows")->Children().at(index);
      stars += row->FindInSubtree(star)->FindInSubtree("Front")->IsLive() ? 1 : 0;
    }
    return stars;
  }
};

TEST_F(QuestLog, MainMissionsListTheRunningOneThenTheNextThenTheFinishedFromTheLast) {
  Launch();
  EXPECT_THAT(UI_ReplayMission::GetMainMissionIDs(), ElementsAre(0));
  // Finishes 0 to 3 and leaves 4 current, which leads the list although it has not been accepted
  // yet.
  for (int id = 0; id < 4; ++id) FinishMain(id);
  EXPECT_THAT(UI_ReplayMission::GetMainMissionIDs(), ElementsAre(4, 3, 2, 1, 0));
  GameDataSave::ReceivedCurMissionMain = true;
  EXPECT_THAT(UI_ReplayMission::GetMainMissionIDs(), ElementsAre(4, 3, 2, 1, 0));
  // A finished one that is being replayed comes first.
  GameDataSave::MissionMainID = 2;
  // Mission 2 moves to the front and is not repeated in its old place; 4, the first unfinished
  // one, now comes second.
  EXPECT_THAT(UI_ReplayMission::GetMainMissionIDs(), ElementsAre(2, 4, 3, 1, 0));
}

TEST_F(QuestLog, SideMissionsListTheRunningOneFirstAndThenTheUnlockedUnfinishedOnes) {
  Launch();
  EXPECT_TRUE(UI_ReplayMission::GetBranchMissionIDs().empty());
  FinishMain(0);
  FinishMain(1);  // unlocks side 0, whose finishing unlocks side 1
  EXPECT_THAT(UI_ReplayMission::GetBranchMissionIDs(), ElementsAre(0));
  MissionBranchLoader::GetMissionBranchRealData(0).hasFinished = true;
  GameDataSave::MissionMainID = 4;  // and 2 and 3, by the main missions
  // Side 0 is finished by now, yet it stays in the list, in the last place.
  EXPECT_THAT(UI_ReplayMission::GetBranchMissionIDs(), ElementsAre(3, 2, 1, 0));
  // One that runs is listed first, even when it would not be unlocked yet.
  GameDataSave::ReceivedCurMissionBranch = true;
  GameDataSave::MissionBranchID = 16;
  EXPECT_THAT(UI_ReplayMission::GetBranchMissionIDs(), ElementsAre(16, 3, 2, 1, 0));
}

TEST_F(QuestLog, AfterTheFirstMissionItListsTheNextAboveItAndReplaysIt) {
  Play();
  FinishMain(0, true);
  Open();
  EXPECT_EQ(Time::Scale(), 0);
  EXPECT_EQ(UI_ReplayMission::GetInstance()->CurrentTab(),
            UI_ReplayMission::ReplayMissionState::ShowingMainMission);
  EXPECT_TRUE(Shows("ReplayMission/ReplayHint"));
  EXPECT_TRUE(GameDataSave::HasShowReplayTutorial);

  ASSERT_EQ(Find("ReplayMission/Rows")->Children().size(), 2u);
  // Mission 1 is current but not accepted, so its row shows the mark of a new one and has nothing
  // to replay.
  EXPECT_EQ(Row(0).MissionID(), 1);
  EXPECT_TRUE(RowShows(0, "NameNew"));
  EXPECT_FALSE(RowShows(0, "Replay"));
  EXPECT_EQ(Stars(0), 0);
  EXPECT_EQ(Row(1).MissionID(), 0);
  EXPECT_EQ(Stars(1), 2);  // the mission and one objective
  EXPECT_FALSE(RowShows(1, "GiveUp"));

  TapRow(1, "Replay");
  EXPECT_FALSE(Shows("ReplayMission"));
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_TRUE(GameDataSave::IsReplayMissionMain);
  EXPECT_EQ(GameDataSave::ReplayMissionID, 0);
  // The game takes him to the giver's post.
  const ScenePosType post = MissionMainLoader::GetMissionOriData(0).missionRecPosType;
  const Vec3 giver = MissionPosCtrl::GetInstance()->GetMissionPlayerPos(post)->Position();
  // He is not there at once, so the game is stepped until he is within half a unit of the spot. An
  // exact match of floats would be too strict.
  EXPECT_TRUE(StepUntil([&] {
    return glm::distance(GameCtrl::GetInstance()->myPlayer->GetNode().Position(), giver) < 0.5f;
  }));
}

// A row offers what the first win pays until the mission is won, and then what a replay pays;
// a side mission's replay pays its first reward only.
TEST_F(QuestLog, RowsOfferTheFirstRewardsUntilAWinAndThenTheReplayOnes) {
  Play();
  FinishMain(0);
  FinishMain(1);
  // Counts both introductions as seen, so that neither gets in the way of the taps below.
  GameDataSave::HasShowReplayTutorial = GameDataSave::HasShowSideQuestDes = true;
  MissionBranchLoader::GetMissionBranchRealData(0).hasFinished = true;
  // Mission 2 is the one the two calls above left current. Accepting it is what puts GiveUp on its
  // row.
  MissionCtrl::GetInstance()->AcceptMission(MissionUnlockType::Main, 2);
  Open();
  ASSERT_EQ(Row(0).MissionID(), 2);
  EXPECT_THAT(Rewards(0), ElementsAre("1200", "10", "1"));
  EXPECT_TRUE(RowShows(0, "GiveUp"));
  EXPECT_EQ(Stars(0), 0);
  ASSERT_EQ(Row(2).MissionID(), 0);
  // Mission 0 is won, so its row gives the replay amounts, and the third slot is hidden.
  EXPECT_THAT(Rewards(2), ElementsAre("150", "2"));
  EXPECT_FALSE(RowShows(2, "GiveUp"));
  // FinishMain left the first objective open, so only the star for the mission itself is lit.
  EXPECT_EQ(Stars(2), 1);

  Tap("ReplayMission/SideTab");
  // Side 0 is finished and has unlocked side 1, so the tab has one row of each kind to compare.
  ASSERT_THAT(UI_ReplayMission::GetBranchMissionIDs(), ElementsAre(1, 0));
  EXPECT_THAT(Rewards(0), ElementsAre("700", "8"));
  EXPECT_THAT(Rewards(1), ElementsAre("150"));
  EXPECT_EQ(Stars(1), 1);
}

TEST_F(QuestLog, NoFinishedMissionCanBeReplayedWhileAnyMissionRuns) {
  Play();
  FinishMain(0, true);
  GameDataSave::HasShowReplayTutorial = true;
  // The running mission is a side one and the finished one a main one, so this shows that the
  // block reaches across the two kinds.
  GameDataSave::ReceivedCurMissionBranch = true;
  GameDataSave::MissionBranchID = 0;
  Open();
  // The log opens on the running mission's tab, so the main tab has to be tapped before its rows
  // can be read.
  EXPECT_EQ(UI_ReplayMission::GetInstance()->CurrentTab(),
            UI_ReplayMission::ReplayMissionState::ShowingSideMission);
  Tap("ReplayMission/MainTab");
  ASSERT_EQ(Find("ReplayMission/Rows")->Children().size(), 2u);
  EXPECT_FALSE(RowShows(1, "Replay"));
  PressBack();
  EXPECT_FALSE(Shows("ReplayMission"));
  EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(QuestLog, GivingUpTheRunningMissionFromItsRowRefreshesTheLogBeneath) {
  Play();
  MissionCtrl::GetInstance()->AcceptMission(MissionUnlockType::Main, 0);
  Open();
  ASSERT_EQ(Row(0).MissionID(), 0);
  // This only opens a page that asks again; the mission runs on until the button there is tapped.
  TapRow(0, "GiveUp");
  ASSERT_TRUE(Shows("MissionRelate/GiveUpPage"));

  Tap("MissionRelate/GiveUpPage/GiveUp");
  EXPECT_FALSE(MissionCtrl::IsInMission());
  EXPECT_TRUE(Shows("ReplayMission"));
  EXPECT_EQ(Time::Scale(), 0);  // the log still holds play
  EXPECT_FALSE(RowShows(0, "GiveUp"));
  // Mission 0 was never won, so after giving up it is listed as new and not as one to replay.
  EXPECT_TRUE(RowShows(0, "NameNew"));
  PressBack();
  EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(QuestLog, AFinishedDailyQuestPaysOnceAndGoesLastAtTheNextOpening) {
  Play();
  DailyMissionRealtimeData& today = DailyMissionLoader::GetDailyMissionRealtimeData();
  constexpr int kKillTen = 14;
  // Put in the last slot, so that finding it in row 0 below proves that a quest ready to be
  // claimed is moved up.
  today.curMissionID.back() = kKillTen;
  today.killEnemiesNum = 10;
  const DailyMissionOriData& quest = DailyMissionLoader::GetDailyMissionOriData(kKillTen);
  // Read before the claim, as the checks compare against these sums plus the quest's own rewards.
  const int gold = GameDataSave::Gold, gems = GameDataSave::Gem;
  Open();
  EXPECT_EQ(UI_ReplayMission::GetInstance()->CurrentTab(),
            UI_ReplayMission::ReplayMissionState::ShowingDailyMission);
  ASSERT_EQ(Row(0).MissionID(), kKillTen);

  TapRow(0, "Claim");
  EXPECT_EQ(GameDataSave::Gold, gold + quest.reward_gold);
  EXPECT_EQ(GameDataSave::Gem, gems + quest.reward_gem);
  EXPECT_TRUE(RowShows(0, "Claimed"));
  EXPECT_FALSE(RowShows(0, "Claim"));
  EXPECT_FALSE(RowShows(0, "Progress"));
  EXPECT_EQ(Row(0).MissionID(), kKillTen);  // until the tab is built again

  PressBack();
  Open();
  // The claimed quest has gone from row 0 to row 2, and the gold check below shows that opening
  // the log again pays nothing more.
  EXPECT_EQ(Row(2).MissionID(), kKillTen);
  EXPECT_TRUE(RowShows(2, "Claimed"));
  EXPECT_EQ(GameDataSave::Gold, gold + quest.reward_gold);
}

TEST_F(QuestLog, TrackingASideMissionHintsForFourSecondsAndCanBeCancelled) {
  Play();
  FinishMain(0);
  FinishMain(1);
  GameDataSave::HasShowReplayTutorial = GameDataSave::HasShowSideQuestDes = true;
  Open();
  Tap("ReplayMission/SideTab");
  ASSERT_EQ(Row(0).MissionID(), 0);
  TapRow(0, "Track");
  EXPECT_TRUE(Guidance::ShouldNavMission);
  EXPECT_EQ(Guidance::NavMissionType, MissionUnlockType::Branch);
  EXPECT_EQ(ToastText(), MissionString::MissionAcceptPos);
  // Track and Cancel take turns: a row shows the one that fits the present state of the route.
  EXPECT_TRUE(RowShows(0, "Cancel"));
  EXPECT_FALSE(RowShows(0, "Track"));
  // The hint reads clear of the log's title and of the row it answers.
  const Rect hint = ToastBox();
  EXPECT_FALSE(Overlap(hint, Find("ReplayMission/Title")->Require<Sprite>().WorldRect()));
  EXPECT_FALSE(Overlap(hint, Row(0).GetNode().Require<Sprite>().WorldRect()));

  // The route stays, and the log opens on the tracked mission's tab.
  PressBack();
  Open();
  EXPECT_EQ(UI_ReplayMission::GetInstance()->CurrentTab(),
            UI_ReplayMission::ReplayMissionState::ShowingSideMission);
  TapRow(0, "Cancel");
  EXPECT_FALSE(Guidance::ShouldNavMission);
  EXPECT_TRUE(RowShows(0, "Track"));
  PressBack();
  // Four full seconds are enough, whatever part of its time the hint had left when the log closed.
  StepSeconds(4);
  EXPECT_EQ(ToastText(), "");
  // Other toasts still come in high.
  Overlay().uiWordHints->PlayDisappearAni("later");
  StepSeconds(0.5);
  // The centre of this toast lies above the top edge of the earlier hint, so the lower place was
  // used for the tracking hint and did not stick.
  EXPECT_GT(ToastBox().Centre().y, hint.high.y);
}

}  // namespace
}  // namespace dw::test
