// The VIP level, which the player earns by spending, with its perks and its daily gift.
#pragma once

#include "game/data/goods.h"
#include "game/data/property_add.h"
#include "game/data/table/table.h"
#include "game/data/texts/my_string.h"

namespace dw {

// Rows go by position: nine of them serve each pair of levels, from level 2 on.
struct VipDailyBonusOriData {
  int ID = 0;
  int vip_level = 0;
  int item1_id = 0;  // a goods row
  int item1_num = 0;

  void Describe(Fields& fields);
};

struct VipDailyBonusLoader : TableLoader<VipDailyBonusOriData, 27> {
  static constexpr int kFirstGiftLevel = 2;
  static constexpr int kMaxLevel = 7;

  static void LoadData() { ReadRows(MyString::VipDailyBonusDir); }
  static const VipDailyBonusOriData& GetVipDailyBonusOriData(int ID) { return rows_.At(ID); }
  static const std::vector<int>& GetVipDailyBonusKindIDs() { return rows_.IDs(); }

  static int GetVipPoints();
  static int GetVipLevel();
  static int GetCurLevelNeedPoints(int curLevel);
  static bool IsCurLevelIsMaxLevel(int curLevel) { return curLevel >= kMaxLevel; }

  static bool HaveReward(int curLevel) { return curLevel >= kFirstGiftLevel; }
  // Draws two different gifts; none for a level that has no gift.
  static std::vector<GoodsReward> GetLevelReward(int level);

  // Always five lines; a perk that the level lacks is an empty one.
  static std::string GetCurLevelDescribe(int curLevel);
  static void SetVipPropertyAdd(int curLevel, PropertyAdd& propertyAdd);
  static int GetVipDefence(int curLevel);  // in hundredths, as it is shown
};

}  // namespace dw
