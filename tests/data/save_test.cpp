/*
 * Checks that the player's state survives being stored and loaded, and that damaged or
 * contradictory saves are mended at launch. Tests change the live state or write raw text under
 * the store's keys, launch again and look at the same live objects. SaveForGood has to come before
 * a new launch, or the launch loads the older values; raw text has to be written after it, or it
 * is overwritten. AllValues collects pointers to the state, on which both Snapshot and
 * ChangeEveryValue work.
 */
#include <climits>
#include <set>

#include "data/data_fixture.h"
#include "engine/io/files.h"
#include "engine/io/preferences.h"
#include "game/data/achievements.h"
#include "game/data/clothes.h"
#include "game/data/daily_quests.h"
#include "game/data/horses.h"
#include "game/data/limited_offers.h"
#include "game/data/loadout.h"
#include "game/data/loot.h"
#include "game/data/missions.h"
#include "game/data/weapons.h"

namespace dw::test {
namespace {

using Save = GameDataSave;
using SaveTest = DataTest;

// These three return references into the live state: a test changes the state through them, and
// they show the new values after a launch.
MyPlayerRealtimeData& Loadout() { return MyPlayerLoader::GetMyPlayerRealtimeData(); }
DailyMissionRealtimeData& Today() { return DailyMissionLoader::GetDailyMissionRealtimeData(); }
AchievementRealtimeData& Ever() { return AchievementLoader::GetAchievementRealtimeData(); }

// Every value of the player's state in memory.
std::vector<Field> AllValues() {
  Fields fields;
  // Each scalar holds a pointer of its own type, so the visit is needed to hand a typed reference
  // to the collector.
  for (const Save::Scalar& scalar : Save::Scalars()) {
    std::visit([&](auto* value) { fields(scalar.key, *value); }, scalar.value);
  }
  const auto describeAll = [&](auto& records) {
    for (auto& record : records) record.Describe(fields);
  };
  describeAll(GunLoader::GetGunRealtimeData());
  describeAll(KnifeLoader::GetKnifeRealtimeData());
  describeAll(ClothesLoader::GetClothesRealtimeData());
  describeAll(HorseLoader::GetHorseRealtimeData());
  describeAll(LimitedOfferLoader::GetLimitedOfferRealtimeData());
  describeAll(CollectableLoader::GetCollectableRealtimeData());
  // The records of missions are reached through their kind IDs, not as one list like those above.
  for (int ID : MissionMainLoader::GetMissionKindIDs()) {
    MissionMainLoader::GetMissionMainRealData(ID).Describe(fields);
  }
  for (int ID : MissionBranchLoader::GetMissionBranchKindIDs()) {
    MissionBranchLoader::GetMissionBranchRealData(ID).Describe(fields);
  }
  BoxLoader::GetBoxRealtimeData().Describe(fields);
  Loadout().Describe(fields);
  Today().Describe(fields);
  Ever().Describe(fields);
  // The fields are copied out, but they hold addresses of the live state, so they stay valid after
  // the collector is gone.
  return {fields.All().begin(), fields.All().end()};
}

// Writes each value as a line in a fixed order. Many records share field names such as ID, so two
// snapshots can be compared only as wholes, line against line.
std::string Snapshot() {
  std::string text;
  for (const Field& field : AllValues()) {
    text += fmt::format("{} = {}\n", field.name, field.type->write(field.address).Dump());
  }
  return text;
}

void ChangeEveryValue() {
  // Ids have to stay ids of their tables, and the quests have to stay today's. Only one mission
  // runs, and a replay waits for none to be running, or the launch mends the save: those flags
  // come back in tests of their own.
  const std::set<std::string_view> kept = {"ID", "curDay", "FirstInstallGame_Name",
                                           "ReceiveCurMissionBranch_Name",
                                           "ShouldReplayMission_Name"};
  // Values that the tables do have. Any other number would be replaced at the launch, and the
  // comparison would fail for that reason alone.
  const std::map<std::string_view, int> ids = {{"MissionMainID_Name", 5},
                                               {"MissionTypeCurrentIndex_Name", 1},
                                               {"MissionBranchID_Name", 6},
                                               {"ReplayMissionID_Name", 2},
                                               {"CurrentSceneID_Name", 4},
                                               {"gun_kind_ID", 121},
                                               {"pistol_ID", 11},
                                               {"long_gun_ID", 121},
                                               {"knife_ID", 3},
                                               {"head_ID", 2},
                                               {"body_ID", 13},
                                               {"pant_ID", 22},
                                               {"horse_ID", 4},
                                               {"boxDropIDWooden", 1},
                                               {"boxDropIDBronze", 2},
                                               {"boxDropIDSilver", 3},
                                               {"boxDropIDGold", 4}};
  // Counts up with each field, so that two fields swapped in the store show up as a difference.
  int unique = 1000;
  for (const Field& field : AllValues()) {
    if (kept.contains(field.name)) continue;
    const Json before = field.type->write(field.address);
    ++unique;
    if (auto* number = field.As<int>())
      *number = ids.contains(field.name) ? ids.at(field.name) : unique;
    // Above 2 to the power of 53 a double no longer holds each integer, so this value comes back
    // right only if it is never turned into one.
    if (auto* time = field.As<int64_t>()) *time = (int64_t{1} << 60) + unique;
    if (auto* flag = field.As<bool>()) *flag = !*flag;
    // Fractions without a short decimal form, tiny and negative ones among them, show whether
    // floats are written with enough digits.
    if (auto* vector = field.As<Vec3>()) *vector = Vec3(0.1f, -1e-7f, 3) * (unique / 7.f);
    // Goods fit the boxDropID values 1 to 4 above; a reward with an unknown ID would be dropped at
    // the launch.
    if (auto* type = field.As<BoxDropType>()) *type = BoxDropType::Goods;
    if (auto* flags = field.As<std::vector<bool>>()) flags->flip();
    if (auto* list = field.As<std::vector<int>>()) {
      // Item i moves on by i + 1, so the first item always changes. The remainder keeps the
      // numbers within 0 to 25, the IDs of the daily quests.
      for (size_t i = 0; i < list->size(); ++i) (*list)[i] = ((*list)[i] + i + 1) % 26;
    }
    // Catches fields left as they were, such as an empty list or a type that no branch above
    // handles. Their loss in the store would otherwise go unnoticed.
    ASSERT_FALSE(field.type->write(field.address) == before) << field.name;
  }
}

TEST_F(SaveTest, EveryValueAndRecordComesBackInANewProcess) {
  const auto store = Folder() / "save.db";
  const auto expected = Folder() / "expected.txt";
  // The flags flipped here include the finished tutorial, which keeps the next launch from wiping
  // the store. The snapshot goes through a file because the parent cannot see the child's memory.
  const auto playAndCrash = [&] {
    preferences::Open(store);
    Launch();
    ChangeEveryValue();
    Save::SaveSpecialMissionData(R"({"shots":3})");
    Save::SaveDatas();
    WriteFile(expected, Snapshot());
    // Leaves without destructors or exit handlers, so nothing is flushed on the way out. A failed
    // assertion becomes exit code 1, which the parent sees.
    std::_Exit(HasFailure());
  };
  // That runs in a child. This process has loaded nothing so far.
  ASSERT_EXIT(playAndCrash(), testing::ExitedWithCode(0), "");
  // Statics still unloaded here prove that the values compared below come from the store and not
  // from memory.
  ASSERT_FALSE(Save::IsDataLoaded);

  preferences::Open(store);
  Launch();
  EXPECT_EQ(Snapshot(), ReadFile(expected));
  EXPECT_EQ(Save::ReadSpecialMissionData(), R"({"shots":3})");
}

// Keys, field order and number forms are spelled out as literals because existing saves depend on
// them: renaming a field or key would lose what players have stored.
TEST_F(SaveTest, TheStoredFormIsFixed) {
  SetCells("guns", 0, {{"bullet_num", "6"}});
  SetCells("guns", 121, {{"bullet_num", "5"}});
  Launch();
  Save::CurrentPlayerPosition.y = 2.5f;
  BoxLoader::GetBoxRealtimeData().Of(BoxType::Bronze) = {
      7, {0, 1, 2, 3}, true, {BoxDropType::Goods, 2, 30}};
  SaveForGood();

  // A new scalar needs a new number here, and a key that stays the same from then on.
  EXPECT_EQ(Save::Scalars().size(), 79u);
  EXPECT_EQ(preferences::GetInt("Gold_Name"), 300);
  // The fallback of -1 tells a stored 0 from a key that is absent.
  EXPECT_EQ(preferences::GetInt("FirstInstallGame_Name", -1), 0);
  EXPECT_EQ(preferences::GetInt("ReceiveCurrentMissionMain_Name", -1), 0);
  // A vector is stored as one float per axis, with the axis letter appended to the key.
  EXPECT_EQ(preferences::GetFloat("CurrentPlayerPosition_Namey"), 2.5f);
  // Gun 0, owned from the start, has 2 bullets loaded although its table row says 6; gun 121 takes
  // the 5 of its row. The chest record lists the times and indices of the chests first and their
  // later rewards in another place, so it is checked in two pieces. The drop type Goods is stored
  // as the number 4.
  const std::pair<std::string_view, std::string> records[] = {
      {"GunRealTimeData_Name0", R"({"ID":0,"own":true,"currentLevel":0,"bulletsNum":2})"},
      {"GunRealTimeData_Name121", R"({"ID":121,"own":false,"currentLevel":0,"bulletsNum":5})"},
      {"HorseRealTimeData_Name5", R"({"ID":5,"own":false})"},
      {"CollectableRealTimeData_Name49", R"({"ID":49,"destroy":false})"},
      {"MissionBranchRealTimeData_Name3",
       R"({"ID":3,"hasFinished":false,"hasFinishedSpecial1":false,"hasFinishedSpecial2":false})"},
      {"BoxRealtimeData_Name",
       R"("BronzeRefreshTime":7,"BronzeVeryRareIndex":0,"BronzeRareIndex":1,)"
       R"("BronzeUncommonIndex":2,"BronzeCommonIndex":3,"SilverRefreshTime":-1,)"},
      {"BoxRealtimeData_Name", R"("HasLaterRewardBronze":true,"boxDropTypeBronze":4,)"
                               R"("boxDropIDBronze":2,"boxDropNumBronze":30,)"},
  };
  for (const auto& [key, text] : records) {
    EXPECT_THAT(preferences::GetString(key), testing::HasSubstr(text));
  }
}

TEST_F(SaveTest, TheStoreIsWipedUntilTheTutorialIsFinished) {
  preferences::SetInt("Gold_Name", 9000);
  preferences::SetString("SomebodyElse", "theirs");
  // Before a load, memory holds only defaults, and writing them would destroy the stored progress.
  Save::SaveDatas();
  EXPECT_FALSE(preferences::Has("Gem_Name")) << "a save point before the load writes nothing";
  LoadSave();
  EXPECT_EQ(Save::Gold, 300);
  // The wipe empties the whole store, foreign keys included, not just the keys of the game.
  EXPECT_FALSE(preferences::Has("SomebodyElse"));

  // A stored flag is more than a test for nonzero: 2 counts as on, but -1 as off. The sound flag
  // has no key here and keeps its default.
  preferences::SetInt("HasPlayedTutorial_Name", 2);
  preferences::SetInt("IsMusicOn_Name", -1);
  preferences::SetInt("Gold_Name", 9000);
  LoadSave();
  EXPECT_EQ(Save::Gold, 9000);
  EXPECT_FALSE(Save::IsMusicOn);
  EXPECT_TRUE(Save::IsSFXOn);
}

TEST_F(SaveTest, OnlyTheFirstLaunchSeedsSupplies) {
  // Rows are matched by bullet_type, not by position: row 0 with type 2 fills the rifle and row 2
  // with type 0 the pistol.
  SetCells("bullets", 0, {{"bullet_type", "2"}, {"origin_own", "11"}, {"origin_max", "12"}});
  SetCells("bullets", 2, {{"bullet_type", "0"}, {"origin_own", "21"}, {"origin_max", "22"}});
  SetCells("bloods", 1, {{"origin_own", "3"}, {"origin_max", "4"}});
  Launch();
  EXPECT_THAT((std::array{Save::RilfeBullet, Save::RilfeBulletMax, Save::PistolBullet,
                          Save::PistolBulletMax, Save::MaxBloodCurNum, Save::MaxBloodMaxNum}),
              testing::ElementsAre(11, 12, 21, 22, 3, 4));
  // Supplies used up must stay at 0; seeding them again would refill them at each start.
  Save::PistolBullet = Save::MaxBloodCurNum = 0;
  SaveForGood();
  Launch();
  EXPECT_EQ(Save::PistolBullet, 0);
  EXPECT_EQ(Save::MaxBloodCurNum, 0);
}

TEST_F(SaveTest, ABadTableEndsTheLaunchAndNothingIsWritten) {
  Launch();
  SaveForGood();
  const std::string achievements = R"({"kill_man":500})";
  // Put into the store behind the game's back, so memory does not know the 500 kills. If the save
  // point after the failed launch wrote anything, this text would be gone.
  preferences::SetString("AchievementData_Name", achievements);
  SetCells("animal", 3, {{"max_blood", "plenty"}});
  EXPECT_THROW(Launch(), FatalError);
  Save::SaveDatas();
  EXPECT_EQ(preferences::GetString("AchievementData_Name"), achievements);
}

TEST_F(SaveTest, AnUnreadableRecordIsReplacedAlone) {
  Launch();
  KnifeLoader::GetKnifeRealtimeData(5).own = true;
  // The first texts are empty, cut off, or valid JSON without being an object. The last one is an
  // object whose fields are partly right and partly of the wrong type.
  for (const char* text : {"", "null", "{\"own\":tr", "[1]", R"({"own":true,"ID":"x","curDay":"x",
      "kill_man":9,"kill_zombie":1.5,"WoodenRefreshTime":5,"GoldRareIndex":[],"max_blood":{}})"}) {
    SCOPED_TRACE(text);
    // Repairs the records of the turn before. It has to come ahead of the bad text, which it would
    // overwrite.
    SaveForGood();
    for (const char* key :
         {"GunRealTimeData_Name11", "HorseRealTimeData_Name0", "LimitedOfferRealTimeData_Name0",
          "BoxRealtimeData_Name", "AchievementData_Name", "DailyMissionData_Name",
          "MyPlayerRealTimeData_Name"}) {
      preferences::SetString(key, text);
    }
    Launch();
    const GunRealtimeData& gun = GunLoader::GetGunRealtimeData(11);
    // One misfit rejects the whole record: the last text has a proper own flag, but its ID is a
    // string, so the flag is not taken over. In the same way kill_man 9 is lost through
    // kill_zombie 1.5.
    EXPECT_FALSE(gun.own);
    EXPECT_EQ(gun.bulletsNum, GunLoader::GetGunOriData(11).bullet_num);
    EXPECT_EQ(LimitedOfferLoader::GetLimitedOfferRealtimeData(0).StartTime, -1);
    EXPECT_EQ(BoxLoader::GetBoxRealtimeData().Of(BoxType::Wooden).RefreshTime, -1);
    EXPECT_EQ(Ever().kill_man, 0);
    EXPECT_EQ(Today().curMissionID.size(), 3u);
    EXPECT_EQ(Loadout().current_blood, MyPlayerLoader::GetMyPlayerOriData().blood);
    // The horse in use is owned again even when its own record was unreadable.
    EXPECT_TRUE(HorseLoader::GetHorseRealtimeData(Loadout().horse_ID).own);
    // The record of this knife was not touched, and its neighbours' damage does not spread to it.
    EXPECT_TRUE(KnifeLoader::GetKnifeRealtimeData(5).own);
  }
}

TEST_F(SaveTest, IdsThatNoTableHasFallBackToTheStartingOnes) {
  Launch();
  // A copy, not a reference, since the launch below changes the original.
  const MyPlayerRealtimeData starting = Loadout();
  Loadout().gun_kind_ID = Loadout().long_gun_ID = 122;  // a level, not a kind
  Loadout().head_ID = -1;
  Loadout().horse_ID = 6;
  // The knife table does have this ID, so it has to survive while the bad IDs around it are
  // replaced.
  Loadout().knife_ID = 4;
  Save::MissionMainID = Save::ReplayMissionID = Save::CurrentSceneID = 99;
  Save::ReceivedCurMissionMain = Save::ShouldReplayMission = Save::PlayerHasBurn = true;
  Save::MissionTypeCurrentIndex = 2;
  Today().curMissionID[1] = 99;
  // The list is shorter than the number of types and holds a negative tier. Unmended, it would be
  // used as an index by GetCanReward.
  Ever().curRewardNum = {2, -5};
  BoxRealtimeData::Chest& chest = BoxLoader::GetBoxRealtimeData().Of(BoxType::Gold);
  chest.HasLaterReward = true;
  chest.laterReward = {BoxDropType::Goods, 99, 1};
  SaveForGood();
  Launch();

  EXPECT_EQ(Loadout().gun_kind_ID, starting.gun_kind_ID);
  EXPECT_EQ(Loadout().long_gun_ID, starting.long_gun_ID);
  EXPECT_EQ(Loadout().head_ID, starting.head_ID);
  EXPECT_EQ(Loadout().horse_ID, starting.horse_ID);
  EXPECT_EQ(Loadout().knife_ID, 4);
  EXPECT_EQ(Save::MissionMainID, 0);
  EXPECT_EQ(Save::MissionTypeCurrentIndex, 0);
  EXPECT_EQ(Save::CurrentSceneID, Save::kNoScene);
  // The flags go together with the ID they belong to: without a known mission nothing can be
  // running or replayed.
  EXPECT_FALSE(Save::ReceivedCurMissionMain || Save::ShouldReplayMission || Save::PlayerHasBurn);
  EXPECT_THAT(Today().curMissionID, testing::Not(testing::Contains(99)));
  EXPECT_EQ(Ever().curRewardNum[0], 2);
  EXPECT_NO_THROW(AchievementLoader::GetCanReward());
  // A reward that no table describes cannot be handed out, so the chest forgets it.
  EXPECT_FALSE(chest.HasLaterReward);

  Save::ReceivedCurMissionBranch = true;
  // This time the mission itself is valid and only its step lies past the end, so it starts over
  // at step 0 and goes on running.
  Save::MissionTypeCurrentIndex = 99;
  SaveForGood();
  Launch();
  EXPECT_TRUE(Save::ReceivedCurMissionBranch);
  EXPECT_EQ(Save::MissionTypeCurrentIndex, 0);
}

// As a save changed by hand may have it: two missions running, and a replay asked for meanwhile.
TEST_F(SaveTest, ASaveThatContradictsItselfIsMendedIntoOneMissionRunning) {
  // Step 3 is valid for main mission 10 alone, so it survives only if the side mission is dropped
  // before the step is checked.
  constexpr int kStepOfTheMainOnly = 3;  // the side mission has two
  Launch();
  Save::MissionMainID = 10;
  Save::MissionBranchID = 0;
  Save::ReceivedCurMissionMain = Save::ReceivedCurMissionBranch = true;
  Save::MissionTypeCurrentIndex = kStepOfTheMainOnly;
  Save::ShouldReplayMission = true;
  Save::ReplayMissionID = 4;
  SaveForGood();
  {
    const LogCapture log;
    Launch();
    EXPECT_TRUE(Save::ReceivedCurMissionMain);
    EXPECT_FALSE(Save::ReceivedCurMissionBranch);
    EXPECT_EQ(Save::MissionMainID, 10);
    EXPECT_EQ(Save::MissionTypeCurrentIndex, kStepOfTheMainOnly);
    EXPECT_FALSE(Save::ShouldReplayMission);
    EXPECT_TRUE(log.Has("at once: the side one is dropped"));
    EXPECT_TRUE(log.Has("while another runs: the replay is dropped"));
  }

  // A save that agrees with itself is left as it is, and says nothing.
  Save::ReceivedCurMissionMain = false;
  Save::ShouldReplayMission = true;
  SaveForGood();
  const LogCapture log;
  Launch();
  EXPECT_TRUE(Save::ShouldReplayMission);
  EXPECT_EQ(Save::ReplayMissionID, 4);
  EXPECT_FALSE(log.Has("The save"));
}

TEST_F(SaveTest, AGainIsWrittenAtOnceAndASpendingIsCountedInFull) {
  Launch();
  EXPECT_CALL(hud, CheckButtonMissionScale()).Times(3);
  Save::AddGold(50);
  // Only 350 of the 500 are there: the balance stops at 0, yet the counters take the full price.
  // The store still shows 350, because a spending waits for the next save point.
  Save::AddGold(-500);
  EXPECT_EQ(Save::Gold, 0);
  EXPECT_EQ(preferences::GetInt("Gold_Name"), 350);
  EXPECT_THAT((std::array{Ever().earn_gold, Ever().spend_gold, Today().hasSpendGold}),
              testing::ElementsAre(50, 500, 500));

  // Both directions stop at the limits of int instead of wrapping around. INT_MIN is the hard
  // case, as its positive counterpart does not fit an int; the counters end at INT_MAX.
  for (int i = 0; i < 2; ++i) Save::AddGem(INT_MAX);
  EXPECT_EQ(preferences::GetInt("Gem_Name"), INT_MAX);
  for (int i = 0; i < 2; ++i) Save::AddGem(INT_MIN);
  EXPECT_EQ(Save::Gem, 0);
  EXPECT_THAT((std::array{Ever().earn_gem, Ever().spend_gem, Today().hasSpendGem}),
              testing::Each(INT_MAX));
}

TEST_F(SaveTest, ASpendingThatReachesAVipLevelRefreshesThePlayersBonusesThen) {
  Launch();
  // Set directly, so that the balance covers the steps without counting as earned or spent.
  Save::Gold = Save::Gem = 1000;
  struct Step {
    bool gems;
    int amount;
    int refreshes;
  };
  // 250 points make the first level and 500 the second; 200 gold make a point.
  for (const auto [gems, amount, refreshes] :
       {Step{true, -249, 0}, Step{true, -1, 1}, Step{false, -199, 0}, Step{true, 500, 0},
        Step{true, -249, 0}, Step{false, -1, 1}}) {
    EXPECT_CALL(outfit, UpdatePlayerProperty()).Times(refreshes);
    gems ? Save::AddGem(amount) : Save::AddGold(amount);
    // Settles the count after each step; otherwise a refresh in the wrong step could pass for one
    // expected in another.
    testing::Mock::VerifyAndClearExpectations(&outfit);
  }
}

}  // namespace
}  // namespace dw::test
