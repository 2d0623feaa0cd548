// The shop's four chests. Each offers one item of every rarity, rolled from the four slots of that
// chest's and rarity's row, and rolls again when its time is up.
#pragma once

#include <array>
#include <optional>

#include "game/data/rewards.h"
#include "game/data/table/table.h"
#include "game/data/texts/my_string.h"

namespace dw {

NAMED_ENUM(BoxType, Wooden, Bronze, Silver, Gold);
NAMED_ENUM(BoxDropLevel, VeryRare, Rare, Uncommon, Common);

constexpr int kBoxTypes = 4;
constexpr int kBoxDropLevels = 4;

struct BoxOriData {
  int ID = 0;
  BoxType boxType{};
  std::string name;
  int price_gold = 0, price_gem = 0;
  int cd_time = 0;  // hours between rolls

  void Describe(Fields& fields);
};

struct BoxDropOriData {
  int ID = 0;  // see BoxDropLoader::RowID
  int box_id = 0;
  int quality = 0;
  std::array<RewardItem, 4> items;

  void Describe(Fields& fields);
};

struct BoxRealtimeData {
  struct Chest {
    int64_t RefreshTime = -1;                 // server seconds of the last roll; -1: never
    std::array<int, kBoxDropLevels> Index{};  // the slot on offer, by BoxDropLevel
    // Goods that did not fit when the chest was opened are owed until they do.
    bool HasLaterReward = false;
    RewardItem laterReward;
  };

  std::array<Chest, kBoxTypes> chests;

  Chest& Of(BoxType boxType) { return chests.at(static_cast<size_t>(boxType)); }

  void RefreshBox(BoxType boxType);
  // A random slot of that row, and one that the player does not own while there is any.
  static int GenerateIndex(int boxDropID);

  void Describe(Fields& fields);
};

class BoxLoader : public TableLoader<BoxOriData, kBoxTypes> {
 public:
  static void LoadData();
  static void SaveBoxRealtimeData();
  // Drops owed rewards that name no item. Call it when all tables are loaded.
  static void ForgetUnknownRewards();

  static const BoxOriData& GetBoxOriData(int ID) { return rows_.At(ID); }
  static const std::vector<int>& GetBoxKindIDs() { return rows_.IDs(); }
  static BoxRealtimeData& GetBoxRealtimeData() { return record_; }

  // Rolls a chest that has never rolled, or whose time is up on the server's clock.
  static void CheckShouldRefresh(int BoxID);

  // The item on offer; nothing when the saved index is no slot, which also counts as owned.
  static std::optional<RewardItem> GetBoxDropItem(BoxType boxType, BoxDropLevel boxDropLevel);
  static bool IsBoxDropOwend(BoxType boxType, BoxDropLevel boxDropLevel);

 private:
  static inline BoxRealtimeData record_;
};

struct BoxDropLoader : TableLoader<BoxDropOriData, kBoxTypes * kBoxDropLevels> {
  static void LoadData() { ReadRows(MyString::BoxDropDir); }
  static const BoxDropOriData& GetBoxDropOriData(int ID) { return rows_.At(ID); }
  static const std::vector<int>& GetBoxDropKindIDs() { return rows_.IDs(); }

  static int RowID(BoxType boxType, BoxDropLevel boxDropLevel) {
    return kBoxDropLevels * static_cast<int>(boxType) + static_cast<int>(boxDropLevel);
  }
  // Goods and horses never count as owned.
  static bool isBoxDropOwend(BoxDropType boxDropType, int ID);
};

}  // namespace dw
