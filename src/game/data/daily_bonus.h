// The seven-day bonus: two rewards for each day.
#pragma once

#include <array>

#include "game/data/rewards.h"
#include "game/data/table/table.h"

namespace dw {

struct DailyBonusOriData {
  int ID = 0;  // the day, from 0
  RewardItem first;
  RewardItem second;

  void Describe(Fields& fields);
};

struct DailyBonusLoader : TableLoader<DailyBonusOriData, 7> {
  // The gold that a very weak phone gets in place of each of a day's rewards.
  static constexpr std::array<int, NUM> badPhoneReward = {1000, 2000, 2500, 3000, 3500, 4000, 5000};

  static void LoadData();
  static const DailyBonusOriData& GetDailyBonusOriData(int ID) { return rows_.At(ID); }
  static const std::vector<int>& GetDailyBonusKindIDs() { return rows_.IDs(); }
};

}  // namespace dw
