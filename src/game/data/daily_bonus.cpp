/*
 * Reads the table of daily rewards and, on the weakest phones, overwrites both rewards of each day
 * with gold.
 */
#include "game/data/daily_bonus.h"

#include "game/core/device_tier.h"
#include "game/data/goods.h"
#include "game/data/texts/my_string.h"

namespace dw {

void DailyBonusOriData::Describe(Fields& fields) {
  fields("ID", ID);
  fields.Required("first_type", first.type)("first_id", first.id)("first_num", first.num);
  fields.Required("second_type", second.type)("second_id", second.id)("second_num", second.num);
}

void DailyBonusLoader::LoadData() {
  ReadRows(MyString::DailyBonusDir);
  if (!DeviceTier::IsVeryBadPhone()) return;
  for (int day = 0; day < NUM; ++day) {
    // The day is looked up as a row's ID, so the table needs 0 to 6; day 2 becomes 2500 gold
    // twice.
    DailyBonusOriData& bonus = rows_.At(day);
    bonus.first = bonus.second = {BoxDropType::Goods, GoodsLoader::kGoldRow, badPhoneReward[day]};
  }
}

}  // namespace dw
