// Enemies, animals and townsfolk: their rows, their loot, and the groups that they come in.
#include "game/data/population.h"

#include <set>

#include "content/shipped_tables.h"
#include "game/core/scene_status.h"
#include "game/data/loot.h"
#include "game/data/rewards.h"

namespace dw::test {
namespace {

using Population = ShippedTables;
using testing::AnyOf;

// Runs one check over the rows of several tables. The inner lambda is generic because the loaders
// yield different row types, while the check itself may take a shared base such as
// CreatureOriData. The fold visits the tables in the order of the template arguments, and the
// trace puts the row's name into failures raised inside the check. A return inside a check skips
// the rest of that row, not the rows after it.
template <class... Loaders, class Check>
void ForEachCreature(Check check) {
  const auto checkByName = [&](const auto& row) {
    SCOPED_TRACE(row.name);
    check(row);
  };
  (ForEachRow<Loaders>(checkByName), ...);
}

template <class Check>
void ForAllCreatures(Check check) {
  ForEachCreature<EnemyNpcLoader, PoliceLoader, NonTaskNpcLoader, EnemyZombiesLoader,
                  EnemyOgreLoader, EnemyOgreBossLoader, AnimalLoader>(check);
}

// The speed at which a rig stops walking and runs.
float RunsFrom(ModelBonesType rig) {
  // The result is used as an exclusive upper bound for walk_speed: a Lady may walk at 1.1 but not
  // at 1.2.
  switch (rig) {
    case ModelBonesType::Cowboy:
    case ModelBonesType::NPC:
      return 2.5f;
    case ModelBonesType::Horse:
      return 4;
    case ModelBonesType::Lady:
    case ModelBonesType::Zombies:
    case ModelBonesType::Ogre:
    case ModelBonesType::OgreBoss:
      return 1.2f;
    // Rigs not named above share this bound, so a newly added rig gets 2 without a compile error.
    default:
      return 2;
  }
}

// Joins the optional and the obligatory people of a group into one list of townsfolk rows.
// Optional {3, 4} with obligatory {7} gives {3, 4, 7}; with obligatory {-1} it stays {3, 4}.
// Duplicates are kept.
std::vector<int> TownsfolkOf(const NonTaskNonPermanentNpcOriData& group) {
  std::vector<int> rows = group.npc_optional_IDs;
  // A negative first entry marks a group without obligatory people. The list must hold at least
  // one entry even then, because at(0) throws on an empty one.
  if (group.npc_must_IDs.at(0) >= 0) {
    rows.insert(rows.end(), group.npc_must_IDs.begin(), group.npc_must_IDs.end());
  }
  return rows;
}

TEST_F(Population, EverybodyIsAliveAndWalksAtAWalk) {
  ForAllCreatures([](const CreatureOriData& creature) {
    EXPECT_GT(creature.max_blood, 0);
    EXPECT_GT(creature.walk_speed, 0);
    // The bound depends on the rig: a horse walking at 3.9 passes, while the same speed fails for
    // an NPC, whose bound is 2.5.
    EXPECT_LT(creature.walk_speed, RunsFrom(RigOf(creature)));
    EXPECT_GT(creature.run_speed, creature.walk_speed);
  });
}

TEST_F(Population, GunmenCanShootAndRidersHaveAHorse) {
  ForEachCreature<EnemyNpcLoader, PoliceLoader, NonTaskNpcLoader>([](const GunmanOriData& man) {
    // A negative gun_ID means unarmed, which is allowed here because townsfolk share this pass.
    // The next pass demands a gun from enemies and police, so they cannot slip through by this
    // return.
    if (man.gun_ID < 0) return;
    EXPECT_NE(RigOf(man), ModelBonesType::Lady) << "that rig cannot hold a gun";
    EXPECT_TRUE(ItemExists(BoxDropType::Guns, man.gun_ID));
    EXPECT_GE(man.bullet_num, 1);
    // The hit rate is a fraction above 0 and up to 1, so a value written as a percentage, such as
    // 60, fails.
    EXPECT_GT(man.hit_rate, 0);
    EXPECT_LE(man.hit_rate, 1);
  });
  ForEachCreature<EnemyNpcLoader, PoliceLoader>([](const auto& man) {
    EXPECT_EQ(RigOf(man), ModelBonesType::NPC);
    EXPECT_GE(man.gun_ID, 0) << "a gunfight needs a gun";
    if (man.knife_ID >= 0) {
      EXPECT_TRUE(ItemExists(BoxDropType::Knifes, man.knife_ID));
    }
    // horse_ID is a row of the animal table, and a negative value means on foot, so it must be
    // tested before the lookup. The row found must also have a horse's rig, not just exist.
    if (man.horse_ID >= 0) {
      EXPECT_EQ(RigOf(AnimalLoader::GetAnimalOriData(man.horse_ID)), ModelBonesType::Horse);
    }
  });
  // Hiding them for a fight would leave their horses standing.
  ForEachCreature<PoliceLoader, NonTaskNpcLoader>(
      [](const GunmanOriData& man) { EXPECT_LT(man.horse_ID, 0); });
}

TEST_F(Population, MonstersAndPredatorsCanReachThePlayer) {
  ForEachCreature<EnemyZombiesLoader, EnemyOgreLoader, EnemyOgreBossLoader, AnimalLoader>(
      [](const MeleeOriData& creature) {
        EXPECT_GE(creature.attack_range, 1.5f);
        EXPECT_GT(creature.attack_wait_time, 0.1f);
      });
  ForEachCreature<AnimalLoader>([](const AnimalOriData& animal) {
    using enum ModelBonesType;
    const ModelBonesType rig = RigOf(animal);
    // The equality works both ways: a wolf that cannot attack fails, and so does a deer that can.
    EXPECT_EQ(animal.canAttack, rig == Wolf || rig == Bear || rig == Cheetah);
  });
}

TEST_F(Population, EachWaveOfPoliceIsStronger) {
  ForEachRise<PoliceLoader>([](const PoliceOriData& before, const PoliceOriData& officer) {
    // Health must rise strictly while attack may stand still: 100 health and 10 attack followed by
    // 120 and 10 passes, but 100 followed by 100 fails.
    EXPECT_GT(officer.max_blood, before.max_blood);
    EXPECT_GE(officer.attack, before.attack);
  });
}

TEST_F(Population, LootNamesGoodsAndItsChancesFitOneDraw) {
  ForEachRow<DropItemLoader>([](const DropItemOriData& loot) {
    float chance = 0;
    for (const DropItemOriData::Entry& entry : loot.items) {
      // The chance is added before the negative id is skipped, so an entry that names no goods
      // still takes its share of the draw.
      chance += entry.prob;
      if (entry.id < 0) continue;
      EXPECT_TRUE(ItemExists(BoxDropType::Goods, entry.id));
      EXPECT_GE(entry.min, 1);
      EXPECT_GE(entry.max, entry.min);
    }
    // The small margin absorbs float rounding. Chances of 0.5, 0.3 and 0.2 fit, 0.6 and 0.5 do
    // not, and a sum below 1 is allowed.
    EXPECT_LE(chance, 1.0001f);
  });
}

// A step waits until such a drop is picked up, and picking up whisky does not tell it.
TEST_F(Population, ADropThatMustBePickedAlwaysFalls) {
  ForAllCreatures([](const CreatureOriData& creature) {
    // Having no drop is accepted only when nothing has to be picked up; a creature with must_pick
    // 1 goes on to the lookup even if its item_drop is negative.
    if (creature.item_drop < 0 && creature.must_pick != 1) return;
    const auto& drop = DropItemLoader::GetDropItemOriData(creature.item_drop).items.front();
    if (creature.must_pick != 1) return;
    // Only the first entry is examined. At a chance of 1 it uses up the whole draw, given the
    // limit on the sum in the loot test above.
    EXPECT_EQ(drop.prob, 1);
    EXPECT_EQ(drop.max, 1);
    EXPECT_NE(GoodsLoader::GetGoodsOriData(drop.id).dropGoodsType, DropGoodsType::WHISKY);
  });
}

TEST_F(Population, AnimalsLiveWhereTheTipsSay) {
  std::set<std::pair<ModelBonesType, GameScenes>> habitats;
  ForEachRow<NonTaskAnimalLoader>([&](const NonTaskAnimalOriData& group) {
    EXPECT_EQ(SceneOf(group.appearPosType), group.appearScene);
    EXPECT_FALSE(group.appearWhenTasking);
    EXPECT_NE(group.earliest_time_hour, group.latest_time_hour) << "equal hours mean never";
    EXPECT_LE(group.min_num, group.max_num);
    // The list needs one animal row for each place up to the maximum: a group of 2 to 4 lists four
    // rows, and repeats count.
    EXPECT_EQ(std::ssize(group.animal_IDs), group.max_num);
    for (const int row : group.animal_IDs) {
      habitats.emplace(RigOf(AnimalLoader::GetAnimalOriData(row)), group.appearScene);
    }
  });
  // Comparing whole sets catches a missing pair as well as an extra one, such as a wolf in the
  // forest. The tips are not read here, so these pairs must be changed by hand together with them.
  EXPECT_EQ(habitats, (decltype(habitats){{ModelBonesType::Fox, GameScenes::NoviceVillage},
                                          {ModelBonesType::Deer, GameScenes::Forest},
                                          {ModelBonesType::Bear, GameScenes::Forest},
                                          {ModelBonesType::Wolf, GameScenes::Cemetery},
                                          {ModelBonesType::Cheetah, GameScenes::Cell}}));
}

TEST_F(Population, EachJobHasItsOwnPostAndTheRightWorker) {
  std::set<ScenePosType> posts;
  ForEachRow<NonTaskPermanentNpcLoader>([&](const NonTaskPermanentNpcOriData& job) {
    EXPECT_TRUE(IsPost(job.appearPosType));
    // insert reports false for a post that is already in the set, so two jobs at one post fail at
    // the second.
    EXPECT_TRUE(posts.insert(job.appearPosType).second);
    EXPECT_EQ(SceneOf(job.appearPosType), job.appearScene);
    // This range test relies on the six horse types standing next to each other in the enum.
    const bool isHorse =
        job.animalType >= AnimalType::Horse1 && job.animalType <= AnimalType::Horse6;
    // animal_ID points into the animal table for a horse and into the townsfolk table otherwise,
    // so the same number can mean two different creatures. Only the chosen lookup is evaluated.
    EXPECT_EQ(job.animalType, isHorse
                                  ? AnimalLoader::GetAnimalOriData(job.animal_ID).animalType
                                  : NonTaskNpcLoader::GetNPCenemyOriData(job.animal_ID).animalType);
  });
}

TEST_F(Population, TownsfolkHaveRigsThatCanLiveInTheirScene) {
  ForEachRow<NonTaskNonPermanentNpcLoader>([](const NonTaskNonPermanentNpcOriData& group) {
    EXPECT_LE(group.min_num, group.max_num);
    for (const int row : TownsfolkOf(group)) {
      const ModelBonesType rig = RigOf(NonTaskNpcLoader::GetNPCenemyOriData(row));
      EXPECT_THAT(rig, AnyOf(ModelBonesType::NPC, ModelBonesType::Lady));
      if (group.appearScene == GameScenes::Bar) {
        EXPECT_EQ(rig, ModelBonesType::NPC) << "all sit";
      }
    }
  });
}

// Its kill-everybody step ends on a kill.
TEST_F(Population, TheVillageIsNeverEmptyAtTheEndOfTheStory) {
  // One group has to meet all three conditions by itself. A group with optional people alone does
  // not count.
  EXPECT_TRUE(NonTaskNonPermanentNpcLoader::Rows().FindIf([](const auto& group) {
    return group.appearScene == GameScenes::NoviceVillage && group.appearWhenTasking &&
           group.npc_must_IDs.at(0) >= 0;
  }));
}

TEST_F(Population, BottlesStandWhereShotsCount) {
  ForEachRow<CollectableLoader>([](const CollectableOriData& bottle) {
    EXPECT_TRUE(SceneStatus::IsPlayable(bottle.gameScene));
    EXPECT_NE(bottle.gameScene, GameScenes::Bar);
  });
}

}  // namespace
}  // namespace dw::test
