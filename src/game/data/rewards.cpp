/*
 * Turns an item type and id into a price and an owned flag, by joining the type's table row with
 * its live record, or merely tells whether the id is known.
 */
#include "game/data/rewards.h"

#include "game/data/clothes.h"
#include "game/data/goods.h"
#include "game/data/horses.h"
#include "game/data/weapons.h"

namespace dw {
namespace {

template <class Row>
Equipment EquipmentOf(Ownership& record, const Table<Row>& rows) {
  // The row is found by the ID inside the record, not by the one the caller passed.
  const Row& row = rows.At(record.ID);
  // The flag is bound by reference, so setting it in the result marks the live record itself.
  return {record.own, row.price_gold, row.price_gem};
}

}  // namespace

std::optional<Equipment> FindEquipment(BoxDropType type, int ID) {
  switch (type) {
    case BoxDropType::Clothes:
      return EquipmentOf(ClothesLoader::GetClothesRealtimeData(ID), ClothesLoader::Rows());
    case BoxDropType::Guns:
      return EquipmentOf(GunLoader::GetGunRealtimeData(ID), GunLoader::Rows());
    case BoxDropType::Knifes:
      return EquipmentOf(KnifeLoader::GetKnifeRealtimeData(ID), KnifeLoader::Rows());
    case BoxDropType::Horse:
      return EquipmentOf(HorseLoader::GetHorseRealtimeData(ID), HorseLoader::Rows());
    default:
      return std::nullopt;
  }
}

bool ItemExists(BoxDropType type, int ID) {
  switch (type) {
    case BoxDropType::Clothes:
      return ClothesLoader::Rows().Has(ID);
    case BoxDropType::Guns:
      // A gun's id is its kind, so the live records are asked here, not the rows.
      return GunLoader::GetGunRealtimeData().Has(ID);
    case BoxDropType::Knifes:
      return KnifeLoader::Rows().Has(ID);
    case BoxDropType::Horse:
      return HorseLoader::Rows().Has(ID);
    case BoxDropType::Goods:
      return GoodsLoader::Rows().Has(ID);
    default:
      return false;
  }
}

}  // namespace dw
