/*
 * Sets achievement counters in the player's record, opens the list from the main menu or from
 * pause, and checks the order of its rows, what a claim pays and how time is frozen meanwhile.
 * Counters are written before the list is opened, so its rows already reflect them. Rows are
 * looked up by type, because their place depends on what can be claimed.
 */
#include "game/menus/achievements/achievements.h"

#include "engine/base/clock.h"
#include "game/data/save/game_data_save.h"
#include "menus/menu_test.h"

namespace dw::test {
namespace {

class Achievements : public MenuTest {
 protected:
  static AchievementRealtimeData& Record() {
    return AchievementLoader::GetAchievementRealtimeData();
  }

  static Node& RowOfType(int type) {
    for (Node* row : Find("Achievement/Rows")->Children()) {
      if (row->Require<UI_Achievement_Item>().AchievementType() == type) return *row;
    }
    // Throwing ends the test with the type named, where a null row would be followed blindly by
    // the helpers below.
    throw Error("no row of type {}", type);
  }

  static bool RowShows(int type, std::string_view part) {
    return RowOfType(type).FindInSubtree(part)->IsLive();
  }

  static std::string RowText(int type, std::string_view part) {
    return RowOfType(type).FindInSubtree(part)->Require<Label>().Text();
  }

  static void TapClaim(int type) {
    TouchArea& claim = RowOfType(type).FindInSubtree("Claim")->Require<TouchArea>();
    // A failed ASSERT leaves only this helper, which it can do because the helper returns void;
    // the test goes on to its own checks.
    ASSERT_TRUE(claim.IsTopHit());
    Input::FingerDown(0, claim.CentreInPixels());
    StepFrames();
    Input::FingerUp(0);
    StepFrames();
  }
};

TEST_F(Achievements, ClaimableTypesComeFirstThenThoseInProgressEachInTypeOrder) {
  Launch();  // the tutorial is finished, so type 27 can be claimed
  // These two counters make types 3 and 17 claimable, so the list should begin 3, 17, 27 and go on
  // with 0, 1, 2, 4.
  Record().earn_gold = 5000;
  Record().play_draw_num = 1;
  std::vector<int> expected{3, 17, 27};
  for (int type = 0; type < AchievementLoader::ACHIEVEMENT_TYPE_NUM; ++type) {
    if (type != 3 && type != 17 && type != 27) expected.push_back(type);
  }
  EXPECT_EQ(UI_Achievement::SortedTypes(), expected);

  Tap("MainMenu/Awards");
  EXPECT_EQ(Time::Scale(), 0);
  const auto& rows = Find("Achievement/Rows")->Children();
  ASSERT_EQ(rows.size(), 28u);
  EXPECT_EQ(rows[0]->Require<UI_Achievement_Item>().AchievementType(), 3);
  EXPECT_EQ(rows[1]->Require<UI_Achievement_Item>().AchievementType(), 17);
  PressBack();
  EXPECT_FALSE(Shows("Achievement"));
  EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(Achievements, AClaimPaysItsTierOnceAndOffersTheNextWhenThatIsReachedToo) {
  Launch();
  // Two claims are due at once. The first pays 300 and moves the row to the tier of 1000, the
  // second brings the total to 1300, and the third tier then shows its progress as 60/150.
  Record().kill_man = 60;  // past the first two tiers of 10 and 50
  Tap("MainMenu/Awards");
  const int gold = GameDataSave::Gold;
  EXPECT_EQ(RowText(0, "Amount"), "300");
  TapClaim(0);
  EXPECT_EQ(GameDataSave::Gold, gold + 300);
  // Counts the tiers already paid for type 0, which is what keeps a tier from paying twice.
  EXPECT_EQ(Record().curRewardNum[0], 1);
  EXPECT_TRUE(RowShows(0, "Claim"));
  EXPECT_EQ(RowText(0, "Amount"), "1000");

  TapClaim(0);
  EXPECT_EQ(GameDataSave::Gold, gold + 1300);
  EXPECT_FALSE(RowShows(0, "Claim"));
  EXPECT_TRUE(RowShows(0, "Progress"));
  EXPECT_EQ(RowText(0, "Count"), "60/150");
  // The next tier pays in gems.
  EXPECT_EQ(RowOfType(0).FindInSubtree("Reward")->Require<Sprite>().SpriteName(),
            "UI_Main_diamond");
}

TEST_F(Achievements, OpenedFromPauseItFreezesPlayUntilPauseIsClosedToo) {
  Launch();
  StartPlay();
  PressBack();
  Tap("Pause/Awards");
  EXPECT_TRUE(Shows("Achievement"));
  EXPECT_TRUE(RowShows(27, "Claim"));
  const int gems = GameDataSave::Gem;
  TapClaim(27);
  EXPECT_EQ(GameDataSave::Gem, gems + 5);
  EXPECT_TRUE(RowShows(27, "Complete"));
  PressBack();
  EXPECT_TRUE(Shows("Pause"));
  // The dot on the button beneath has to follow the claim just made, whichever answer that gives.
  EXPECT_EQ(Shows("Pause/Awards/Dot"), AchievementLoader::GetCanReward());
  // Closing the list ends only its own freeze; pause still holds time at 0 until the second Back.
  EXPECT_EQ(Time::Scale(), 0);
  PressBack();
  EXPECT_EQ(Time::Scale(), 1);
}

}  // namespace
}  // namespace dw::test
