// A mission does what its texts tell the player.
#include <regex>

#include "content/shipped_tables.h"
#include "engine/base/text.h"
#include "game/data/loot.h"
#include "game/data/texts/mission_string.h"
#include "game/data/texts/my_string.h"

namespace dw::test {
namespace {

using MissionTexts = ShippedTables;
using testing::HasSubstr;

// Without colours, in lower case.
std::string Plain(std::string_view text) {
  // Tags in square brackets go before any number is read, so the digits of a colour code are not
  // taken for a count: "[ff0000]Kill[-] 5" becomes "kill 5".
  static const std::regex kMarkup(R"(\[[^\]]*\])");
  return ToLower(std::regex_replace(std::string(text), kMarkup, ""));
}

// The search minds the case, so the text should come from Plain and the words be in lower case.
bool Says(const std::string& text, std::string_view words) {
  return text.find(words) != std::string::npos;
}

// 0 when the text has none.
int NumberIn(const std::string& text) {
  // The first run of digits counts: "5 headshots in 30 rounds" gives 5.
  static const std::regex kNumber(R"(\d+)");
  std::smatch match;
  return std::regex_search(text, match, kNumber) ? std::stoi(match.str()) : 0;
}

// "2 minutes" gives 120 and "90 seconds" gives 90. Without the plural "minutes" the number is
// taken as it stands.
int SecondsIn(const std::string& text) { return NumberIn(text) * (Says(text, "minutes") ? 60 : 1); }

// Main and side missions have text tables of their own, so the ID alone does not find the line.
// Steps count from 0, and the line past the last step is expected to be empty.
std::string StepLine(const MissionBaseOriData& mission, int step) {
  return Plain(mission.isMissionMain
                   ? MissionString::GetLittleMissionMainDescribe(mission.ID, step)
                   : MissionString::GetLittleMissionBranchDescribe(mission.ID, step));
}

void ForEachStep(MissionType type, const std::function<void(int row, const std::string&)>& check) {
  ForEachMission([&](const MissionBaseOriData& mission) {
    for (int step = 0; step < std::ssize(mission.missionTypes); ++step) {
      if (mission.StepType(step) == type) check(mission.StepRowID(step), StepLine(mission, step));
    }
  });
}

int CountEnemies(const MissionBaseOriData& mission,
                 const std::function<bool(const CreatureOriData&)>& counts) {
  int count = 0;
  for (const MissionKillEnemyOriData* fight : FightsOf(mission)) {
    for (const CreatureOriData* enemy : EnemiesOf(*fight)) count += counts(*enemy);
  }
  return count;
}

// Null stands for a text in which none of the phrases occurs, an empty one included.
MissionSpecialType ObjectiveKind(const std::string& text) {
  using enum MissionSpecialType;
  // The first phrase found decides, so the order matters for a text that holds two: "10 headshots
  // in 60 seconds" is a Headshot. "golds" does not occur in "gold medal", so those two do not
  // clash.
  constexpr std::pair<std::string_view, MissionSpecialType> kWords[] = {
      {"hit rate", HitRate},
      {"headshots", Headshot},
      {"rounds", FinishLessThanRound},
      {"golds", GainCoin},
      {"gold medal", GainGoldMedal},
      {"combo", MaxCombineNum},
      {"one play", FinishMissionOneTime},
      {"seconds", FinishMissionInTime},
      {"minutes", FinishMissionInTime},
      {"only pistol", OnlyUsePistolGun},
      {"knife kill", KinfeKillEnemy},
      {"blood vial", NoUseBlood},
      {"1 bullet", KillEnemyOneShoot},
      {"on horse", KillAllEnemyOnHorse},
      {"only shotgun", OnlyUseShotgun},
      {"hurt", NoBeHurt},
  };
  for (const auto& [words, kind] : kWords) {
    if (Says(text, words)) return kind;
  }
  return Null;
}

void ExpectObjective(const MissionBaseOriData& mission, std::string_view wording,
                     MissionSpecialType kind, int parameter) {
  using enum MissionSpecialType;
  SCOPED_TRACE(wording);
  const std::string text = Plain(wording);
  EXPECT_EQ(kind, ObjectiveKind(text));
  // Without this, wording that ObjectiveKind does not know would pass as Null beside a mission
  // that has no such objective.
  EXPECT_EQ(kind == Null, text.empty());
  // The 1 of "1 bullet" belongs to the phrase, so it is not compared. Elsewhere a text without a
  // number needs parameter 0, and "in 2 minutes" needs 120.
  if (kind != KillEnemyOneShoot) {
    EXPECT_EQ(parameter, kind == FinishMissionInTime ? SecondsIn(text) : NumberIn(text));
  }
  // There are enough of them even for a player whose every hit kills.
  if (kind == Headshot || kind == KinfeKillEnemy) {
    EXPECT_GE(CountEnemies(mission, [](const CreatureOriData&) { return true; }), parameter);
  }
}

TEST_F(MissionTexts, TitlesAndGiversAreThoseOfTheOffer) {
  ForEachMission([](const MissionBaseOriData& mission) {
    using namespace MissionString;
    const bool isMain = mission.isMissionMain;
    EXPECT_EQ(mission.name, (isMain ? MissionMainTitle : MissionBranchTitle).at(mission.ID));

    const NonTaskNpcOriData& giver =
        NonTaskNpcLoader::GetNPCenemyOriData(mission.mission_animal_ID);
    // Plain has lowered the text, so the name is lowered as well: the Stranger's offer must start
    // with "stranger:".
    EXPECT_THAT(Plain((isMain ? MissionMainDescribe : MissionBranchDescribe).at(mission.ID)),
                testing::StartsWith(ToLower(giver.name) + ":"));
    // Each looks as in the gallery, where the stranger has no card.
    EXPECT_EQ(MyString::GetUICharacterName(giver.animalType),
              giver.name == "Stranger" ? "" : giver.name);
  });
}

TEST_F(MissionTexts, EveryStepHasALineAndEveryLineAStep) {
  ForEachMission([](const MissionBaseOriData& mission) {
    const int steps = static_cast<int>(mission.missionTypes.size());
    EXPECT_NE(StepLine(mission, steps - 1), "");
    EXPECT_EQ(StepLine(mission, steps), "");
  });
}

TEST_F(MissionTexts, ObjectivesAreJudgedAsWorded) {
  ForEachMission([](const MissionBaseOriData& mission) {
    using namespace MissionString;
    const bool isMain = mission.isMissionMain;
    const auto& first = isMain ? SpecialMissionMainDescibe1 : SpecialMissionBranchDescibe1;
    const auto& second = isMain ? SpecialMissionMainDescibe2 : SpecialMissionBranchDescibe2;
    ExpectObjective(mission, first.at(mission.ID), mission.specialMission01,
                    mission.special_01_para);
    ExpectObjective(mission, second.at(mission.ID), mission.specialMission02,
                    mission.special_02_para);
  });
}

TEST_F(MissionTexts, StepsLeadToTheSceneThatTheyName) {
  const auto expectNamed = [](const MissionStepOriData& step, const std::string& line) {
    constexpr std::pair<std::string_view, GameScenes> kNames[] = {
        {"canyon", GameScenes::Canyon},     {"jail", GameScenes::Cell},
        {"cemetery", GameScenes::Cemetery}, {"forest", GameScenes::Forest},
        {"cave", GameScenes::Mine},         {"desert", GameScenes::NoviceVillage},
    };
    for (const auto& [name, scene] : kNames) {
      // A line that names no place passes, and one that names two fails, as a step has one scene.
      if (Says(line, name)) {
        EXPECT_EQ(step.gameScene, scene) << line;
      }
    }
  };
  ForEachStep(MissionType::ArriveScene, [&](int row, const std::string& line) {
    expectNamed(MissionArriveSceneLoader::Rows().At(row), line);
  });
  ForEachStep(MissionType::FindGoods, [&](int row, const std::string& line) {
    expectNamed(MissionFindGoodsLoader::Rows().At(row), line);
  });
}

TEST_F(MissionTexts, FightsBringTheEnemiesThatTheyName) {
  ForEachStep(MissionType::KillEnemy, [](int row, const std::string& line) {
    using enum ModelBonesType;
    using testing::Contains;
    SCOPED_TRACE(line);
    const MissionKillEnemyOriData& fight = MissionKillEnemyLoader::Rows().At(row);
    // These checks run one way: a word demands its enemy, but an enemy that the line passes over
    // is no failure. Only the last check, on must_pick, holds both ways.
    if (Says(line, "zombies")) {
      EXPECT_THAT(fight.enemyTypes, Contains(Zombies));
    }
    if (Says(line, "monsters")) {
      EXPECT_THAT(fight.enemyTypes, Contains(testing::AnyOf(Ogre, OgreBoss)));
    }
    if (Says(line, "boss")) {
      EXPECT_THAT(fight.enemyTypes, Contains(OgreBoss));
    }
    if (Says(line, "enemies and") && !Says(line, "drop")) {
      EXPECT_THAT(fight.enemyTypes, Contains(NPC));
    }
    // Looking at the first enemy is enough, because FightsSpawnWhatTheyName holds the must_pick
    // ones to the front of each list.
    EXPECT_EQ(EnemiesOf(fight).front()->must_pick == 1, Says(line, "skin") || Says(line, "drop"));
  });
}

TEST_F(MissionTexts, AHuntYieldsAsManySkinsAsItAsksFor) {
  ForEachMission([](const MissionBaseOriData& mission) {
    // A hunt is known by its second step. A mission with a single step gives an empty line here
    // and is passed over.
    const std::string line = StepLine(mission, 1);
    if (!line.starts_with("collect")) return;
    const int skins = CountEnemies(mission, [&](const CreatureOriData& animal) {
      // The first item of the animal's drop stands for its skin, and the line must name that item
      // for the animal to count.
      const int goods = DropItemLoader::GetDropItemOriData(animal.item_drop).items.front().id;
      return animal.must_pick == 1 && Says(line, ToLower(GoodsLoader::GetGoodsOriData(goods).name));
    });
    EXPECT_EQ(skins, NumberIn(line)) << line;
  });
}

// A later limit would start the clock again.
TEST_F(MissionTexts, OnlyTheFirstWaveOfATimedMissionSetsTheClock) {
  ForEachMission([](const MissionBaseOriData& mission) {
    const std::string line = StepLine(mission, 0);
    // Without "minutes" in the first line, every wave is expected to have a limit of 0.
    int limit = Says(line, "minutes") ? SecondsIn(line) : 0;
    for (const MissionKillEnemyOriData* fight : FightsOf(mission)) {
      // The exchange hands out the limit once and leaves 0, so "3 minutes" over three waves
      // expects 180, 0 and 0.
      EXPECT_EQ(fight->mission_limited_time, std::exchange(limit, 0)) << fight->name;
    }
  });
}

TEST_F(MissionTexts, MiniGamesAskForTheResultThatTheyName) {
  constexpr int kSilver = 2;
  ForEachStep(MissionType::SmallGame, [&](int row, const std::string& line) {
    const MissionSmallGameOriData& game = MissionSmallGameLoader::Rows().At(row);
    const bool isRace = game.miniGameType == MiniGameType::HorseRide;
    EXPECT_THAT(line, HasSubstr(isRace ? "silver" : ToLower(game.name)));
    // In a race finish_time holds the medal to win, in the other games the number that the line
    // gives.
    EXPECT_EQ(game.finish_time, isRace ? kSilver : NumberIn(line)) << line;
  });
}

}  // namespace
}  // namespace dw::test
