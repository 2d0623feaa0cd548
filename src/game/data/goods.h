// Everything that the player holds a count of: vials, ammunition, skins, gun parts, whisky, money.
#pragma once

#include "game/core/item_kinds.h"
#include "game/data/table/table.h"
#include "game/data/texts/my_string.h"

namespace dw {

struct GoodsOriData {
  int ID = 0;
  std::string name;
  DropGoodsType dropGoodsType{};
  int sell_gold = 0;  // for one unit; when 0 or less, it sells for gems
  int sell_gem = 0;

  void Describe(Fields& fields);
};

// So many of one goods row.
struct GoodsReward {
  int ID = 0;
  int num = 0;

  bool operator==(const GoodsReward&) const = default;
};

struct GoodsLoader : TableLoader<GoodsOriData, 17> {
  static constexpr int kGoldRow = 15;

  static void LoadData() { ReadRows(MyString::GoodsDir); }
  static const GoodsOriData& GetGoodsOriData(int ID) { return rows_.At(ID); }
  // Null when no row has the type.
  static const GoodsOriData* GetGoodsOriData(DropGoodsType type);
  static const std::vector<int>& GetGoodsKindIDs() { return rows_.IDs(); }

  static int GetDropGoodNumber(DropGoodsType goodType);
  // Kept between 0 and the type's capacity. A change of money counts as earned or spent.
  static void SetDropGoodNumber(DropGoodsType goodType, int num);
  static bool GetGoodHasEnooughSpace(DropGoodsType goodType, int num);
};

}  // namespace dw
