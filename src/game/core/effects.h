// The effects of the effect pool, and how one is asked for.
#pragma once

#include "engine/scene/node.h"
#include "game/core/scenes.h"

namespace dw {

NAMED_ENUM(Effects, Null, GunHitWood, GunHitBlood, MissionMainEffect, MissionBranchEffect,
           ShootPracticeEffect, QuickDrawEffect, HorseRideEffect, DartEffect, TwentyOneEffect,
           DestinationEffect, Gunshoot_Pistol, Gunshoot_Rifle, Gunshoot_Shotgun,
           SceneInOut_Cell_Transmit, SceneInOut_Canyon_Transmit, SceneInOut_Bar_Door,
           SceneInOut_Cemetery_Transmit, SceneInOut_Forest_Transmit, SceneInOut_Forest_Door,
           SceneInOut_Mine_Door, SceneInOut_NoviceVillage_Transmit, SceneInOut_NoviceVillage_Door);

struct EffectParam {
  static constexpr float kUntilDeleted = -1;

  Vec3 pos{0};  // in the world; for a muzzle flash, in the space of `followTarget`
  Vec3 rot{0};
  float duration = 1;  // seconds of game time
  Ref<Node> followTarget;
  ScenePosType scenePosType = ScenePosType::Null;
  bool enableBoxCollider = true;
};

}  // namespace dw
