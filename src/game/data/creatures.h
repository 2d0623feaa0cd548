// The stats of everybody and everything that lives in the world, the player aside.
#pragma once

#include "game/core/character_kinds.h"
#include "game/core/scenes.h"
#include "game/data/table/table.h"
#include "game/data/texts/my_string.h"

namespace dw {

struct CreatureOriData {
  int ID = 0;
  std::string name;
  AnimalType animalType{};
  int max_blood = 0;
  int attack = 0;  // the damage of one hit
  float walk_speed = 0;
  float run_speed = 0;
  int must_pick = 0;  // 1: the player has to pick the drop up
  int item_drop = 0;  // a loot row; none when below 0

  void Describe(Fields& fields);
};

// Fights at arm's length.
struct MeleeOriData : CreatureOriData {
  float attack_range = 0;
  float attack_wait_time = 0;  // seconds between attacks

  void Describe(Fields& fields);
};

// A person. An id below 0 means that there is no such equipment.
struct GunmanOriData : CreatureOriData {
  int gun_ID = 0;
  float range = 0;
  int bullet_num = 0;  // the magazine's size
  float hit_rate = 0;
  float shoot_time = 0;  // seconds between shots
  int horse_ID = 0;

  void Describe(Fields& fields);
};

// Also the horses and persons that missions send the player to find.
struct AnimalOriData : MeleeOriData {
  bool canAttack = false;

  void Describe(Fields& fields);
};

struct EnemyOgreOriData : MeleeOriData {};
struct EnemyOgreBossOriData : MeleeOriData {};

struct EnemyZombiesOriData : MeleeOriData {
  bool isCrawl = false;

  void Describe(Fields& fields);
};

struct EnemyNpcOriData : GunmanOriData {
  int knife_ID = 0;
  // The loader derives these from the ids.
  bool isUsingGun = false;
  bool isUsingKnife = false;
  bool isUsingHorse = false;

  void Describe(Fields& fields);
};

struct PoliceOriData : GunmanOriData {
  int knife_ID = 0;

  void Describe(Fields& fields);
};

// The townsfolk and the mission givers.
struct NonTaskNpcOriData : GunmanOriData {
  ScenePosType scenePosType{};

  void Describe(Fields& fields);
};

struct AnimalLoader : TableLoader<AnimalOriData, 41> {
  static void LoadData() { ReadRows(MyString::AnimalDir); }
  static const AnimalOriData& GetAnimalOriData(int ID) { return rows_.At(ID); }
  static const std::vector<int>& GetAnimalKindIDs() { return rows_.IDs(); }
};

struct EnemyOgreLoader : TableLoader<EnemyOgreOriData, 18> {
  static void LoadData() { ReadRows(MyString::EnemyOgreDir); }
  static const EnemyOgreOriData& GetOgreOriData(int ID) { return rows_.At(ID); }
  static const std::vector<int>& GetOgreKindIDs() { return rows_.IDs(); }
};

struct EnemyOgreBossLoader : TableLoader<EnemyOgreBossOriData, 7> {
  static void LoadData() { ReadRows(MyString::EnemyOgreBossDir); }
  static const EnemyOgreBossOriData& GetOgreBossOriData(int ID) { return rows_.At(ID); }
  static const std::vector<int>& GetOgreBossKindIDs() { return rows_.IDs(); }
};

struct EnemyZombiesLoader : TableLoader<EnemyZombiesOriData, 42> {
  static void LoadData() { ReadRows(MyString::EnemyZombiesDir); }
  static const EnemyZombiesOriData& GetZombiesEnemyOriData(int ID) { return rows_.At(ID); }
  static const std::vector<int>& GetZombiesEnemyKindIDs() { return rows_.IDs(); }
};

struct EnemyNpcLoader : TableLoader<EnemyNpcOriData, 50> {
  static void LoadData();
  static const EnemyNpcOriData& GetNPCenemyOriData(int ID) { return rows_.At(ID); }
  static const std::vector<int>& GetNPCenemyKindIDs() { return rows_.IDs(); }
};

struct PoliceLoader : TableLoader<PoliceOriData, 9> {
  static void LoadData() { ReadRows(MyString::PoliceDir); }
  static const PoliceOriData& GetNPCenemyOriData(int ID) { return rows_.At(ID); }
  static const std::vector<int>& GetNPCenemyKindIDs() { return rows_.IDs(); }
};

struct NonTaskNpcLoader : TableLoader<NonTaskNpcOriData, 62> {
  static void LoadData() { ReadRows(MyString::NonTaskNpcDir); }
  static const NonTaskNpcOriData& GetNPCenemyOriData(int ID) { return rows_.At(ID); }
  static const std::vector<int>& GetNPCenemyKindIDs() { return rows_.IDs(); }
};

}  // namespace dw
