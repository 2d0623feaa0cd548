/*
 * Works out the damage of knives and guns as whole numbers, from the weapon's data, the attacker's
 * bonuses and, for guns, the part hit, the kind of victim and the distance. Bonuses round up and
 * reductions round down, so the order of the steps changes the result. DamageTaken then applies
 * the victim's own defence to an attack.
 */
#include "game/player/combat/damage.h"

#include <cmath>

#include "engine/base/maths.h"
#include "game/data/texts/param_data.h"

namespace dw {
namespace {

constexpr int kTutorialShotgunDamage = 50;
constexpr int kTutorialGunDamage = 30;
constexpr float kShareAtFullRange = 0.5f;

bool IsPositive(float bonus) { return bonus > kFloatEpsilon; }
int RoundedUp(float share, int of) {
  return static_cast<int>(std::ceil(share * static_cast<float>(of)));
}
int RoundedDown(float share, int of) { return static_cast<int>(share * static_cast<float>(of)); }
int Extra(float bonus, int of) { return IsPositive(bonus) ? RoundedUp(bonus, of) : 0; }

bool IsHuman(ModelBonesType rig) {
  return rig == ModelBonesType::Cowboy || rig == ModelBonesType::NPC || rig == ModelBonesType::Lady;
}

}  // namespace

int KnifeDamage(const KnifeOriData& knife, const PropertyAdd& bonus) {
  const int base = knife.knife_atk;
  // Each bonus is taken from the base and rounded by itself: a base of 25 with two bonuses of 0.1
  // gives 25 + 3 + 3 = 31.
  return base + Extra(bonus.KnifeDamageUp, base) + Extra(bonus.AllDamageUp, base);
}

int GunDamage(const GunOriData& gun, const PropertyAdd& bonus, ColliderBodyParts part,
              ModelBonesType victim, float distance) {
  int damage = gun.gun_atk;
  if (part == ColliderBodyParts::Head) {
    damage = RoundedDown(ParamData::GunHitHeadHurtRadio, damage);
    damage += Extra(bonus.HeadshotDamageUp, damage);
  }
  const float kindBonus = IsHuman(victim) ? bonus.GunDamageUp_Human : bonus.GunDamageUp_NonHuman;
  if (IsPositive(kindBonus) || IsPositive(bonus.AllDamageUp)) {
    // The two bonuses are added before the one rounding, and apply to damage already raised by a
    // headshot: 0.25 and 0.25 on 41 add 21.
    damage += RoundedUp(kindBonus + bonus.AllDamageUp, damage);
  }

  if (distance <= gun.atk_range) return damage;
  if (distance > gun.gun_range) return 0;
  // Past both checks gun_range must exceed atk_range, so the divisor is positive. With ranges of
  // 20 and 60, a distance of 40 gives a nearness of 0.5 and a share of 0.75, so 40 becomes 30.
  const float nearness = (gun.gun_range - distance) / (gun.gun_range - gun.atk_range);
  return RoundedDown(nearness * kShareAtFullRange + 1 - kShareAtFullRange, damage);
}

int TutorialGunDamage(const GunOriData& gun) {
  const bool isShotgun = static_cast<GunType>(gun.gun_type) == GunType::LongGunShotgun;
  return isShotgun ? kTutorialShotgunDamage : kTutorialGunDamage;
}

int DamageTaken(int attack, const PropertyAdd& bonus) {
  // A defence of 0.25 turns 10 into 7; however high it is, at least 1 gets through.
  return IsPositive(bonus.defence) ? std::max(1, RoundedDown(1 - bonus.defence, attack)) : attack;
}

}  // namespace dw
