// The particulars of mission steps: one table for each kind of step that has any.
#pragma once

#include "game/core/character_kinds.h"
#include "game/core/mission_kinds.h"
#include "game/core/scenes.h"
#include "game/data/table/table.h"
#include "game/data/texts/my_string.h"

namespace dw {

struct MissionStepOriData {
  int ID = 0;
  std::string name;
  GameScenes gameScene{};

  void Describe(Fields& fields);
};

// A step that happens at one place of its scene.
struct MissionPlaceOriData : MissionStepOriData {
  ScenePosType scenePosType{};

  void Describe(Fields& fields);
};

// A step whose place may be guarded.
struct MissionErrandOriData : MissionPlaceOriData {
  bool hasEnemy = false;
  int kill_enemy_id = 0;  // the fight whose enemies come with the step

  void Describe(Fields& fields);
};

struct MissionArriveSceneOriData : MissionStepOriData {};
struct MissionArriveDesOriData : MissionPlaceOriData {};

struct MissionKillEnemyOriData : MissionPlaceOriData {
  // When above 0, this fight begins at the latest so many seconds after the one before it began.
  float wait_time = 0;
  std::vector<ModelBonesType> enemyTypes;
  std::vector<int> enemy_IDs;    // for each enemy, its row in the table of its kind
  int mission_limited_time = 0;  // seconds; no limit when 0 or less
  bool isSumLimitedTime = false;

  void Describe(Fields& fields);
};

struct MissionSmallGameOriData : MissionStepOriData {
  MiniGameType miniGameType{};
  int finish_time = 0;  // the target: rounds to pass, games to win, or the worst passing result
  float other_para = 0;

  void Describe(Fields& fields);
};

struct MissionFindGoodsOriData : MissionErrandOriData {
  int goods_ID = 0;  // an animal row for a horse or a person, a collectable row for an item

  void Describe(Fields& fields);
};

struct MissionBringBackOriData : MissionErrandOriData {
  int animal_ID = 0;

  void Describe(Fields& fields);
};

struct MissionArriveSceneLoader : TableLoader<MissionArriveSceneOriData, 7> {
  static void LoadData() { ReadRows(MyString::MissionArriveSceneDir); }
  static const MissionArriveSceneOriData& GetMissionArriveSceneOriData(int ID) {
    return rows_.At(ID);
  }
  static const std::vector<int>& GetMissionArriveSceneKindIDs() { return rows_.IDs(); }
};

struct MissionArriveDesLoader : TableLoader<MissionArriveDesOriData, 23> {
  static void LoadData() { ReadRows(MyString::MissionArriveDesDir); }
  static const MissionArriveDesOriData& GetMissionArriveDesOriData(int ID) { return rows_.At(ID); }
  static const std::vector<int>& GetMissionArriveDesKindIDs() { return rows_.IDs(); }
};

struct MissionKillEnemyLoader : TableLoader<MissionKillEnemyOriData, 93> {
  static void LoadData() { ReadRows(MyString::MissionKillEnemyDir); }
  static const MissionKillEnemyOriData& GetMissionKillEnemyOriData(int ID) { return rows_.At(ID); }
  static const std::vector<int>& GetMissionKillEnemyKindIDs() { return rows_.IDs(); }
};

struct MissionSmallGameLoader : TableLoader<MissionSmallGameOriData, 5> {
  static void LoadData() { ReadRows(MyString::MissionSmallGameDir); }
  static const MissionSmallGameOriData& GetMissionSmallGameOriData(int ID) { return rows_.At(ID); }
  static const std::vector<int>& GetMissionSmallGameKindIDs() { return rows_.IDs(); }
};

struct MissionFindGoodsLoader : TableLoader<MissionFindGoodsOriData, 10> {
  static void LoadData() { ReadRows(MyString::MissionFindGoodsDir); }
  static const MissionFindGoodsOriData& GetMissionFindGoodsOriData(int ID) { return rows_.At(ID); }
  static const std::vector<int>& GetMissionFindGoodsKindIDs() { return rows_.IDs(); }
};

struct MissionBringBackLoader : TableLoader<MissionBringBackOriData, 11> {
  static void LoadData() { ReadRows(MyString::MissionBringBackDir); }
  static const MissionBringBackOriData& GetMissionBringBackOriData(int ID) { return rows_.At(ID); }
  static const std::vector<int>& GetMissionBringBackKindIDs() { return rows_.IDs(); }
};

}  // namespace dw
