/*
 * Finds whom a stab reaches and wounds them. Both hits walk a copied list of active characters and
 * filter it by layer and by a cone before the player; whoever passes goes to Cut, which takes the
 * damage from GetHitBlood, updates the mission's counts and only then applies the loss. The
 * missions hear of the attack once the cutting is done.
 */
#include "game/player/combat/knife_work.h"

#include "game/characters/logic/enemy_factory.h"
#include "game/core/scene_status.h"
#include "game/data/mission_objectives.h"
#include "game/data/texts/param_data.h"
#include "game/data/weapons.h"
#include "game/player/my_ctrl_player.h"
#include "game/player/staging.h"
#include "game/services/missions.h"

namespace dw {
namespace {

// A copy, because a kill can finish a mission step, and so add and remove characters.
std::vector<Ref<PlayerBase>> PossibleVictims() {
  if (SceneStatus::currentScene == GameScenes::Bar) return {};
  return EnemyFactory::GetInstance()->GetActivePlayer();
}

}  // namespace

void KnifeWork::MyKnifeHitFront(Vec3 MyPosition) {
  for (const Ref<PlayerBase>& logic : PossibleVictims()) {
    if (!logic || !IsWithinCone(logic->m_dPlayer, MyPosition, ParamData::knifeAttakAngle)) continue;
    // The first body found in the cone settles the thrust. If its layer cannot be attacked, the
    // thrust ends without trying the rest, whereas the sweep passes over such a body and goes on.
    if (!PlayerCanAttackLayer(logic->m_dPlayer.GetNode())) return;
    Cut(logic->m_dPlayer, MyPosition);
    return services::Missions().PlayerAttackedNpc(ctrl_.GetPosition());
  }
}

void KnifeWork::MyKnifeHitRange(Vec3 MyPosition) {
  PlaySound(AudioName::player_knife_swing);
  bool hitAnybody = false;
  for (const Ref<PlayerBase>& logic : PossibleVictims()) {
    if (!logic || !PlayerCanAttackLayer(logic->m_dPlayer.GetNode())) continue;
    if (!IsWithinCone(logic->m_dPlayer, MyPosition, ParamData::knifeAttackRangeAngle)) continue;
    Cut(logic->m_dPlayer, MyPosition);
    hitAnybody = true;
  }
  if (hitAnybody) services::Missions().PlayerAttackedNpc(ctrl_.GetPosition());
}

bool KnifeWork::PlayerCanAttackLayer(const Node& object) {
  const int layer = object.Layer();
  return layer == PlayState::EnemyLayer || layer == PlayState::AnimalLayer ||
         layer == PlayState::MyHorseLayer;
}

bool KnifeWork::IsWithinCone(const Player& body, Vec3 MyPosition, float halfAngle) const {
  const float reach = KnifeLoader::GetKnifeOriData(Loadout().knife_ID).atk_range;
  const Vec3 offset = Flattened(body.GetPosition() - MyPosition);
  // Squares are compared to spare a root: with a reach of 2, an offset of 1 by 1 passes, as 2 <=
  // 4. The angle is taken to either side of the heading, so a limit of 30 opens a cone of 60.
  return body.IsActive() && SquaredLength(offset) <= reach * reach &&
         Angle(ctrl_.ctrlPlayer->Heading(), offset) <= halfAngle;
}

void KnifeWork::Cut(Player& body, Vec3 MyPosition) {
  // GetHitBlood gives the knife's damage only while the cowboy's knife is enabled; otherwise it
  // would work out the gun's.
  PlayerBase& victim = *body.m_player;
  const int loseBlood =
      ctrl_.GetHitBlood(ColliderBodyParts::Body, body.GetPosition(), MyPosition, body.Rig());
  const int blood = victim.Property().m_dCurrentBlood;
  // The dying stay registered for a while, and die only once.
  const bool kills = blood > 0 && loseBlood >= blood;

  // Counted first, since the kill that ends a mission has its objectives judged at once.
  MissionSpecialData& statistics = services::Missions().SpecialData();
  statistics.SetHasUsedKnife();
  if (kills && services::Missions().ContainEnemy(victim)) {
    statistics.AddKnifeKillNum();
    statistics.AddKillEnemyNum(Play().isOnHorse);
  }
  victim.BeHit(loseBlood, ColliderBodyParts::Body);
  // BeHit also reaches those already dying, but this report is made only by the cut that takes the
  // last blood.
  if (kills) services::Missions().KilledAI(body);
  if (loseBlood >= 1 && body.UpperArm)
    ShowHitEffect(Effects::GunHitBlood, body.UpperArm->Position());
}

}  // namespace dw
