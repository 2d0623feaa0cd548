/*
 * Ties the columns of the creature tables to their fields and loads the outlaws' table. Each
 * Describe of a derived type calls its base first, so a column added to a base reaches all the
 * tables built on it.
 */
#include "game/data/creatures.h"

#include "game/data/texts/my_string.h"

namespace dw {

void CreatureOriData::Describe(Fields& fields) {
  fields("ID", ID)("name", name).Required("animal_type", animalType);
  fields("max_blood", max_blood)("attack", attack);
  fields("walk_speed", walk_speed)("run_speed", run_speed);
  fields("must_pick", must_pick)("item_drop", item_drop);
}

void MeleeOriData::Describe(Fields& fields) {
  CreatureOriData::Describe(fields);
  fields("attack_range", attack_range)("attack_wait_time", attack_wait_time);
}

void GunmanOriData::Describe(Fields& fields) {
  CreatureOriData::Describe(fields);
  fields("gun_ID", gun_ID)("range", range)("bullet_num", bullet_num);
  fields("hit_rate", hit_rate)("shoot_time", shoot_time)("horse_ID", horse_ID);
}

void AnimalOriData::Describe(Fields& fields) {
  MeleeOriData::Describe(fields);
  fields.Required("can_attack", canAttack);
}

void EnemyZombiesOriData::Describe(Fields& fields) {
  MeleeOriData::Describe(fields);
  fields.Required("is_crawl", isCrawl);
}

void EnemyNpcOriData::Describe(Fields& fields) {
  GunmanOriData::Describe(fields);
  fields("knife_ID", knife_ID);
}

void PoliceOriData::Describe(Fields& fields) {
  GunmanOriData::Describe(fields);
  fields("knife_ID", knife_ID);
}

void NonTaskNpcOriData::Describe(Fields& fields) {
  GunmanOriData::Describe(fields);
  fields.Required("scene_pos_type", scenePosType);
}

// The three flags are worked out from the ids, so they can be set only after ReadRows has filled
// the rows. Zero is a valid id and a negative one means none: gun_ID 0 with knife_ID -1 gives an
// outlaw with a gun and no knife.
void EnemyNpcLoader::LoadData() {
  ReadRows(MyString::EnemyNpcDir);
  for (EnemyNpcOriData& outlaw : rows_) {
    outlaw.isUsingGun = outlaw.gun_ID >= 0;
    outlaw.isUsingKnife = outlaw.knife_ID >= 0;
    outlaw.isUsingHorse = outlaw.horse_ID >= 0;
  }
}

}  // namespace dw
