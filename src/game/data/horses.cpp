/*
 * Loads the horse table with a live ownership record for each horse, and saves those records.
 */
#include "game/data/horses.h"

#include "game/data/save/game_data_save.h"
#include "game/data/texts/my_string.h"

namespace dw {

void HorseOriData::Describe(Fields& fields) {
  fields("ID", ID)("name", name)("src_index", src_index)("blood", blood);
  fields("walk_speed", walk_speed)("run_speed", run_speed)("max_run_speed", max_run_speed);
  fields("acc", acc)("sprintAcc", sprintAcc)("dec", dec);
  fields("max_run_time", max_run_time)("max_run_recover_time", max_run_recover_time);
  fields("price_gold", price_gold)("price_gem", price_gem);
}

void HorseLoader::LoadData() {
  ReadRows(MyString::HorseDir);
  // The rows come first because their ids are what the records are read for; before ReadRows there
  // would be none to pass.
  records_ = ReadRecords<HorseRealtimeData>(GameDataSave::HorseRealTimeData_Name, rows_.IDs());
}

void HorseLoader::SaveHorseRealTimeData() {
  StoreRecords(GameDataSave::HorseRealTimeData_Name, records_);
}

}  // namespace dw
