// Kinds of things that the player owns, wins and pays with. The numbers are stored in saves.
#pragma once

#include "engine/base/named_enum.h"

namespace dw {

// Goods that are counted.
NAMED_ENUM(DropGoodsType, Null, BloodVial, BigBloodVial, PistolAmmo, ShotgunAmmo, RifleAmmo,
           DeerSkin, CheetahSkin, BearSkin, WolfSkin, FoxSkin, GunPart1, GunPart2, GunPart3,
           GunPart4, WHISKY, Gold, Diamond);

// The table that a reward's id refers to.
NAMED_ENUM(BoxDropType, Null, Clothes, Guns, Knifes, Goods, Horse);

NAMED_ENUM(ClothesType, Head, Body, Pants);

NAMED_ENUM(BulletType, Pistol, Shotgun, Rilfe, Null);

NAMED_ENUM(PriceType, Gem, Gold, Null);

}  // namespace dw
