// The rounds of the duel and the shooting practice, and the race tracks. Times are in seconds,
// ranges include both ends, and a reward is the payout ratio of the bet.
#pragma once

#include "game/core/scenes.h"
#include "game/data/table/table.h"
#include "game/data/texts/my_string.h"

namespace dw {

struct DrawGameOriData {
  int ID = 0;
  int move_min_num = 0, move_max_num = 0;  // the opponent's moves before the draw
  float idle_min_time = 0, idle_max_time = 0;
  int move_min_step = 0, move_max_step = 0;  // the steps of one move
  float shoot_min_time = 0, shoot_max_time = 0;
  float reward = 0;

  void Describe(Fields& fields);
};

struct ShootGameOriData {
  int ID = 0;
  int can_move = 0;  // 1: the targets move
  float sum_time = 0;
  float wait_min_time = 0, wait_max_time = 0;  // before a target rises
  float hold_min_time = 0, hold_max_time = 0;  // that a still target stays up
  float move_time = 0;
  int score = 0;  // needed to pass
  float reward = 0;

  void Describe(Fields& fields);
};

struct RideGameOriData {
  int ID = 0;
  GameScenes gameScene{};
  float gold_time = 0, silver_time = 0, bronze_time = 0;  // a medal takes less than its time
  float gold_reward = 0, silver_reward = 0, bronze_reward = 0;
  float lost = 0;

  void Describe(Fields& fields);
};

struct DrawGameLoader : TableLoader<DrawGameOriData, 5> {
  static void LoadData() { ReadRows(MyString::DrawGamesDir); }
  static const DrawGameOriData& GetDrawGameOriData(int ID) { return rows_.At(ID); }
  static const std::vector<int>& GetDrawGameKindIDs() { return rows_.IDs(); }
};

struct ShootGameLoader : TableLoader<ShootGameOriData, 10> {
  static void LoadData() { ReadRows(MyString::ShootGamesDir); }
  static const ShootGameOriData& GetShootGameOriData(int ID) { return rows_.At(ID); }
  static const std::vector<int>& GetShootGameKindIDs() { return rows_.IDs(); }
};

struct RideGameLoader : TableLoader<RideGameOriData, 3> {
  static void LoadData() { ReadRows(MyString::RideGamesDir); }
  static const RideGameOriData& GetRideGameOriData(int ID) { return rows_.At(ID); }
  static const std::vector<int>& GetRideGameKindIDs() { return rows_.IDs(); }
};

}  // namespace dw
