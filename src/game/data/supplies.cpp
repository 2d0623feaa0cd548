/*
 * Loads the ammunition and vial tables, fills a new game's counts and capacities from them, and
 * works out what the next growth of a capacity costs. Each LoadData checks the steps first, which
 * lets ExpansionFrom index the costs without a test of its own. FirstInstallGame must already have
 * its stored value by then, since it decides whether the seeding happens. Asking for an expansion
 * changes nothing: the caller gets the cost and the new capacity.
 */
#include "game/data/supplies.h"

#include "game/data/goods.h"
#include "game/data/save/counters.h"
#include "game/data/save/game_data_save.h"
#include "game/data/texts/my_string.h"

namespace dw {
namespace {

using Save = GameDataSave;

template <class Supply>
void CheckSteps(const Table<Supply>& supplies) {
  for (const Supply& supply : supplies) {
    // Surplus costs are accepted; a missing one stops the load.
    if (supply.expand_spend.size() < supply.max_list.size()) {
      supplies.Refuse(supply, "expand_spend", "every step of max_list needs a cost");
    }
  }
}

void Seed(const SupplyOriData& supply, int& count, int& capacity) {
  count = supply.origin_own;
  capacity = supply.origin_max;
}

}  // namespace

CapacityExpansion SupplyOriData::ExpansionFrom(int capacity) const {
  const DropGoodsType material = GoodsLoader::GetGoodsOriData(expand_mat).dropGoodsType;
  for (size_t step = 0; step < max_list.size(); ++step) {
    // Strictly less, so a capacity that sits on a step moves to the next. With a max_list of 60
    // and 90 and a capacity of 60, the result is 90 at the cost expand_spend[1].
    if (capacity < max_list[step]) return {material, expand_spend[step], max_list[step]};
  }
  // From 90 upwards in that example, each growth adds max_more for max_spend.
  return {material, max_spend, SaturatedSum(capacity, max_more)};
}

void SupplyOriData::Describe(Fields& fields) {
  fields("ID", ID)("name", name)("origin_own", origin_own)("origin_max", origin_max);
  fields("max_list", max_list)("expand_mat", expand_mat)("expand_spend", expand_spend);
  fields("max_more", max_more)("max_spend", max_spend);
  fields("price_gold", price_gold)("price_gem", price_gem);
}

void BulletOriData::Describe(Fields& fields) {
  SupplyOriData::Describe(fields);
  fields("bullet_type", bullet_type)("sell_num", sell_num);
}

void BloodOriData::Describe(Fields& fields) {
  SupplyOriData::Describe(fields);
  fields("recover_blood", recover_blood);
}

void BulletLoader::LoadData() {
  ReadRows(MyString::BulletsDir);
  CheckSteps(rows_);
  // Later launches keep the player's own counts, which the table must not reset.
  if (!Save::FirstInstallGame) return;
  Seed(GetBulletOriData(BulletType::Pistol), Save::PistolBullet, Save::PistolBulletMax);
  Seed(GetBulletOriData(BulletType::Rilfe), Save::RilfeBullet, Save::RilfeBulletMax);
  Seed(GetBulletOriData(BulletType::Shotgun), Save::ShotgunBullet, Save::ShotgunBulletMax);
}

const BulletOriData& BulletLoader::GetBulletOriData(BulletType type) {
  for (int ID = 0; ID < NUM; ++ID) {
    // IDs are tried from 0 to 2, so a gap before the match throws.
    if (rows_.At(ID).bullet_type == static_cast<int>(type)) return rows_.At(ID);
  }
  return rows_.At(0);
}

std::optional<CapacityExpansion> BulletLoader::GetExpandDropItem(BulletType type) {
  const BulletOriData& row = GetBulletOriData(type);
  switch (type) {
    case BulletType::Pistol:
      return row.ExpansionFrom(Save::PistolBulletMax);
    case BulletType::Shotgun:
      return row.ExpansionFrom(Save::ShotgunBulletMax);
    case BulletType::Rilfe:
      return row.ExpansionFrom(Save::RilfeBulletMax);
    default:
      return std::nullopt;
  }
}

void BloodLoader::LoadData() {
  ReadRows(MyString::BloodsDir);
  CheckSteps(rows_);
  if (!Save::FirstInstallGame) return;
  Seed(GetBloodOriData(false), Save::MinBloodCurNum, Save::MinBloodMaxNum);
  Seed(GetBloodOriData(true), Save::MaxBloodCurNum, Save::MaxBloodMaxNum);
}

CapacityExpansion BloodLoader::GetExpandDropItem(bool isBigBlood) {
  return GetBloodOriData(isBigBlood)
      .ExpansionFrom(isBigBlood ? Save::MaxBloodMaxNum : Save::MinBloodMaxNum);
}

}  // namespace dw
