// Every step of every mission can be set up and finished.
#include "content/shipped_tables.h"
#include "game/core/scene_status.h"
#include "game/data/loot.h"
#include "game/data/population.h"

namespace dw::test {
namespace {

using MissionSteps = ShippedTables;
using enum MissionType;

constexpr int kEndOfStory = 11;

// A row stores its scene beside its post, and the two must agree. The three place tables share
// this check.
void ExpectPostOfItsScene(const MissionPlaceOriData& step) {
  EXPECT_TRUE(IsPost(step.scenePosType)) << step.name;
  EXPECT_EQ(SceneOf(step.scenePosType), step.gameScene) << step.name;
}

void ExpectAtTheGiver(const MissionPlaceOriData& step, const MissionBaseOriData& mission) {
  EXPECT_EQ(step.scenePosType, mission.missionRecPosType) << step.name;
}

// What goods_ID points to depends on the step that uses the row: Quarry takes it for an animal
// row, the check of the bottles for a collectable row.
const MissionFindGoodsOriData& Find(int row) {
  return MissionFindGoodsLoader::GetMissionFindGoodsOriData(row);
}

const AnimalOriData& Quarry(int findRow) {
  return AnimalLoader::GetAnimalOriData(Find(findRow).goods_ID);
}

TEST_F(MissionSteps, PlacesLieInTheirScenes) {
  ForEachRow<MissionArriveDesLoader>(ExpectPostOfItsScene);
  ForEachRow<MissionFindGoodsLoader>(ExpectPostOfItsScene);
  ForEachRow<MissionBringBackLoader>(ExpectPostOfItsScene);
  ForEachMission([](const MissionBaseOriData& mission) {
    // Step i takes its kind from one list and its row from the other, so a difference in length
    // would leave a step without one of them.
    EXPECT_EQ(mission.missionTypes.size(), mission.mission_IDs.size());
    EXPECT_THAT(mission.missionTypes, testing::Not(testing::Contains(Null)));
    EXPECT_TRUE(IsPost(mission.missionRecPosType));
    EXPECT_EQ(SceneOf(mission.missionRecPosType), mission.missionReceiveScene);
    for (const int row : StepRows(mission, ArriveDes)) {
      EXPECT_TRUE(MissionArriveDesLoader::Rows().Has(row));
    }
    for (const int row : StepRows(mission, ArriveScene)) {
      EXPECT_TRUE(SceneStatus::IsPlayable(MissionArriveSceneLoader::Rows().At(row).gameScene));
    }
  });
}

TEST_F(MissionSteps, FightsSpawnWhatTheyName) {
  ForEachRow<MissionKillEnemyLoader>([](const MissionKillEnemyOriData& fight) {
    EXPECT_EQ(SceneOf(fight.scenePosType), fight.gameScene);
    EXPECT_NE(fight.gameScene, GameScenes::Bar) << "shots do nothing there";
    // Asserted, since the loop below reads enemyTypes at the index of each enemy.
    ASSERT_EQ(fight.enemyTypes.size(), fight.enemy_IDs.size());
    const auto enemies = EnemiesOf(fight);
    for (size_t i = 0; i < enemies.size(); ++i) EXPECT_EQ(RigOf(*enemies[i]), fight.enemyTypes[i]);

    // Weak devices keep only the first enemies of a list.
    EXPECT_TRUE(std::ranges::is_partitioned(
        enemies, [](const CreatureOriData* enemy) { return enemy->must_pick == 1; }));
    // Bosses stand ahead of the rest for the same reason: {OgreBoss, Zombies, Zombies} passes,
    // {Zombies, OgreBoss} fails, and a list without a boss passes.
    EXPECT_TRUE(std::ranges::is_partitioned(
        fight.enemyTypes, [](ModelBonesType rig) { return rig == ModelBonesType::OgreBoss; }));
  });
}

TEST_F(MissionSteps, AnOpeningFightIsWhereTheMissionIsOffered) {
  ForEachMission([](const MissionBaseOriData& mission) {
    const auto fights = FightsOf(mission);
    // Only a mission that opens with a fight goes on, so front() is not called on an empty list.
    if (mission.StepType(0) != KillEnemy) return;
    EXPECT_EQ(fights.front()->gameScene, mission.missionReceiveScene);
  });
}

TEST_F(MissionSteps, DeliveriesEndAtTheGiver) {
  ForEachMission([](const MissionBaseOriData& mission) {
    // Booty and escorted people share the bring-back table, while the ride back below takes its
    // row from the arrival table.
    for (const MissionType type : {BringBootyBack, BringNpcBack}) {
      for (const int row : StepRows(mission, type)) {
        ExpectAtTheGiver(MissionBringBackLoader::GetMissionBringBackOriData(row), mission);
      }
    }
    for (const int row : StepRows(mission, RideHorseBack)) {
      ExpectAtTheGiver(MissionArriveDesLoader::GetMissionArriveDesOriData(row), mission);
      // at(0) fails for a mission that rides back without a step that finds a horse, so that is
      // caught too.
      EXPECT_EQ(RigOf(Quarry(StepRows(mission, FindHorse).at(0))), ModelBonesType::Horse);
    }
  });
}

// A retry of an escort goes back two steps, and a scene change rebuilds the first person found.
TEST_F(MissionSteps, AnEscortFollowsAnArrivalAndARescueOfTheSameKindOfCowboy) {
  ForEachMission([](const MissionBaseOriData& mission) {
    for (int step = 0; step < std::ssize(mission.missionTypes); ++step) {
      if (mission.StepType(step) != BringNpcBack) continue;
      // An escort at step 3 needs an arrival at step 1 and a rescue at step 2.
      EXPECT_THAT(mission.StepType(step - 2), testing::AnyOf(ArriveDes, ArriveScene));
      // Asserted, because the row ID of another kind of step would be looked up in the wrong table
      // below.
      ASSERT_EQ(mission.StepType(step - 1), FindNpc);
      const AnimalOriData& person = Quarry(mission.StepRowID(step - 1));
      EXPECT_EQ(RigOf(person), ModelBonesType::Cowboy);
      // With two rescues in a mission, the second person must be of the first one's type, or the
      // rebuilt one would differ from the person being escorted.
      EXPECT_EQ(person.animalType, Quarry(StepRows(mission, FindNpc).front()).animalType);
    }
  });
}

TEST_F(MissionSteps, WhatIsToBeFoundIsInTheStepsScene) {
  ForEachRow<MissionFindGoodsLoader>([](const MissionFindGoodsOriData& step) {
    if (!step.hasEnemy) return;
    EXPECT_EQ(MissionKillEnemyLoader::Rows().At(step.kill_enemy_id).gameScene, step.gameScene);
  });
  ForEachMission([](const MissionBaseOriData& mission) {
    for (const int row : StepRows(mission, FindGoods)) {
      const auto& bottle = CollectableLoader::GetCollectableOriData(Find(row).goods_ID);
      EXPECT_EQ(bottle.hidden, 1);
      EXPECT_EQ(bottle.gameScene, Find(row).gameScene);
    }
  });
}

// While that mission heads for a place, every exit is refused.
TEST_F(MissionSteps, TheEndOfTheStoryLeadsFromTheBarToTheEdgeOfTown) {
  const MissionBaseOriData& mission = MissionMainLoader::GetMissionOriData(kEndOfStory);
  EXPECT_EQ(mission.missionReceiveScene, GameScenes::Bar);
  // The row IDs of steps 0 and 2 are looked up in the tables of these kinds, so the order is
  // asserted first.
  ASSERT_THAT(mission.missionTypes, testing::ElementsAre(ArriveScene, KillAllPeople, ArriveDes));
  EXPECT_EQ(MissionArriveSceneLoader::Rows().At(mission.StepRowID(0)).gameScene,
            GameScenes::NoviceVillage);
  EXPECT_EQ(MissionArriveDesLoader::Rows().At(mission.StepRowID(2)).gameScene,
            GameScenes::NoviceVillage);
}

TEST_F(MissionSteps, AGiverWithAJobOffersAtItsPostAndSoAppearsOnce) {
  ForEachMission([](const MissionBaseOriData& mission) {
    // The giver and the job stand in different tables, and animalType is what joins them. A giver
    // without a job has nothing to compare.
    const auto* job = NonTaskPermanentNpcLoader::Rows().FindIf([&](const auto& row) {
      return row.animalType == NonTaskNpcLoader::Rows().At(mission.mission_animal_ID).animalType;
    });
    if (!job) return;
    // The stable's mission post sends the groom away from his.
    const bool isGroom = job->appearPosType == ScenePosType::NV_StableGroom;
    EXPECT_EQ(mission.missionRecPosType,
              isGroom ? ScenePosType::NV_StableMission : job->appearPosType);
  });
}

TEST_F(MissionSteps, EverySideMissionUnlocks) {
  ForEachRow<MissionBranchLoader>([](const MissionBranchOriData& mission) {
    ASSERT_NE(mission.missionUnlockType, MissionUnlockType::Daily);
    // The current main mission never gets past the last one.
    const bool byMain = mission.missionUnlockType == MissionUnlockType::Main;
    // A side mission that waits for another needs one with a lower ID, so the chain cannot close
    // into a circle. If there were 12 main missions, unlock IDs 0 to 10 would pass and 11 would
    // fail.
    EXPECT_LT(mission.mission_unlock_ID, byMain ? MissionMainLoader::NUM - 1 : mission.ID);
    EXPECT_GE(mission.mission_unlock_ID, 0);
  });
}

}  // namespace
}  // namespace dw::test
