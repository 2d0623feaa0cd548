/*
 * Ties the step tables to their structs by chaining: a derived Describe calls that of its base
 * first and then adds its own columns. Describe is not virtual, so leaving out the base call would
 * leave the shared fields, such as ID, at their defaults.
 */
#include "game/data/mission_steps.h"

namespace dw {

void MissionStepOriData::Describe(Fields& fields) {
  fields("ID", ID)("name", name).Required("scene", gameScene);
}

void MissionPlaceOriData::Describe(Fields& fields) {
  MissionStepOriData::Describe(fields);
  fields.Required("destination", scenePosType);
}

void MissionErrandOriData::Describe(Fields& fields) {
  MissionPlaceOriData::Describe(fields);
  fields.Required("has_enemy", hasEnemy)("kill_enemy_id", kill_enemy_id);
}

void MissionKillEnemyOriData::Describe(Fields& fields) {
  MissionPlaceOriData::Describe(fields);
  // The two lists belong together by position: the second type goes with the second id.
  fields("wait_time", wait_time)("enemy_types", enemyTypes)("enemy_IDs", enemy_IDs);
  fields("mission_limited_time", mission_limited_time).Required("is_sum_time", isSumLimitedTime);
}

void MissionSmallGameOriData::Describe(Fields& fields) {
  MissionStepOriData::Describe(fields);
  fields.Required("mini_game_type", miniGameType);
  fields("finish_time", finish_time)("other_para", other_para);
}

void MissionFindGoodsOriData::Describe(Fields& fields) {
  MissionErrandOriData::Describe(fields);
  fields("goods_ID", goods_ID);
}

void MissionBringBackOriData::Describe(Fields& fields) {
  MissionErrandOriData::Describe(fields);
  fields("animal_ID", animal_ID);
}

}  // namespace dw
