// Ammunition and healing vials: goods that the player can carry only so many of.
#pragma once

#include <optional>

#include "game/core/item_kinds.h"
#include "game/data/table/table.h"

namespace dw {

// The next growth of a capacity, and the goods that pay for it.
struct CapacityExpansion {
  DropGoodsType needDropGoodType{};
  int needDropGoodNum = 0;
  int expandNum = 0;  // the capacity afterwards

  bool operator==(const CapacityExpansion&) const = default;
};

struct SupplyOriData {
  int ID = 0;
  std::string name;
  int origin_own = 0, origin_max = 0;  // the count and the capacity of a new game
  std::vector<int> max_list;           // the steps of the capacity, rising
  int expand_mat = 0;                  // the goods row that pays for a step
  std::vector<int> expand_spend;       // how many of them, for each step
  int max_more = 0, max_spend = 0;     // the size and the cost of every step after those
  int price_gold = 0, price_gem = 0;

  CapacityExpansion ExpansionFrom(int capacity) const;

  void Describe(Fields& fields);
};

struct BulletOriData : SupplyOriData {
  int bullet_type = 0;  // a BulletType
  int sell_num = 0;     // the rounds that the price buys

  void Describe(Fields& fields);
};

struct BloodOriData : SupplyOriData {
  int recover_blood = 0;

  void Describe(Fields& fields);
};

struct BulletLoader : TableLoader<BulletOriData, 3> {
  static void LoadData();
  static const BulletOriData& GetBulletOriData(int ID) { return rows_.At(ID); }
  // Row 0 when no row has the type.
  static const BulletOriData& GetBulletOriData(BulletType type);
  static const std::vector<int>& GetBulletKindIDs() { return rows_.IDs(); }

  static bool CanExpand(BulletType) { return true; }
  // Nothing for BulletType::Null.
  static std::optional<CapacityExpansion> GetExpandDropItem(BulletType type);
};

// Row 0 is the small vial and row 1 the big one.
struct BloodLoader : TableLoader<BloodOriData, 2> {
  static void LoadData();
  static const BloodOriData& GetBloodOriData(int ID) { return rows_.At(ID); }
  static const BloodOriData& GetBloodOriData(bool isBigBlood) {
    return rows_.At(isBigBlood ? 1 : 0);
  }
  static const std::vector<int>& GetBloodKindIDs() { return rows_.IDs(); }
  static bool GetIsBigBlood(int ID) { return ID != 0; }

  static bool CanExpand(bool /*isBigBlood*/) { return true; }
  static CapacityExpansion GetExpandDropItem(bool isBigBlood);
};

}  // namespace dw
