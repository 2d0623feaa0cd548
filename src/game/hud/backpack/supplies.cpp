/*
 * Gives vials and ammunition one face, though their figures live in two loaders: the queries test
 * IsVial and turn to BloodLoader or BulletLoader. A null from Of is how callers tell all other
 * goods apart.
 */
#include "game/hud/backpack/supplies.h"

#include <algorithm>

#include "game/data/goods.h"
#include "game/data/save/game_data_save.h"

namespace dw {

const Supply* Supply::Of(DropGoodsType kind) {
  using enum DropGoodsType;
  // Built once, at the first call. Each capacity is bound by reference, so an entry follows later
  // changes to the save data instead of holding an old copy.
  static const Supply kSupplies[] = {
      {BloodVial, BulletType::Null, GameDataSave::MinBloodMaxNum, "Blood Vial",
       FlurryType::blood_expand},
      {BigBloodVial, BulletType::Null, GameDataSave::MaxBloodMaxNum, "Big Blood Vial",
       FlurryType::bigblood_expand},
      {PistolAmmo, BulletType::Pistol, GameDataSave::PistolBulletMax, "Pistol Ammo",
       FlurryType::pistol_expand},
      {ShotgunAmmo, BulletType::Shotgun, GameDataSave::ShotgunBulletMax, "Shotgun Ammo",
       FlurryType::shotgun_expand},
      {RifleAmmo, BulletType::Rilfe, GameDataSave::RilfeBulletMax, "Rifle Ammo",
       FlurryType::rifle_expand},
  };
  const auto found = std::ranges::find(kSupplies, kind, &Supply::kind);
  // For an array the search returns a plain pointer, and the static storage keeps it valid after
  // the call.
  return found == std::end(kSupplies) ? nullptr : found;
}

const SupplyOriData& Supply::Row() const {
  if (IsVial()) return BloodLoader::GetBloodOriData(IsBigVial());
  return BulletLoader::GetBulletOriData(bullet);
}

bool Supply::CanExpand() const {
  return IsVial() ? BloodLoader::CanExpand(IsBigVial()) : BulletLoader::CanExpand(bullet);
}

CapacityExpansion Supply::NextExpansion() const {
  return IsVial() ? BloodLoader::GetExpandDropItem(IsBigVial())
                  : BulletLoader::GetExpandDropItem(bullet).value();
}

std::string_view NameOfGoods(DropGoodsType kind) {
  if (const Supply* supply = Supply::Of(kind)) return supply->Row().name;
  const GoodsOriData* row = GoodsLoader::GetGoodsOriData(kind);
  return row ? row->name : std::string_view();
}

std::string CountText(DropGoodsType kind) {
  return fmt::format("x{}", GoodsLoader::GetDropGoodNumber(kind));
}

}  // namespace dw
