// The main story, one mission to a launch, played by input alone from the save of a player who has
// reached it: accepted at the giver's marker, each step played as its kind asks, and paid.
#include <fmt/format.h>

#include "game/data/save/game_data_save.h"
#include "game/menus/credits.h"
#include "game/missions/mission_ctrl.h"
#include "play/bot/bot.h"
#include "play/bot/missions.h"
#include "play/bot/saves.h"
#include "play/bot/shopping.h"

namespace dw::test {
namespace {

using enum MissionType;

constexpr double kSettlingSeconds = 1;

// Pistols from the shop, for the pistol rounds he carries.
constexpr int kSidewinder = 44;   // 7,500 gold
constexpr int kLongMarshal = 55;  // 12,000 gold
constexpr int kMuleKick = 99;     // 38,000 gold

struct MainMission {
  int id;
  GameScenes giverScene;
  // Ammunition and vials that he would have bought with the pay of the missions before, and the
  // gold left of it, with a gun to buy from that.
  int pistolRounds;
  int smallVials = 0;
  int bigVials = 0;
  int gold = 0;
  int gun = -1;
  // The preacher's hat, coat and boots: a quarter off every wound, and more harm to beasts.
  bool preachersClothes = false;
};

void PrintTo(const MainMission& mission, std::ostream* out) { *out << "main " << mission.id; }

// From main 8 on the enemies come in crowds and ogres. With the side missions open by then, the
// story has paid 26,900 gold before main 8, 44,900 before main 10, 78,900 before main 12 and
// 104,900 before main 14: he spends some of it on a better pistol, and on clothes against the
// cave's beasts.
constexpr MainMission kMissions[] = {
    {0, GameScenes::NoviceVillage, 48},
    {1, GameScenes::Bar, 60},
    {2, GameScenes::Bar, 240},
    {3, GameScenes::NoviceVillage, 240},
    {4, GameScenes::NoviceVillage, 240},
    {5, GameScenes::Canyon, 300},
    {6, GameScenes::Canyon, 300},
    {7, GameScenes::Canyon, 300},
    {8, GameScenes::Forest, 300, 5, 3, 8000, kSidewinder},
    {9, GameScenes::Bar, 300, 5, 3, 8000, kSidewinder},
    {10, GameScenes::NoviceVillage, 300, 5, 3, 13000, kLongMarshal},
    {11, GameScenes::Bar, 300, 5, 3, 13000, kLongMarshal},
    {12, GameScenes::Bar, 300, 5, 3, 13000, kLongMarshal},
    {13, GameScenes::NoviceVillage, 300, 5, 3, 13000, kLongMarshal},
    {14, GameScenes::Mine, 300, 5, 3, 57000, kMuleKick, true},
    {15, GameScenes::NoviceVillage, 300, 5, 3, 13000, kLongMarshal},
    {16, GameScenes::Canyon, 300, 5, 3, 13000, kLongMarshal},
};

MissionType Step() { return MissionCtrl::GetCurMissionType(); }
int StepIndex() { return GameDataSave::MissionTypeCurrentIndex; }

Options StoryIn(const MainMission& mission) {
  std::map<std::string, int> gear{{"FirstInstallGame_Name", 0},
                                  {"PistolBullet_Name", mission.pistolRounds},
                                  {"PistolBulletMax_Name", mission.pistolRounds}};
  if (mission.smallVials > 0) gear.emplace("MinBloodCurNum_Name", mission.smallVials);
  if (mission.bigVials > 0) gear.emplace("MaxBloodCurNum_Name", mission.bigVials);
  if (mission.gold > 0) gear.emplace("Gold_Name", mission.gold);
  PrepareStoryAt(mission.id, gear);
  return {.play = mission.giverScene};
}

class CampaignMain : public testing::TestWithParam<MainMission> {
 protected:
  CampaignMain() : bot(StoryIn(GetParam())) {
    bot.WaitForPlay();
    if (GetParam().gun >= 0) BuyAndEquipGun(bot, GetParam().gun);
    if (GetParam().preachersClothes) BuyAndWear(bot, {5, 13, 21});
  }

  void Accept() { Accept(GetParam().id); }
  void Accept(int id) { player.Accept(MissionUnlockType::Main, id); }
  void PlayStep() { player.PlayStep(); }
  void PlayToTheEnd() { player.PlayToTheEnd(); }
  void Travel(GameScenes scene) { player.Travel(scene); }

  Bot bot;
  MissionPlayer player{bot};
};

TEST_P(CampaignMain, TheBotWinsTheMissionAndIsPaid) {
  const int id = GetParam().id;
  ASSERT_NO_FATAL_FAILURE(Accept());
  const int gold = GameDataSave::Gold;
  ASSERT_NO_FATAL_FAILURE(PlayToTheEnd());
  // The end of the story pays without a page, and rolls the credits; there no table has moved
  // the purse. Elsewhere the page says what the mission paid.
  if (id == 11) {
    bot.Wait(1);
    EXPECT_GT(GameDataSave::Gold, gold);
  } else {
    EXPECT_GE(player.CollectThePay(),
              MissionCtrl::MissionRow(MissionUnlockType::Main, id).reward_num1);
  }
  EXPECT_TRUE(MissionMainLoader::GetMissionMainRealData(id).hasFinished);
  EXPECT_FALSE(MissionCtrl::IsInMission());
}

INSTANTIATE_TEST_SUITE_P(Main, CampaignMain, testing::ValuesIn(kMissions),
                         [](const auto& info) { return fmt::format("Main{}", info.param.id); });

}  // namespace
}  // namespace dw::test

namespace dw::test {
namespace {

using GivingUp = CampaignMain;

// The guards shoot him dead, while he fights his way to Quarlo or, Quarlo freed, as he stands among
// them. The retry begins the rescue afresh; dead again, he gives up, and Jebbit offers the mission
// again.
TEST_P(GivingUp, DeadAmongTheGuardsHeRetriesThenGivesUpAndCanTakeItAgain) {
  ASSERT_NO_FATAL_FAILURE(Accept());
  const auto dead = [&] {
    try {
      while (Step() != BringNpcBack) PlayStep();
    } catch (const Fallen&) {
    }
    bot.WaitUntil(
        "the failed page", [] { return Bot::CanTap("Frame/Close"); }, 600);
  };
  dead();
  bot.Tap("RetryContinue/Retry");
  bot.WaitUntil("him to get up", [] { return !Bot::Game().isPlayerDead; });
  EXPECT_TRUE(MissionCtrl::IsInMission());
  EXPECT_LT(StepIndex(), 2);

  dead();
  bot.Tap("Frame/Close");
  bot.WaitUntil("the question", [] { return Bot::CanTap("Content/GiveUp"); });
  bot.Tap("Content/GiveUp");
  bot.WaitUntil("him to get up", [] { return !Bot::Game().isPlayerDead; });
  EXPECT_FALSE(MissionCtrl::IsInMission());
  EXPECT_FALSE(MissionMainLoader::GetMissionMainRealData(7).hasFinished);
  Travel(GameScenes::Canyon);
  ASSERT_NO_FATAL_FAILURE(Accept());
  EXPECT_EQ(Step(), ArriveScene);
}

INSTANTIATE_TEST_SUITE_P(Main, GivingUp, testing::Values(MainMission{7, GameScenes::Canyon, 300}),
                         [](const auto& info) { return fmt::format("Main{}", info.param.id); });

}  // namespace
}  // namespace dw::test

namespace dw::test {
namespace {

using TheEnd = CampaignMain;

// Main 11 ends the story: no page, he walks out of town under the credits, and once they have
// rolled the menu takes him back into the game, where main 12 is offered.
TEST_P(TheEnd, TheLastStandPaysWithoutAPageRollsTheCreditsAndThenMain12IsOffered) {
  ASSERT_NO_FATAL_FAILURE(Accept());
  const int gold = GameDataSave::Gold;
  ASSERT_NO_FATAL_FAILURE(PlayToTheEnd());
  bot.WaitUntil("the credits", [] {
    const UI_Credits* credits = UI_Credits::GetInstance();
    return credits && credits->IsOpen();
  });
  EXPECT_FALSE(Bot::CanTap("OkReplay/OK") || Bot::CanTap("OkAlone/OK"));
  EXPECT_GT(GameDataSave::Gold, gold);
  EXPECT_TRUE(MissionMainLoader::GetMissionMainRealData(11).hasFinished);
  bot.Wait(kSettlingSeconds * 3);  // out of the blackout, with the first names up
  bot.SavePicture("play-main11-credits");

  ASSERT_NO_FATAL_FAILURE(StartFromTheMenu(bot));
  EXPECT_EQ(GameDataSave::MissionMainID, 12);
  Travel(MissionCtrl::MissionRow(MissionUnlockType::Main, 12).missionReceiveScene);
  ASSERT_NO_FATAL_FAILURE(Accept(12));
  EXPECT_EQ(Step(), ArriveScene);
}

INSTANTIATE_TEST_SUITE_P(Main, TheEnd, testing::Values(kMissions[11]),
                         [](const auto& info) { return fmt::format("Main{}", info.param.id); });

}  // namespace
}  // namespace dw::test
