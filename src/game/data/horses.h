/*
 * Pairs fixed horse stats with records of what the player owns, both looked up by the same ids.
 * The rows are handed out read-only, while the records come back as mutable references that
 * callers change in place until a save stores them.
 */
#pragma once

#include "game/data/save/live_records.h"

namespace dw {

struct HorseOriData {
  int ID = 0;
  std::string name;
  int src_index = 0;  // of the model
  int blood = 0;
  float walk_speed = 0, run_speed = 0;
  float max_run_speed = 0;  // in a sprint
  float acc = 0, sprintAcc = 0, dec = 0;
  float max_run_time = 0;  // the seconds that a sprint lasts
  float max_run_recover_time = 0;
  int price_gold = 0, price_gem = 0;

  void Describe(Fields& fields);
};

using HorseRealtimeData = Ownership;

class HorseLoader : public TableLoader<HorseOriData, 6> {
 public:
  static void LoadData();
  static void SaveHorseRealTimeData();

  static const HorseOriData& GetHorseOriDataID(int ID) { return rows_.At(ID); }
  // Takes a place in the table's order, which need not equal the horse's ID.
  static const HorseOriData& GetHorseOriDataIndex(int index) { return rows_.AtPosition(index); }
  static const Table<HorseOriData>& GetHorseOriDatasID() { return rows_; }
  static const std::vector<int>& GetHorseKindIDs() { return rows_.IDs(); }
  static HorseRealtimeData& GetHorseRealtimeData(int ID) { return records_.At(ID); }
  static Table<HorseRealtimeData>& GetHorseRealtimeData() { return records_; }
  // Tests each record's own flag.
  static int GetHorseOwnNum() { return records_.CountIf(&Ownership::own); }

 private:
  static inline Table<HorseRealtimeData> records_;
};

}  // namespace dw
