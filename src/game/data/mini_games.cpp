/*
 * Ties the columns of the duel, shooting and race tables to the fields of their rows. The quoted
 * names belong to the tables, so renaming a field must leave them as they are.
 */
#include "game/data/mini_games.h"

namespace dw {

void DrawGameOriData::Describe(Fields& fields) {
  fields("ID", ID)("reward", reward);
  fields("move_min_num", move_min_num)("move_max_num", move_max_num);
  fields("idle_min_time", idle_min_time)("idle_max_time", idle_max_time);
  fields("move_min_step", move_min_step)("move_max_step", move_max_step);
  fields("shoot_min_time", shoot_min_time)("shoot_max_time", shoot_max_time);
}

void ShootGameOriData::Describe(Fields& fields) {
  fields("ID", ID)("can_move", can_move)("sum_time", sum_time);
  fields("wait_min_time", wait_min_time)("wait_max_time", wait_max_time);
  fields("hold_min_time", hold_min_time)("hold_max_time", hold_max_time);
  fields("move_time", move_time)("score", score)("reward", reward);
}

void RideGameOriData::Describe(Fields& fields) {
  // The column is named scene though the field is gameScene, and it is read through Required,
  // unlike the numbers below.
  fields("ID", ID).Required("scene", gameScene);
  fields("gold_time", gold_time)("silver_time", silver_time)("bronze_time", bronze_time);
  fields("gold_reward", gold_reward)("silver_reward", silver_reward);
  fields("bronze_reward", bronze_reward)("lost", lost);
}

}  // namespace dw
