// The effects of the effect pool.
#pragma once

#include "engine/base/named_enum.h"

namespace dw {

NAMED_ENUM(Effects, Null, GunHitWood, GunHitBlood, MissionMainEffect, MissionBranchEffect,
           ShootPracticeEffect, QuickDrawEffect, HorseRideEffect, DartEffect, TwentyOneEffect,
           DestinationEffect, Gunshoot_Pistol, Gunshoot_Rifle, Gunshoot_Shotgun,
           SceneInOut_Cell_Transmit, SceneInOut_Canyon_Transmit, SceneInOut_Bar_Door,
           SceneInOut_Cemetery_Transmit, SceneInOut_Forest_Transmit, SceneInOut_Forest_Door,
           SceneInOut_Mine_Door, SceneInOut_NoviceVillage_Transmit, SceneInOut_NoviceVillage_Door);

}  // namespace dw
