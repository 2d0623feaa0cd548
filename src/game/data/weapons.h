// Guns and knives. A kind of gun has one row for each level, and goes by the id of its level 0.
#pragma once

#include <array>
#include <map>

#include "game/core/item_kinds.h"
#include "game/data/save/live_records.h"

namespace dw {

struct GunOriData {
  int ID = 0;  // the kind's id plus the level
  std::string name;
  int gun_type = 0;       // a GunType
  int gun_src_index = 0;  // of the model
  int gun_kind_ID = 0;
  int gun_level = 0;
  int gun_atk = 0;
  float gun_range = 0;    // a shot does nothing beyond it
  float atk_range = 0;    // and full damage up to here
  float shoot_time = 0;   // seconds between shots
  float reload_time = 0;  // as a multiple of the reload clip's length
  int bullet_ID = 0;
  int bullet_num = 0;                 // the magazine's size
  int price_gold = 0, price_gem = 0;  // of the gun at level 0, else of the upgrade to this level

  void Describe(Fields& fields);
};

struct GunRealtimeData : Ownership {
  int currentLevel = 0;
  int bulletsNum = 0;  // in the magazine; they are part of the ammunition count

  void Describe(Fields& fields);
};

struct KnifeOriData {
  int ID = 0;
  std::string name;
  int knife_src_index = 0;  // of the model
  int knife_atk = 0;
  float atk_range = 0;
  int price_gold = 0, price_gem = 0;

  void Describe(Fields& fields);
};

using KnifeRealtimeData = Ownership;

class GunLoader : public TableLoader<GunOriData, 242> {
 public:
  static constexpr int kMaxLevel = 10;

  static void LoadData();
  static void SaveGunRealTimeData();

  static const GunOriData& GetGunOriData(int ID) { return rows_.At(ID); }
  static const Table<GunOriData>& GetGunOriData() { return rows_; }
  static const std::vector<int>& GetGunKindIDs() { return records_.IDs(); }
  static GunRealtimeData& GetGunRealtimeData(int kindID);
  static Table<GunRealtimeData>& GetGunRealtimeData() { return records_; }

  // The kind's row at its present level; null for an id that is no kind, such as -1.
  static const GunOriData* GetOwnedGunLevelData(int kindID);
  // A level that the kind lacks gives its nearest one.
  static const GunOriData& GetOwnedGunLevelData(int kindID, int curLevel);

  static int GetGunOwnNum();
  static int GetGunMaxLevelNum();
  // Whether any owned gun costs at least one of these prices.
  static bool HasBuyedGoodWeapon(int MinGold, int MinGem);

 private:
  static bool CheckKind(int kindID);

  static inline std::map<int, int> levelCounts_;  // by kind
  static inline Table<GunRealtimeData> records_;
};

class KnifeLoader : public TableLoader<KnifeOriData, 8> {
 public:
  static void LoadData();
  static void SaveKnifeRealTimeData();

  static const KnifeOriData& GetKnifeOriData(int ID) { return rows_.At(ID); }
  static const Table<KnifeOriData>& GetKnifeOriData() { return rows_; }
  static const std::vector<int>& GetKnifeKindIDs() { return rows_.IDs(); }
  static KnifeRealtimeData& GetKnifeRealtimeData(int ID) { return records_.At(ID); }
  static Table<KnifeRealtimeData>& GetKnifeRealtimeData() { return records_; }
  static int GetKnifeOwnNum() { return records_.CountIf(&Ownership::own); }

 private:
  static inline Table<KnifeRealtimeData> records_;
};

// The spare parts that an upgrade costs, by the level that it starts from.
struct WeaponUpgradeNeed {
  static constexpr std::array<DropGoodsType, GunLoader::kMaxLevel> UpgradeNeedType = {
      DropGoodsType::GunPart1, DropGoodsType::GunPart1, DropGoodsType::GunPart1,
      DropGoodsType::GunPart2, DropGoodsType::GunPart2, DropGoodsType::GunPart2,
      DropGoodsType::GunPart3, DropGoodsType::GunPart3, DropGoodsType::GunPart3,
      DropGoodsType::GunPart4};
  static constexpr std::array UpgradeNeedNum = {5, 15, 25, 5, 15, 25, 5, 15, 25, 5};
};

}  // namespace dw
