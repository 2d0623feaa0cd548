/*
 * Fills a body with the numbers of its table row: health, identity, loot and pace, and for
 * fighters their attack data. Each ApplyStats overload goes through ApplyFighter, which calls
 * ApplyBasicStats and through it ApplySpeeds, and then adds what only its own kind of row holds.
 * The body's rig must be set by then, since it picks the acceleration.
 */
#include "game/missions/spawning/stats.h"

#include "game/characters/body/player.h"

namespace dw {
namespace {

// Metres a second squared, both to speed up and to slow down.
constexpr float kAcceleration = 5;
constexpr float kHorseAcceleration = 8;

// The wait is a parameter because gunmen keep it in shoot_time and the others in attack_wait_time.
void ApplyFighter(Player& body, const CreatureOriData& row, ScenePosType post, float attackWait) {
  ApplyBasicStats(body, row, post);
  AIdata& ai = body.m_player->AI();
  ai.canAttack = true;
  ai.attack = row.attack;
  ai.attackWaitTime = attackWait;
}

}  // namespace

void ApplyBasicStats(Player& body, const CreatureOriData& row, ScenePosType post) {
  PlayerBaseProperty& health = body.m_player->Property();
  health.m_dMaxBlood = health.m_dCurrentBlood = row.max_blood;

  AIdata& ai = body.m_player->AI();
  ai.ID = row.ID;
  ai.animalType = row.animalType;
  ai.scenePosType = post;
  // A negative item_drop means no loot, so 0 is a real item.
  if (row.item_drop >= 0) {
    ai.hasDropItem = true;
    ai.dropItemID = row.item_drop;
    ai.mustPickDropItem = row.must_pick == 1;
  }
  ApplySpeeds(body, row);
}

void ApplySpeeds(Player& body, const CreatureOriData& row) {
  MaxSpeedSprint& speeds = body.Move().m_dMaxSpeed;
  speeds.CanSprint = false;
  speeds.MaxSprintSpeed = speeds.MaxRunSpeed = row.run_speed;
  speeds.MaxWalkSpeed = row.walk_speed;
  speeds.NormalAcc = speeds.Dec =
      body.Rig() == ModelBonesType::Horse ? kHorseAcceleration : kAcceleration;
  // Comes last, when all the limits are filled in.
  body.Steering().m_dSteerData.SetMaxSpeed(speeds);
}

void ApplyStats(Player& body, const GunmanOriData& row, ScenePosType post) {
  ApplyFighter(body, row, post, row.shoot_time);
  AIdata& ai = body.m_player->AI();
  ai.gunID = row.gun_ID;
  ai.currentBulletNum = ai.maxBulletNum = row.bullet_num;
  ai.HitRate = row.hit_rate;
}

void ApplyStats(Player& body, const MeleeOriData& row, ScenePosType post) {
  ApplyFighter(body, row, post, row.attack_wait_time);
}

void ApplyStats(Player& body, const EnemyZombiesOriData& row, ScenePosType post) {
  ApplyFighter(body, row, post, row.attack_wait_time);
  body.m_player->AI().zombiesIsCrawl = row.isCrawl;
}

void ApplyStats(Player& body, const AnimalOriData& row, ScenePosType post) {
  ApplyFighter(body, row, post, row.attack_wait_time);
  // Must follow ApplyFighter, which has just set canAttack to true and would otherwise overrule
  // the row.
  body.m_player->AI().canAttack = row.canAttack;
}

}  // namespace dw
