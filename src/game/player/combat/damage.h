// The arithmetic of hurting and being hurt. Every product is in single precision and is rounded at
// once, so the order of the steps matters.
#pragma once

#include "game/core/character_kinds.h"
#include "game/data/property_add.h"
#include "game/data/weapons.h"

namespace dw {

int KnifeDamage(const KnifeOriData& knife, const PropertyAdd& bonus);
// Full up to the gun's `atk_range`, falling to half at its `gun_range`, and nothing beyond.
int GunDamage(const GunOriData& gun, const PropertyAdd& bonus, ColliderBodyParts part,
              ModelBonesType victim, float distance);
// The same wherever it hits, so that the tutorial's gunman falls on cue.
int TutorialGunDamage(const GunOriData& gun);
// What is left of an attack on the player. Any defence lets at least 1 through.
int DamageTaken(int attack, const PropertyAdd& bonus);

}  // namespace dw
