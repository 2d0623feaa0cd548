// Eight suits of three pieces: suit k is the hat k, the coat k + 8 and the trousers k + 16.
#pragma once

#include "game/data/property_add.h"
#include "game/data/save/live_records.h"

namespace dw {

struct ClothesOriData {
  int ID = 0;  // also the index of the model
  std::string name;
  int src_index = 0;  // of the icon
  int hp = 0;         // defence in hundredths
  int price_gold = 0, price_gem = 0;
  // The bonus for wearing the whole suit is the one of its hat.
  PropertyAddType bonusType{};
  int bonusAmount = 0;  // in hundredths, but for HpAdd

  void Describe(Fields& fields);
};

using ClothesRealtimeData = Ownership;

class ClothesLoader : public TableLoader<ClothesOriData, 24> {
 public:
  static constexpr int kSuits = 8;

  static void LoadData();
  static void SaveClothesRealTimeData();

  static const ClothesOriData& GetClothesOriDataID(int ID) { return rows_.At(ID); }
  static const ClothesOriData& GetClothesOriDatasIndex(int index) {
    return rows_.AtPosition(index);
  }
  static const Table<ClothesOriData>& GetClothesOriDatasID() { return rows_; }
  static const std::vector<int>& GetClothesKindIDs() { return rows_.IDs(); }
  static ClothesRealtimeData& GetClothesRealtimeData(int ID) { return records_.At(ID); }
  static Table<ClothesRealtimeData>& GetClothesRealtimeData() { return records_; }

  static bool IsSuit(int headID, int bodyID, int pantID);
  static int GetSuitOwnNum();

  // Adds the bonuses of what the player wears.
  static void AddClothesProperty(PropertyAdd& propertyAdd);
  static void AddProperty(PropertyAddType propertyType, int add, PropertyAdd& propertyAdd);

 private:
  static inline Table<ClothesRealtimeData> records_;
};

}  // namespace dw
