/*
 * Checks how play is counted towards achievements, daily quests and side missions, and when their
 * rewards can be claimed. A test first overwrites table cells and then launches, because the
 * launch is what reads the tables. After that it writes to the live records through references and
 * asks the loaders. Their answers come partly as return values and partly through static members
 * such as curNum or labelProgress, so the order of query and read matters.
 */
#include <set>

#include "data/data_fixture.h"
#include "engine/base/clock.h"
#include "game/data/achievements.h"
#include "game/data/daily_quests.h"
#include "game/data/missions.h"

namespace dw::test {
namespace {

using Progress = DataTest;
using Achievements = AchievementLoader;
using Quests = DailyMissionLoader;
using enum AchievementState;

// Type 0 gets the rows 0 to 2, with targets 10, 50 and 100; any other type t has row t + 2 as its
// first tier, with target 2.
void LayOutAchievements() {
  // Row 29 is type 27, the highest one; the rows from 30 on become further tiers of type 26.
  for (int row = 0; row < Achievements::NUM; ++row) {
    const int target = row < 3 ? std::array{10, 50, 100}[row] : 2;
    SetCells("achievement", row,
             {{"type", std::to_string(row < 30 ? std::max(row - 2, 0) : 26)},
              {"objectarg", std::to_string(target)},
              {"name", fmt::format("tier {}", row)},
              {"reward_gold", std::to_string(row * 100)}});
  }
}

std::tuple<AchievementState, int, int> Query(int type) {
  // The query has to run before the two numbers are read: it leaves them in statics, which the
  // next query overwrites.
  const AchievementState state = Achievements::GetAchievementState(type);
  return {state, Achievements::curNum, Achievements::desNum};
}

TEST_F(Progress, TiersAreClaimedOneByOne) {
  LayOutAchievements();
  Launch();
  EXPECT_FALSE(Achievements::GetCanReward());
  Achievements::GetAchievementRealtimeData().kill_man = 50;
  EXPECT_TRUE(Achievements::GetCanReward());
  // With 50 kills the tiers of 10 and 50 are both reached, since meeting the target exactly is
  // enough, but each needs its own SetReward. SetReward does not check the state: the third call
  // moves the unfinished tier of 100 on to Complete, and the fourth changes nothing more.
  for (const auto& expected : {std::tuple{CanReward, 50, 10},
                               {CanReward, 50, 50},
                               {NotFinish, 50, 100},
                               {Complete, 50, 100}}) {
    EXPECT_EQ(Query(0), expected);
    Achievements::SetReward(0);
  }
  EXPECT_EQ(Achievements::ID, 2);
  EXPECT_EQ(Achievements::rewardGold, 200);
  EXPECT_EQ(Achievements::GetAchievementTitle(0), "tier 2");
  // Types run from 0 to 27, so 28 has no tier. The answer is NotFinish rather than an error.
  EXPECT_EQ(Achievements::GetAchievementState(28), NotFinish);
}

TEST_F(Progress, EachAchievementTypeReadsItsOwnNumber) {
  LayOutAchievements();
  Launch();
  AchievementRealtimeData& record = Achievements::GetAchievementRealtimeData();
  // The counters are 1, 2, 3 and so on, in the order in which they are saved.
  int count = 0;
  const Fields fields = Fields::Of(record);
  for (const Field& field : fields.All()) {
    // The number goes up only for int fields, so fields of other types leave no gap in the
    // sequence. The fields point into the live record, which is changed in place.
    if (int* counter = field.As<int>()) *counter = ++count;
  }
  record.get_canyon_ride_gold = 0;
  MissionBranchLoader::GetMissionBranchRealData(2).hasFinished = true;
  std::vector<int> shown;
  for (int type = 0; type < Achievements::ACHIEVEMENT_TYPE_NUM; ++type) {
    shown.push_back(std::get<1>(Query(type)));
  }
  // The position in this list is the type. Types 8 to 13 show just 0 or 1, and the running numbers
  // go on at type 14 with 9. The values 15 to 17 turn up under no type, as type 21 resumes at 18.
  EXPECT_EQ(shown, (std::vector{1, 2,  3,  4,  5,  6,  7, 8,  1,  1,  1,  1,  0, 1,
                                9, 10, 11, 12, 13, 14, 2, 18, 19, 20, 21, 22, 0, 0}));
  // Neither type is measured against the target 2 from the table: type 13 needs 1 and type 20
  // needs 3.
  EXPECT_EQ(Query(13), std::tuple(CanReward, 1, 1));
  EXPECT_EQ(Query(20), std::tuple(NotFinish, 2, 3));
  Achievements::SetReward(20);
  EXPECT_EQ(Query(20), std::tuple(Complete, 3, 3));
}

TEST_F(Progress, KillsAreCountedByTheVictimsRig) {
  Launch();
  AchievementRealtimeData& ever = Achievements::GetAchievementRealtimeData();
  DailyMissionRealtimeData& today = Quests::GetDailyMissionRealtimeData();
  for (const ModelBonesType rig : EnumValues<ModelBonesType>()) {
    ever.CalculateKillEnemy(rig);
    today.CalculateEnemy(rig);
  }
  // Each rig was killed once, so these numbers say how many rigs fall into each group. A new rig
  // changes one of them.
  EXPECT_THAT((std::array{ever.kill_man, ever.kill_zombie, ever.kill_monster, ever.kill_animal,
                          today.killEnemiesNum, today.killZombiesNum, today.KillMonstersNum}),
              testing::ElementsAre(2, 1, 2, 7, 2, 1, 2));
}

TEST_F(Progress, ADaysQuestsComeFromDifferentGroupsAndLastUntilAnotherDaysLaunch) {
  Launch();
  DailyMissionRealtimeData& today = Quests::GetDailyMissionRealtimeData();
  std::set<int> drawn;
  // The draw is random, so it is repeated often enough for each quest of the table to turn up at
  // least once.
  for (int i = 0; i < 300; ++i) {
    today.GenerateDailyMission();
    std::set<int> groups;
    for (int ID : today.curMissionID) groups.insert(Quests::GetDailyMissionOriData(ID).Type);
    ASSERT_EQ(groups.size(), 3u);
    drawn.insert(today.curMissionID.begin(), today.curMissionID.end());
  }
  EXPECT_EQ(std::ssize(drawn), Quests::NUM);

  today.hasPlayDart = 4;
  today.hasReward[0] = true;
  // The launch reloads the records from the store, so the changes must be saved to be seen after
  // it.
  SaveForGood();
  Time::SkipRealTime(11 * 3600);  // from noon
  Launch();
  EXPECT_EQ(today.hasPlayDart, 4);
  // The first launch was at 23:00 of the same day; this hour reaches midnight, and the next launch
  // starts a new day.
  Time::SkipRealTime(3600);
  Launch();
  EXPECT_EQ(today.hasPlayDart, 0);
  EXPECT_THAT(today.hasReward, testing::ElementsAre(false, false, false));
}

TEST_F(Progress, AFinishedQuestCanBeClaimedOnce) {
  SetCells("daily_quest", 0, {{"daily_mission_type", "open_silver"}, {"objectarg", "2"}});
  SetCells("daily_quest", 1, {{"objectarg", "0"}});
  Launch();
  DailyMissionRealtimeData& today = Quests::GetDailyMissionRealtimeData();
  today.curMissionID = {0};
  today.SetOpenBox(BoxType::Silver);
  today.SetOpenBox(BoxType::Gold);
  // One silver chest of the two is open; the gold one does not count towards this quest.
  EXPECT_FALSE(Quests::CanRewardDailyMission());
  for (int i = 0; i < 2; ++i) today.SetOpenBox(BoxType::Silver);
  EXPECT_TRUE(Quests::CanRewardDailyMission());
  // A target of 0 is met without any play, while an ID that the table lacks is simply not
  // finished.
  EXPECT_TRUE(Quests::IsDailyMissionFinished(1));
  EXPECT_FALSE(Quests::IsDailyMissionFinished(99));
  // These are still the numbers of quest 0, untouched by the two queries above. They are not
  // capped at the target: 3 of 2 gives 1.5.
  EXPECT_EQ(Quests::labelProgress, "3/2");
  EXPECT_EQ(Quests::progress, 1.5f);
  today.hasReward[0] = true;
  EXPECT_FALSE(Quests::CanRewardDailyMission());
}

TEST_F(Progress, SideMissionsUnlockAfterTheMissionThatTheyName) {
  SetCells("mission_branch", 0, {{"mission_unlock_type", "Main"}, {"mission_unlock_ID", "3"}});
  SetCells("mission_branch", 1, {{"mission_unlock_type", "Branch"}, {"mission_unlock_ID", "0"}});
  SetCells("mission_branch", 2, {{"mission_unlock_type", "Daily"}, {"mission_unlock_ID", "0"}});
  Launch();
  const auto unlocked = [] {
    return std::array{MissionBranchLoader::IfMissionUnlock(0),
                      MissionBranchLoader::IfMissionUnlock(1),
                      MissionBranchLoader::IfMissionUnlock(2)};
  };
  GameDataSave::MissionMainID = 3;
  // Mission 3 is the current one here and not yet done, so what it unlocks stays locked until the
  // ID has moved past it.
  EXPECT_THAT(unlocked(), testing::Each(false));
  GameDataSave::MissionMainID = 4;
  MissionBranchLoader::GetMissionBranchRealData(0).hasFinished = true;
  // The row with the type Daily stays locked although its ID 0 names a finished side mission.
  EXPECT_THAT(unlocked(), testing::ElementsAre(true, true, false));
  EXPECT_FALSE(MissionBranchLoader::GetMissionBranchOriData(0).isMissionMain);
}

}  // namespace
}  // namespace dw::test
