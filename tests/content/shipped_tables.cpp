/*
 * Walks the loaded tables from a mission down to its fights and from a fight down to its enemies,
 * so that a test can check the rows that a mission really reaches. The type of a step decides
 * which table its row ID belongs to, and the rig of an enemy does the same for the enemy's ID. The
 * lists that come back hold pointers to the loaders' own rows, so SetUp has to load the tables
 * first. The helpers for positions need no table and go by the enumerators' names.
 */
#include "content/shipped_tables.h"

#include "game/core/model_type_convert.h"
#include "game/data/game_data.h"

namespace dw::test {
namespace {

// An ID means nothing without its rig. The five animal rigs share one table, while each of the
// other four has its own.
const CreatureOriData& EnemyRow(ModelBonesType rig, int ID) {
  switch (rig) {
    case ModelBonesType::NPC:
      return EnemyNpcLoader::GetNPCenemyOriData(ID);
    case ModelBonesType::Zombies:
      return EnemyZombiesLoader::GetZombiesEnemyOriData(ID);
    case ModelBonesType::Ogre:
      return EnemyOgreLoader::GetOgreOriData(ID);
    case ModelBonesType::OgreBoss:
      return EnemyOgreBossLoader::GetOgreBossOriData(ID);
    case ModelBonesType::Cheetah:
    case ModelBonesType::Bear:
    case ModelBonesType::Wolf:
    case ModelBonesType::Deer:
    case ModelBonesType::Fox:
      return AnimalLoader::GetAnimalOriData(ID);
    default:
      throw Error("a fight cannot spawn a {}", rig);
  }
}

std::optional<int> GuardsOf(const MissionErrandOriData& errand) {
  return errand.hasEnemy ? std::optional(errand.kill_enemy_id) : std::nullopt;
}

// A kill step's row is the fight itself. The row of a find or bring-back step is an errand, which
// leads to a fight only if it has guards.
std::optional<int> FightOfStep(MissionType type, int row) {
  switch (type) {
    case MissionType::KillEnemy:
      return row;
    case MissionType::FindNpc:
    case MissionType::FindGoods:
      return GuardsOf(MissionFindGoodsLoader::GetMissionFindGoodsOriData(row));
    case MissionType::BringNpcBack:
      return GuardsOf(MissionBringBackLoader::GetMissionBringBackOriData(row));
    default:
      return std::nullopt;
  }
}

}  // namespace

void ShippedTables::SetUp() {
  LoadSave();
  LoadTables();
}

void ForEachMission(const std::function<void(const MissionBaseOriData&)>& check) {
  const auto checkByName = [&](const MissionBaseOriData& mission) {
    SCOPED_TRACE(mission.name);
    check(mission);
  };
  ForEachRow<MissionMainLoader>(checkByName);
  ForEachRow<MissionBranchLoader>(checkByName);
}

std::vector<int> StepRows(const MissionBaseOriData& mission, MissionType type) {
  std::vector<int> rows;
  for (int step = 0; step < std::ssize(mission.missionTypes); ++step) {
    if (mission.StepType(step) == type) rows.push_back(mission.StepRowID(step));
  }
  return rows;
}

std::vector<const MissionKillEnemyOriData*> FightsOf(const MissionBaseOriData& mission) {
  std::vector<const MissionKillEnemyOriData*> fights;
  for (int step = 0; step < std::ssize(mission.missionTypes); ++step) {
    if (const auto fight = FightOfStep(mission.StepType(step), mission.StepRowID(step))) {
      fights.push_back(&MissionKillEnemyLoader::GetMissionKillEnemyOriData(*fight));
    }
  }
  return fights;
}

std::vector<const CreatureOriData*> EnemiesOf(const MissionKillEnemyOriData& fight) {
  std::vector<const CreatureOriData*> enemies;
  for (size_t i = 0; i < fight.enemyTypes.size(); ++i) {
    // The two lists run in parallel. A type without an ID throws here, while surplus IDs go
    // unnoticed.
    enemies.push_back(&EnemyRow(fight.enemyTypes[i], fight.enemy_IDs.at(i)));
  }
  return enemies;
}

ModelBonesType RigOf(const CreatureOriData& creature) {
  return ModelTypeConvert::ConvertAnimal2ModelBoneType(creature.animalType);
}

GameScenes SceneOf(ScenePosType position) {
  const std::string_view name = EnumName(position);
  // Without an underscore, find gives npos and the whole name is kept. NV_Square yields NV, which
  // names no scene and is therefore mapped by hand below.
  const std::string_view prefix = name.substr(0, name.find('_'));
  if (prefix == "NV") return GameScenes::NoviceVillage;
  return ParseEnum<GameScenes>(prefix).value_or(GameScenes::Null);
}

bool IsPost(ScenePosType position) {
  using enum ScenePosType;
  const std::string_view name = EnumName(position);
  return position != Null && position != NV_Square && position != NV_MainRoad &&
         !name.starts_with("Forest_MissionEnemy") && !name.starts_with("Mine_MissionEnemy");
}

}  // namespace dw::test
