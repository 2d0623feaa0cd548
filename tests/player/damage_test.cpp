/*
 * Checks the arithmetic of gun, knife and defence with plain calls, without a running game. The
 * expected numbers pin down how bonuses combine and which way each result is rounded, so a change
 * in the order of the steps shows up as a difference of one.
 */
#include "game/player/combat/damage.h"

#include "support/support.h"

namespace dw {
namespace {

using enum ColliderBodyParts;
using Rig = ModelBonesType;

// A head doubles the 40 to 80. Its bonus and the general one then multiply: 80 x 1.25 x 1.5 = 150.
// Bonuses round up once at the end: 40 x 1.01 x 1.01 = 40.8 gives 41, where rounding after each
// would give 42.
TEST(Damage, AGunsDependsOnThePartTheVictimTheBonusesAndTheDistance) {
  const GunOriData gun{.gun_atk = 40, .gun_range = 30, .atk_range = 10};
  const struct {
    const char* what;
    PropertyAdd bonus;
    ColliderBodyParts part;
    Rig victim;
    // Full damage up to 10, falling evenly to half at 30 and nothing beyond. At 20.5 the share is
    // 0.7375, and 29.5 becomes 29.
    float distance;
    int damage;
  } cases[] = {
      {"in range", {}, Body, Rig::NPC, 10, 40},
      {"the head", {}, Head, Rig::NPC, 5, 80},
      {"a head bonus", {.HeadshotDamageUp = 0.25f}, Head, Rig::NPC, 5, 100},
      {"a head bonus on the body", {.HeadshotDamageUp = 0.25f}, Body, Rig::NPC, 5, 40},
      {"a bonus rounds up", {.GunDamageUp_Human = 0.01f}, Body, Rig::Lady, 5, 41},
      {"the dead are not human", {.GunDamageUp_Human = 0.5f}, Body, Rig::Zombies, 5, 40},
      {"nor is a horse", {.GunDamageUp_NonHuman = 0.5f}, Body, Rig::Horse, 5, 60},
      {"two bonuses round once",
       {.GunDamageUp_Human = 0.01f, .AllDamageUp = 0.01f},
       Body,
       Rig::Cowboy,
       5,
       41},
      {"on top of the head's",
       {.HeadshotDamageUp = 0.25f, .AllDamageUp = 0.5f},
       Head,
       Rig::Wolf,
       5,
       150},
      // In double precision this product is a little over 4.
      {"single precision", {.AllDamageUp = 0.1f}, Body, Rig::NPC, 5, 44},
      {"falling off rounds down", {}, Body, Rig::NPC, 20.5f, 29},
      {"at full range", {}, Head, Rig::NPC, 30, 40},
      {"beyond it", {.AllDamageUp = 1}, Head, Rig::NPC, 30.01f, 0},
  };
  for (const auto& [what, bonus, part, victim, distance, damage] : cases) {
    EXPECT_EQ(GunDamage(gun, bonus, part, victim, distance), damage) << what;
  }
}

TEST(Damage, AKnifesBonusesAreEachTakenOnItsBase) {
  const KnifeOriData knife{.knife_atk = 15};
  EXPECT_EQ(KnifeDamage(knife, {.HeadshotDamageUp = 1, .GunDamageUp_Human = 1}), 15);
  // 7.5 and 1.5 are rounded up separately to 8 and 2, which makes 25; adding the bonuses first
  // would give 24.
  EXPECT_EQ(KnifeDamage(knife, {.KnifeDamageUp = 0.5f, .AllDamageUp = 0.1f}), 15 + 8 + 2);
}

// What is left rounds down, so 7.5 becomes 7, but with some defence it is at least 1, even for an
// attack of 0. Without defence an attack of 0 stays 0.
TEST(Damage, AnyDefenceLetsAtLeastOneThrough) {
  const struct {
    float defence;
    int attack;
    int taken;
  } cases[] = {{0, 10, 10}, {0, 0, 0}, {0.5f, 10, 5}, {0.25f, 10, 7}, {0.5f, 1, 1}, {0.5f, 0, 1}};
  for (const auto& [defence, attack, taken] : cases) {
    EXPECT_EQ(DamageTaken(attack, {.defence = defence}), taken) << defence << " against " << attack;
  }
}

}  // namespace
}  // namespace dw
