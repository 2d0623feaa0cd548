#pragma once

#include "game/core/effects.h"
#include "game/core/zones.h"

namespace dw {

// What an effect looks like. Effects of one type share a pool.
NAMED_ENUM(EffectType, Null = 0, GunHitWood, GunHitBlood, MissionReceiveEffect = 10,
           MiniGameEffect = 20, DestinationEffect = 30, Gunshoot_Pistol = 40, Gunshoot_Rifle,
           Gunshoot_Shotgun, SceneTransmit, SceneOpenDoor);

// Both give Null for an unknown effect.
namespace EffectConvert {

EffectType ToEffectType(Effects effect);
ColliderType ToColliderType(Effects effect);

}  // namespace EffectConvert
}  // namespace dw
