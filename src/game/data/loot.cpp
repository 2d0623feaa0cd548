/*
 * Ties the columns of the drops and the collectables to their rows, and keeps a saved record for
 * the collectables beside the table. The rows have to be read before the records, which are asked
 * for by the rows' ids.
 */
#include "game/data/loot.h"

#include "engine/base/log.h"
#include "game/data/save/game_data_save.h"
#include "game/data/save/live_records.h"
#include "game/data/texts/my_string.h"

namespace dw {

void DropItemOriData::Describe(Fields& fields) {
  // The reference makes a, b and c name the entries of items itself; with a plain auto the columns
  // would be tied to a copy.
  auto& [a, b, c] = items;
  fields("ID", ID);
  fields("item1_id", a.id)("item1_min", a.min)("item1_max", a.max)("item1_prob", a.prob);
  fields("item2_id", b.id)("item2_min", b.min)("item2_max", b.max)("item2_prob", b.prob);
  fields("item3_id", c.id)("item3_min", c.min)("item3_max", c.max)("item3_prob", c.prob);
}

void CollectableOriData::Describe(Fields& fields) {
  fields("ID", ID)("Pos_X", Pos_X)("Pos_Y", Pos_Y)("Pos_Z", Pos_Z);
  fields.Required("Scene", gameScene)("hidden", hidden);
}

void CollectableRealtimeData::Describe(Fields& fields) { fields("ID", ID)("destroy", destroy); }

void CollectableLoader::LoadData() {
  ReadRows(MyString::CollectableDir);
  records_ =
      ReadRecords<CollectableRealtimeData>(GameDataSave::CollectableRealTimeData_Name, rows_.IDs());
}

void CollectableLoader::SaveCollectableRealTimeData() {
  StoreRecords(GameDataSave::CollectableRealTimeData_Name, records_);
}

CollectableRealtimeData& CollectableLoader::GetCollectableRealtimeData(int kindID) {
  // The warning names the id but does not stop the lookup, which still goes to At.
  if (!records_.Has(kindID)) LogWarning("CollectableRealtimeData not contain ID:{}", kindID);
  return records_.At(kindID);
}

}  // namespace dw
