/*
 * Reads and sets the player's counts through one list that maps each goods type to its counter in
 * the save. The list holds pointers to the save's own fields, so there is no second copy to keep
 * in step. A type missing from the list reads as 0, ignores writes and has room for anything.
 */
#include "game/data/goods.h"

#include "game/data/save/counters.h"
#include "game/data/save/game_data_save.h"
#include "game/services/hud.h"

namespace dw {
namespace {

using Save = GameDataSave;
using enum DropGoodsType;

struct Stock {
  DropGoodsType type;
  int* count;
  const int* capacity = nullptr;  // null: no limit
};

constexpr Stock kStocks[] = {
    {BloodVial, &Save::MinBloodCurNum, &Save::MinBloodMaxNum},
    {BigBloodVial, &Save::MaxBloodCurNum, &Save::MaxBloodMaxNum},
    {PistolAmmo, &Save::PistolBullet, &Save::PistolBulletMax},
    {ShotgunAmmo, &Save::ShotgunBullet, &Save::ShotgunBulletMax},
    {RifleAmmo, &Save::RilfeBullet, &Save::RilfeBulletMax},
    {DeerSkin, &Save::AniSkinDeer},
    {CheetahSkin, &Save::AniSkinCheetah},
    {BearSkin, &Save::AniSkinBeer},
    {WolfSkin, &Save::AniSkinWolf},
    {FoxSkin, &Save::AniSkinFox},
    {GunPart1, &Save::GunPart1},
    {GunPart2, &Save::GunPart2},
    {GunPart3, &Save::GunPart3},
    {GunPart4, &Save::GunPart4},
    {WHISKY, &Save::CollectableBottle},
    {Gold, &Save::Gold},
    {Diamond, &Save::Gem},
};

const Stock* FindStock(DropGoodsType type) {
  const Stock* found = std::ranges::find(kStocks, type, &Stock::type);
  return found == std::end(kStocks) ? nullptr : found;
}

bool IsAmmunition(DropGoodsType type) {
  return type == PistolAmmo || type == ShotgunAmmo || type == RifleAmmo;
}

}  // namespace

void GoodsOriData::Describe(Fields& fields) {
  fields("ID", ID)("name", name).Required("type", dropGoodsType);
  fields("sell_gold", sell_gold)("sell_gem", sell_gem);
}

// The first matching row wins.
const GoodsOriData* GoodsLoader::GetGoodsOriData(DropGoodsType type) {
  return rows_.FindIf([type](const GoodsOriData& row) { return row.dropGoodsType == type; });
}

int GoodsLoader::GetDropGoodNumber(DropGoodsType goodType) {
  const Stock* stock = FindStock(goodType);
  return stock ? *stock->count : 0;
}

void GoodsLoader::SetDropGoodNumber(DropGoodsType goodType, int num) {
  const Stock* stock = FindStock(goodType);
  if (!stock) return;
  num = std::max(num, 0);
  // Money takes a difference rather than a new total: going from 300 to 250 passes -50. Widening
  // before the negation keeps the lowest int from overflowing.
  const int change = SaturatedSum(num, -int64_t{*stock->count});
  if (goodType == Gold) {
    Save::AddGold(change);
  } else if (goodType == Diamond) {
    Save::AddGem(change);
  } else {
    *stock->count = stock->capacity ? std::min(num, *stock->capacity) : num;
    // Comes after the new count is stored, so that the HUD's check can see it.
    if (IsAmmunition(goodType)) services::Hud().CheckShootAndReloadButton();
  }
}

// Works in 64 bits so that the subtraction can't overflow. With a capacity of 30 and 28 held, 2
// more fit and 3 don't.
bool GoodsLoader::GetGoodHasEnooughSpace(DropGoodsType goodType, int num) {
  const Stock* stock = FindStock(goodType);
  return !stock || !stock->capacity || int64_t{*stock->capacity} - *stock->count >= num;
}

}  // namespace dw
