/*
 * Checks the seven-day bonus calendar and the free gold gift. The table test sets two save fields,
 * the number of claims and the day of the last one, and asks for each cell's state without
 * launching the game. The window tests launch it, prepare the save, tap the cells and compare
 * gold, gems, stored preferences and time scale. Days are counted by the server's clock, so a test
 * reaches another day either by moving that clock or by shifting the stored day.
 */
#include "game/menus/seven_day/seven_day.h"

#include "engine/base/clock.h"
#include "engine/io/preferences.h"
#include "game/core/mathf_vec.h"
#include "game/data/save/game_data_save.h"
#include "game/data/weapons.h"
#include "game/overlay/ui_manage.h"
#include "menus/menu_test.h"

namespace dw::test {
namespace {

using enum UI_SevenDaily_Item::DailyBonusState;
using State = UI_SevenDaily_Item::DailyBonusState;

constexpr int kSecondsADay = 86'400;

// A cell each: "-" waits and "c" can be claimed on the first pass, "x" was claimed on it; "=", "C"
// and "X" are the same on the later passes.
struct Calendar {
  const char* what;
  int lastClaimDay;  // 0: made without server time; negative: never
  int claims;
  int today;
  bool hasServerTime;
  // Must hold seven marks, one for each cell that the test indexes from 0 to 6.
  std::string_view cells;
};

// In the order of the states.
State StateOfMark(char mark) {
  // The position of a mark is the value of its state: '-' gives 0, 'x' gives 2 and 'X' gives 5. A
  // change in the order of the enumerators needs the same change here.
  constexpr std::string_view kMarks = "-cx=CX";
  return static_cast<State>(kMarks.find(mark));
}

// clang-format off
const Calendar kCalendars[] = {
    {"never claimed",                                      -1,  0, 100, true,  "c------"},
    {"the first claim needs no server time",               -1,  0,   0, false, "c------"},
    {"claimed today",                                      100, 1, 100, true,  "x------"},
    {"a day later",                                        100, 1, 101, true,  "xc-----"},
    {"missed days do not matter",                          100, 3, 140, true,  "xxxc---"},
    {"the seventh claim's day still shows the first pass", 107, 7, 107, true,  "xxxxxxx"},
    {"the eighth day begins the second pass",              107, 7, 108, true,  "C======"},
    {"after the eighth claim",                             108, 8, 108, true,  "X======"},
    {"offline, nothing after the first claim",             100, 2,   0, false, "xx-----"},
    {"a claim made offline waits for server time",           0, 1,   0, false, "x------"},
    {"and is then followed by the next day",                 0, 1,  55, true,  "xc-----"},
};
// clang-format on

TEST(SevenDayCalendar, EachCellFollowsTheClaimsAndTheServerDay) {
  for (const Calendar& calendar : kCalendars) {
    SCOPED_TRACE(calendar.what);
    // StateOf takes only the cell and the day; the claims reach it through these static fields, so
    // both are set anew for each calendar.
    GameDataSave::DailuBonusRewardDay = calendar.lastClaimDay;
    GameDataSave::DailuBonusHasRewardDays = calendar.claims;
    // With 3 claims, the last on day 100, and today 140, cells 0 to 2 are claimed, cell 3 can be
    // claimed and the rest wait. With 8 claims on day 108 the first seven belong to the finished
    // pass, so only cell 0 is claimed on the second.
    for (int cell = 0; cell < 7; ++cell) {
      EXPECT_EQ(UI_SevenDaily_Item::StateOf(cell, calendar.today, calendar.hasServerTime),
                StateOfMark(calendar.cells[cell]))
          << "cell " << cell;
    }
  }
}

class SevenDay : public MenuTest {
 protected:
  // Days in the node names run from 1 to 7, while StateOf counts its cells from 0.
  static bool CanClaim(int day) { return Shows(fmt::format("SevenDaily/Day{}/Claim", day)); }

  // Together with CanClaim this proves that a certain day is the only one on offer.
  static int Claimable() {
    int count = 0;
    for (int day = 1; day <= 7; ++day) count += CanClaim(day) ? 1 : 0;
    return count;
  }
};

TEST_F(SevenDay, DayOnePaysOnceAndTheNextServerDayOffersOnlyDayTwo) {
  Launch();
  GameDataSave::DailuBonusRewardDay = -1;
  GameDataSave::DailuBonusHasRewardDays = 0;
  // Keeps the rate dialog from following the calendar, where it would cover the button for the
  // next opening.
  GameDataSave::ShowedRate = true;
  const int gold = GameDataSave::Gold;
  Tap("MainMenu/Bonus");
  EXPECT_EQ(Time::Scale(), 0);
  ASSERT_TRUE(CanClaim(1));
  Tap("SevenDaily/Day1/Claim");
  EXPECT_EQ(GameDataSave::Gold, gold + 500);
  EXPECT_EQ(GameDataSave::DailuBonusHasRewardDays, 1);
  EXPECT_EQ(GameDataSave::DailuBonusRewardDay, MathfVec::GetServeDayTime());
  // Stored with the gold it paid, so that a crash cannot offer the day again.
  EXPECT_EQ(preferences::GetInt("Gold_Name"), gold + 500);
  EXPECT_EQ(preferences::GetInt("DailuBonusHasRewardDays_Name"), 1);
  EXPECT_EQ(preferences::GetInt("DailuBonusRewardDay_Name"), MathfVec::GetServeDayTime());
  EXPECT_TRUE(Shows("SevenDaily/Day1/Rewarded"));
  EXPECT_EQ(Claimable(), 0);
  PressBack();
  EXPECT_EQ(Time::Scale(), 1);

  Tap("MainMenu/Bonus");
  EXPECT_EQ(Claimable(), 0);
  PressBack();
  app->GetHost().AdvanceServerTime(kSecondsADay);
  Tap("MainMenu/Bonus");  // which fetches the server time again
  PressBack();
  // The second opening is the one that is checked, since the new server day may arrive only after
  // the first has been drawn.
  Tap("MainMenu/Bonus");
  EXPECT_TRUE(CanClaim(2));
  EXPECT_EQ(Claimable(), 1);
  EXPECT_EQ(GameDataSave::Gold, gold + 500);
}

TEST_F(SevenDay, AGunAlreadyOwnedIsTradedForItsGemPriceOrLeftForLater) {
  Launch();
  constexpr int kDaySevenGun = 66;  // priced in gems only
  GunLoader::GetGunRealtimeData(kDaySevenGun).own = true;
  // Six claims, the last of them yesterday, make day seven the one to claim today.
  GameDataSave::DailuBonusHasRewardDays = 6;
  GameDataSave::DailuBonusRewardDay = MathfVec::GetServeDayTime() - 1;
  const int gems = GameDataSave::Gem;
  Tap("MainMenu/Bonus");
  Tap("SevenDaily/Day7/Claim");
  ASSERT_TRUE(Shows("SevenDaily/Trade/Take"));
  EXPECT_EQ(Find("SevenDaily/Trade/Price/Amount")->Require<Label>().Text(), "150");
  PressBack();  // closes the panel only
  EXPECT_FALSE(Shows("SevenDaily/Trade/Take"));
  // Leaving the trade does not use up the claim: the day is still on offer and the count stays at
  // 6.
  EXPECT_TRUE(CanClaim(7));
  EXPECT_EQ(GameDataSave::DailuBonusHasRewardDays, 6);

  Tap("SevenDaily/Day7/Claim");
  Tap("SevenDaily/Trade/Take");
  EXPECT_EQ(GameDataSave::Gem, gems + 150);
  EXPECT_EQ(GameDataSave::DailuBonusHasRewardDays, 7);
  EXPECT_FALSE(CanClaim(7));
  EXPECT_FALSE(Shows("SevenDaily/Trade/Take"));
}

TEST_F(SevenDay, DuringItsTutorialTheBackKeyDoesNothing) {
  Launch();
  GameDataSave::DailuBonusRewardDay = -1;
  GameDataSave::DailuBonusHasRewardDays = 0;
  GameDataSave::HasPlayedSevenDailyTutorial = false;
  UI_Manage::Send(UI_Manage_Message::UMM_SevenDaily_Show);
  StepSeconds(0.5);
  PressBack();
  EXPECT_TRUE(Shows("SevenDaily"));
  // The claim is what ends the tutorial, and from then on the back key closes the window again.
  Tap("SevenDaily/Day1/Claim");
  EXPECT_TRUE(GameDataSave::HasPlayedSevenDailyTutorial);
  PressBack();
  EXPECT_FALSE(Shows("SevenDaily/Day1"));
  // The rate dialog follows, once.
  EXPECT_TRUE(Shows("Rate"));
}

class FreeReward : public MenuTest {};

TEST_F(FreeReward, OnTheWeakestPhonesItGivesAThousandTwiceADay) {
  // The low tier is the condition for the offer; the last test leaves it out and expects none.
  Launch(Save::PastTutorial, TierSetting::low);
  GameDataSave::FreeRewardTimes = 0;
  EXPECT_TRUE(UI_FreeReward::ShouldOffer());
  const int gold = GameDataSave::Gold;
  for (int gift = 1; gift <= 2; ++gift) {
    UI_Manage::Send(UI_Manage_Message::UMM_FreeReward_Show);
    StepSeconds(0.5);
    EXPECT_EQ(Time::Scale(), 0);
    PressBack();  // swallowed
    ASSERT_TRUE(Shows("FreeReward/Take"));
    Tap("FreeReward/Take");
    EXPECT_FALSE(Shows("FreeReward"));
    // The sum before the loop is the base, so the second round expects two gifts on top of it.
    EXPECT_EQ(GameDataSave::Gold, gold + gift * UI_FreeReward::kGift);
    EXPECT_EQ(Time::Scale(), 1);
  }
  EXPECT_EQ(GameDataSave::LastFreeRewardDay, MathfVec::GetServeDayTime());
  EXPECT_FALSE(UI_FreeReward::ShouldOffer());
  // Moving the stored day back by one has the same effect as a new server day, and the offer
  // returns although both gifts were taken.
  GameDataSave::LastFreeRewardDay -= 1;
  EXPECT_TRUE(UI_FreeReward::ShouldOffer());
}

TEST_F(FreeReward, OtherPhonesAreNeverOfferedIt) {
  Launch();
  GameDataSave::FreeRewardTimes = 0;
  EXPECT_FALSE(UI_FreeReward::ShouldOffer());
}

}  // namespace
}  // namespace dw::test
