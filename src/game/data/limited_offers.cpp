/*
 * Tracks time-limited bundles and hands over their contents on purchase. Loading checks the table
 * and gives each offer a record; an offer shows while it is unbought and its time has not run out.
 * A purchase delivers the bundle's items, turns equipment already owned into a refund, marks the
 * offer bought and then saves.
 */
#include "game/data/limited_offers.h"

#include "game/core/mathf_vec.h"
#include "game/data/goods.h"
#include "game/data/save/game_data_save.h"
#include "game/data/save/live_records.h"
#include "game/data/texts/my_string.h"
#include "game/services/analytics.h"
#include "game/services/rewards.h"

namespace dw {
namespace {

// Losing a record later on does not start its offer again.
LimitedOfferRealtimeData FreshOffer(int /*ID*/) {
  LimitedOfferRealtimeData offer;
  // LoadTables clears this flag only after all the tables are loaded, so it still holds its value
  // here.
  if (GameDataSave::FirstInstallGame) offer.StartTime = MathfVec::GetNativeSeconds();
  return offer;
}

// True when the player had it already.
bool Deliver(const RewardItem& item) {
  if (item.type == BoxDropType::Goods) {
    const DropGoodsType type = GoodsLoader::GetGoodsOriData(item.id).dropGoodsType;
    services::Rewards().AddPlayerGoods(type, item.num);
    return false;
  }
  const std::optional<Equipment> equipment = FindEquipment(item.type, item.id);
  if (!equipment) return false;
  const bool wasOwned = equipment->own;
  // Equipment already owned pays back its own price in gems, gold or both; the item's count plays
  // no part.
  if (wasOwned && equipment->price_gem > 0) GameDataSave::AddGem(equipment->price_gem);
  if (wasOwned && equipment->price_gold > 0) GameDataSave::AddGold(equipment->price_gold);
  equipment->own = true;
  return wasOwned;
}

}  // namespace

std::vector<RewardItem> LimitedOfferOriData::Items() const {
  std::vector<RewardItem> items;
  // The three lists run in parallel; LoadData refuses a row with too few ids or counts for this
  // indexing.
  for (size_t i = 0; i < itemTypes.size(); ++i) {
    items.push_back({itemTypes[i], item_ID[i], item_num[i]});
  }
  return items;
}

void LimitedOfferOriData::Describe(Fields& fields) {
  fields("ID", ID)("item_type", itemTypes)("item_ID", item_ID)("item_num", item_num);
  fields("time", time)("price", price);
}

void LimitedOfferRealtimeData::Describe(Fields& fields) {
  fields("ID", ID)("Buyed", Buyed)("StartTime", StartTime);
}

void LimitedOfferLoader::LoadData() {
  ReadRows(MyString::LimitedOfferDir);
  for (const LimitedOfferOriData& offer : rows_) {
    const size_t items = offer.itemTypes.size();
    if (offer.item_ID.size() < items) rows_.Refuse(offer, "item_ID", "every item needs an id");
    if (offer.item_num.size() < items) rows_.Refuse(offer, "item_num", "every item needs a count");
  }
  records_ = ReadRecords<LimitedOfferRealtimeData>(GameDataSave::LimitedOfferRealTimeData_Name,
                                                   rows_.IDs(), FreshOffer);
}

void LimitedOfferLoader::SaveLimitedOfferRealTimeData() {
  StoreRecords(GameDataSave::LimitedOfferRealTimeData_Name, records_);
}

bool LimitedOfferLoader::CanShowSaleOffer() {
  const int64_t now = MathfVec::GetNativeSeconds();
  return std::ranges::any_of(records_, [now](const LimitedOfferRealtimeData& offer) {
    // With a time of 3600 and now at 10000, an unbought offer that started at 6400 or later still
    // shows.
    return !offer.Buyed && offer.StartTime >= now - rows_.At(offer.ID).time;
  });
}

bool LimitedOfferLoader::BuyedItem(int ID) {
  if (!rows_.Has(ID)) return false;
  services::Analytics().FlurryTouched(FlurryType::LTO_success, ID);
  bool refunded = false;
  // The |= runs Deliver for every item; a short-circuiting || would stop delivering after the
  // first refund.
  for (const RewardItem& item : rows_.At(ID).Items()) refunded |= Deliver(item);
  records_.At(ID).Buyed = true;
  // It cost real money, so it must outlast a crash.
  GameDataSave::SaveDatas();
  return refunded;
}

}  // namespace dw
