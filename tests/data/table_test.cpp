/*
 * Checks how CSV tables are read into records and what happens to cells that break the rules. The
 * first tests feed small texts through ReadSamples into a table of Sample, a record with one field
 * for each kind of cell. The later ones change cells of the game's own tables and launch, to see
 * which faults end the launch, which are only logged, and how lookups treat IDs and positions
 * outside a list.
 */
#include "game/data/table/table.h"

#include "data/data_fixture.h"
#include "game/core/scenes.h"
#include "game/data/creatures.h"
#include "game/data/missions.h"
#include "game/data/population.h"

namespace dw::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

// The defaults differ from the cells in the tests, so a field that was never filled can be told
// apart. Of the columns, home alone is marked as required.
struct Sample {
  int ID = 0;
  std::string name = "unset";
  float speed = 0;
  bool armed = false;
  std::vector<int> counts;
  GameScenes home{};
  std::vector<GameScenes> route;
  int last = 7;

  void Describe(Fields& fields) {
    fields("ID", ID)("name", name)("speed", speed)("armed", armed)("counts", counts);
    fields.Required("home", home)("route", route)("last", last);
  }
};

Table<Sample> ReadSamples(std::string text, int count) {
  AddResources({{"Configs/samples.csv", std::move(text)}});
  return Table<Sample>::Read("Configs/samples", count);
}

TEST(Table, FillsFieldsByExactNameAndNeverReadsTheLastColumn) {
  // The column Speed holds a word that would fail as a number, so it must be ignored. The cell 1
  // under last is skipped for being in the final column, as is the extra cell after it. Reading
  // stops after two rows, so the third line is never parsed.
  const Table<Sample> table = ReadSamples(
      "ID,name,Speed,speed,armed,counts,home,route,last\r\n"
      " +9 , \"Doc\" ,fast,1.5e1, tRUE ,1 -2,Bar,Cell Mine,1,extra\r\n"
      "4,,,-2,False,0,Null,Bar\n"
      "a line beyond the count",
      2);
  EXPECT_THAT(table.IDs(), ElementsAre(9, 4));
  const Sample& doc = table.At(9);
  // Text is taken over as it stands, with its spaces and quotes, while numbers and flags tolerate
  // spaces around them.
  EXPECT_EQ(doc.name, " \"Doc\" ");
  EXPECT_EQ(doc.speed, 15);
  EXPECT_TRUE(doc.armed);
  EXPECT_THAT(doc.counts, ElementsAre(1, -2));
  EXPECT_EQ(doc.home, GameScenes::Bar);
  EXPECT_THAT(doc.route, ElementsAre(GameScenes::Cell, GameScenes::Mine));
  EXPECT_EQ(doc.last, 7);
  // An empty cell is a value for text and replaces the default.
  EXPECT_EQ(table.AtPosition(1).name, "");
  EXPECT_EQ(ErrorOf([&] { table.At(0); }), "Configs/samples has no ID 0");
  EXPECT_THROW(table.AtPosition(2), Error);
}

TEST(Table, NamesTheLineAndColumnOfWhatIsWrong) {
  const std::string start = "ID,speed,armed,counts,home,route,\n1,1,True,1,Bar,Bar,";
  // Among the traps: 2147483648 is one more than an int holds, a repeated ID counts as an error, a
  // double space makes an empty list item, and enum names must match in case and cannot be given
  // as numbers. The last case has no third line at all.
  const std::pair<std::string, std::string> cases[] = {
      {"\n1.0,1,True,1,Bar,Bar,", "ID"},
      {"\n2147483648,1,True,1,Bar,Bar,", "ID"},
      {"\n1,1,True,1,Bar,Bar,", "ID"},
      {"\n2,,True,1,Bar,Bar,", "speed"},
      {"\n2,1,1,1,Bar,Bar,", "armed"},
      {"\n2,1,True,1  2,Bar,Bar,", "counts"},
      {"\n2,1,True,1,bar,Bar,", "home"},
      {"\n2,1,True,1,6,Bar,", "home"},
      {"\n2,1,True,1,Bar,Bar Pub,", "route"},
      {"\n2,1,True,1,Bar", "route"},
      {"", "ID"},
  };
  for (const auto& [rest, column] : cases) {
    // Runs twice per case, once for the type of the error and once for its text.
    const auto read = [&, &rest = rest] { ReadSamples(start + rest, 2); };
    EXPECT_THROW(read(), FatalError) << rest;
    EXPECT_THAT(ErrorOf(read), StartsWith("Configs/samples.csv, line 3, column " + column + ": "));
  }
  // Here home is the final column, which is never read, so the required column counts as missing
  // from the header.
  EXPECT_THAT(ErrorOf([] { ReadSamples("ID,home\n1,Bar", 1); }), HasSubstr("line 1, column home"));
  EXPECT_THROW(ReadSamples("", 1), FatalError);
  EXPECT_THROW(Table<Sample>::Read("Configs/absent", 1), FatalError);
}

using Loaders = DataTest;

TEST_F(Loaders, RefuseRowsThatBreakTheirOwnRules) {
  const auto expectRefused = [](std::string_view place) {
    EXPECT_THAT(ErrorOf(Launch), HasSubstr(std::string(place)));
  };
  // From the last table to load to the first, since each fault stays in place.
  SetCells("myplayer", 0, {{"horse_ID", "-1"}});
  expectRefused("myplayer.csv, line 2, column horse_ID");
  for (int row = 0; row < 26; ++row) SetCells("daily_quest", row, {{"Type", row ? "1" : "2"}});
  expectRefused("daily_quest.csv, line 27, column Type");
  // Lists that belong together need equal lengths: two types face a single ID here, and below two
  // maxima a single price.
  SetCells("limited_offer", 1, {{"item_type", "Goods Goods"}, {"item_ID", "1"}});
  expectRefused("limited_offer.csv, line 3, column item_ID");
  SetCells("bullets", 2, {{"max_list", "1 2"}, {"expand_spend", "1"}});
  expectRefused("bullets.csv, line 4, column expand_spend");
  SetCells("guns", 1, {{"gun_kind_ID", "11"}});
  expectRefused("guns.csv, line 3, column gun_kind_ID");
}

TEST_F(Loaders, OnlyLogListsThatAreTooShortAndCheckTheirLookups) {
  // Three steps with only two row IDs. The launch goes on, and the gap matters only to a lookup.
  SetCells("mission_main", 0,
           {{"mission_types", "KillEnemy KillEnemy ArriveDes"}, {"mission_IDs", "4 5"}});
  SetCells("non_task_animal", 0, {{"max_num", "3"}, {"animal_IDs", "1 2"}});
  LogCapture log;
  Launch();
  EXPECT_TRUE(log.Has("Mission mission_types.Count!=enemy_IDs.Count ."));
  EXPECT_TRUE(log.Has("data.animal_IDs.Count != data.max_num."));
  const MissionMainOriData& mission = MissionMainLoader::GetMissionOriData(0);
  EXPECT_EQ(mission.StepRowID(1), 5);
  EXPECT_EQ(mission.StepType(2), MissionType::ArriveDes);
  // Step 2 has a type but no row, so this lookup must throw rather than read past the list.
  EXPECT_THROW(mission.StepRowID(2), Error);
  EXPECT_THROW(NonTaskAnimalLoader::GetNonTaskAnimalOriData(0).AnimalID(2), Error);
}

TEST_F(Loaders, KnowWhichIdsMeanNone) {
  // For equipment 0 is a real ID and only -1 means none.
  SetCells("enemy_npc", 0, {{"gun_ID", "0"}, {"knife_ID", "-1"}, {"horse_ID", "0"}});
  SetCells("mission_main", 0,
           {{"reward_ID1", "0"}, {"reward_ID2", "1"}, {"reward_num2", "3"}, {"reward_ID3", "-1"}});
  Launch();
  const EnemyNpcOriData& outlaw = EnemyNpcLoader::GetNPCenemyOriData(0);
  EXPECT_TRUE(outlaw.isUsingGun && outlaw.isUsingHorse);
  EXPECT_FALSE(outlaw.isUsingKnife);
  // For rewards 0 means none as well as -1, so just the second slot is left.
  EXPECT_THAT(MissionMainLoader::GetMissionOriData(0).Rewards(), ElementsAre(GoodsReward{1, 3}));
}

}  // namespace
}  // namespace dw::test
