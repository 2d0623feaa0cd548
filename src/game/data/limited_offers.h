// The special offers. Each runs from the first launch until it is bought or its time is up.
#pragma once

#include "game/data/rewards.h"
#include "game/data/table/table.h"

namespace dw {

struct LimitedOfferOriData {
  int ID = 0;
  // These three run in parallel.
  std::vector<BoxDropType> itemTypes;
  std::vector<int> item_ID;
  std::vector<int> item_num;
  int time = 0;  // the seconds that it runs
  float price = 0;

  std::vector<RewardItem> Items() const;

  void Describe(Fields& fields);
};

struct LimitedOfferRealtimeData {
  int ID = 0;
  bool Buyed = false;
  int64_t StartTime = -1;  // seconds on the device's clock

  void Describe(Fields& fields);
};

class LimitedOfferLoader : public TableLoader<LimitedOfferOriData, 3> {
 public:
  static void LoadData();
  static void SaveLimitedOfferRealTimeData();

  static const LimitedOfferOriData& GetLimitedOfferOriDataID(int ID) { return rows_.At(ID); }
  static const std::vector<int>& GetLimitedOfferKindIDs() { return rows_.IDs(); }
  static LimitedOfferRealtimeData& GetLimitedOfferRealtimeData(int ID) { return records_.At(ID); }
  static Table<LimitedOfferRealtimeData>& GetLimitedOfferRealtimeData() { return records_; }

  static bool CanShowSaleOffer();
  // Delivers an offer that has been paid for, each time it is called, and saves. What the player
  // already owns is refunded at its shop price; the result tells whether there was any such item.
  static bool BuyedItem(int ID);

 private:
  static inline Table<LimitedOfferRealtimeData> records_;
};

}  // namespace dw
