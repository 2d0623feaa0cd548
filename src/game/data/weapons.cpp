/*
 * Loads the gun and knife tables and pairs them with the player's saved records of what is owned.
 * LoadData fills the rows first, then the records, and the lookups rely on both. A gun's record is
 * kept per kind, and its current level picks the row to use. Changes to the records reach the save
 * through the two Save methods.
 */
#include "game/data/weapons.h"

#include "engine/base/log.h"
#include "game/data/save/game_data_save.h"
#include "game/data/texts/my_string.h"

namespace dw {
namespace {

// The starting pistol is nearly empty, so that the tutorial gets to teach reloading.
constexpr int kStartingPistol = 0;
constexpr int kStartingPistolRounds = 2;

// Reads the kind's row of level 0, so the table has to be loaded before any record is made.
GunRealtimeData FreshGun(int kindID) {
  GunRealtimeData gun;
  gun.bulletsNum = GunLoader::GetGunOriData(kindID).bullet_num;
  if (kindID == kStartingPistol) gun.bulletsNum = std::min(gun.bulletsNum, kStartingPistolRounds);
  return gun;
}

}  // namespace

void GunOriData::Describe(Fields& fields) {
  fields("ID", ID)("name", name)("gun_type", gun_type)("gun_src_index", gun_src_index);
  fields("gun_kind_ID", gun_kind_ID)("gun_level", gun_level)("gun_atk", gun_atk);
  fields("gun_range", gun_range)("atk_range", atk_range);
  fields("shoot_time", shoot_time)("reload_time", reload_time);
  fields("bullet_ID", bullet_ID)("bullet_num", bullet_num);
  fields("price_gold", price_gold)("price_gem", price_gem);
}

void GunRealtimeData::Describe(Fields& fields) {
  // This Describe hides the inherited one, so the ownership fields are left out unless it is
  // called here.
  Ownership::Describe(fields);
  fields("currentLevel", currentLevel)("bulletsNum", bulletsNum);
}

void KnifeOriData::Describe(Fields& fields) {
  fields("ID", ID)("name", name)("knife_src_index", knife_src_index);
  fields("knife_atk", knife_atk)("atk_range", atk_range);
  fields("price_gold", price_gold)("price_gem", price_gem);
}

void GunLoader::LoadData() {
  ReadRows(MyString::GunsDir);
  std::vector<int> kinds;
  levelCounts_.clear();
  for (const GunOriData& gun : rows_) {
    if (gun.gun_level == 0) {
      kinds.push_back(gun.ID);
      // Starts at 0 because the increment below counts the level 0 row too; a kind with levels 0
      // to 10 ends at 11.
      levelCounts_[gun.ID] = 0;
    }
    const auto kind = levelCounts_.find(gun.gun_kind_ID);
    if (kind == levelCounts_.end()) {
      rows_.Refuse(gun, "gun_kind_ID", "the kind's row of level 0 has to come first");
    }
    ++kind->second;
  }
  records_ = ReadRecords<GunRealtimeData>(GameDataSave::GunRealTimeData_Name, kinds, FreshGun);
}

void GunLoader::SaveGunRealTimeData() {
  StoreRecords(GameDataSave::GunRealTimeData_Name, records_);
}

bool GunLoader::CheckKind(int kindID) {
  if (records_.Has(kindID)) return true;
  LogWarning("GunRealtimeData not contain ID:{}", kindID);
  return false;
}

GunRealtimeData& GunLoader::GetGunRealtimeData(int kindID) {
  // The result is not needed here: the call is made for the warning, which names the id before At
  // looks it up.
  CheckKind(kindID);
  return records_.At(kindID);
}

const GunOriData* GunLoader::GetOwnedGunLevelData(int kindID) {
  if (!CheckKind(kindID)) return nullptr;
  return &GetOwnedGunLevelData(kindID, records_.At(kindID).currentLevel);
}

const GunOriData& GunLoader::GetOwnedGunLevelData(int kindID, int curLevel) {
  if (!CheckKind(kindID)) throw Error("{} is no kind of gun", kindID);
  // Row ids are the kind's id plus the level, so the levels must run on without gaps. With 11
  // rows, level 12 is clamped to 10 and level -1 to 0.
  return rows_.At(kindID + std::max(0, std::min(curLevel, levelCounts_.at(kindID) - 1)));
}

int GunLoader::GetGunOwnNum() { return records_.CountIf(&Ownership::own); }

int GunLoader::GetGunMaxLevelNum() {
  return records_.CountIf([](const GunRealtimeData& gun) { return gun.currentLevel >= kMaxLevel; });
}

bool GunLoader::HasBuyedGoodWeapon(int MinGold, int MinGem) {
  return std::ranges::any_of(records_, [&](const GunRealtimeData& gun) {
    // A record's ID is its kind, so this is the level 0 row and its price is that of the gun, not
    // of an upgrade.
    const GunOriData& row = rows_.At(gun.ID);
    return gun.own && (row.price_gold >= MinGold || row.price_gem >= MinGem);
  });
}

void KnifeLoader::LoadData() {
  ReadRows(MyString::KnifesDir);
  // Knives have no levels, so each row is a kind and gets its own record.
  records_ = ReadRecords<KnifeRealtimeData>(GameDataSave::KnifeRealTimeData_Name, rows_.IDs());
}

void KnifeLoader::SaveKnifeRealTimeData() {
  StoreRecords(GameDataSave::KnifeRealTimeData_Name, records_);
}

}  // namespace dw
