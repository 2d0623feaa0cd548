/*
 * Resolves a gunman's shot at the user, and finds him a better place to shoot from. FireAtUser
 * goes from the sound and the spent round to the hit and the damage. NeedsNewPosition decides
 * whether to move, and RunToNewPosition swaps the position held in the AI data.
 */
#include "game/npc/common/gun_work.h"

#include "engine/base/random.h"
#include "game/characters/logic/shoot_positions.h"
#include "game/data/loadout.h"
#include "game/npc/common/pursuit.h"
#include "game/services/player_control.h"

namespace dw {

void FireAtUser(PlayerBase& gunman, bool isFirstShoot, std::optional<int> leaveBlood) {
  const Player& body = gunman.m_dPlayer;
  gunman.AudioGunShoot();
  gunman.SubAIBullets(1);
  if (!body.EnemyGunShootHit(gunman.GetHitRate(), body.RUpperArm->Position(), isFirstShoot)) return;

  const int attack = gunman.GetAttackBlood();
  const int blood = MyPlayerLoader::GetMyPlayerRealtimeData().current_blood;
  // With 50 blood and 20 to be left, an attack of 30 still hurts, while one of 31 does nothing.
  if (leaveBlood && blood - attack < *leaveBlood) return;
  services::PlayerControl().SubPlayerBlood(attack, body.GetPosition());
}

float QuickAimSeconds() { return Random::Shared().Range(0.3f, 0.5f); }

bool NeedsNewPosition(const PlayerBase& gunman) {
  const ShootPosCtrl* positions = ShootPosCtrl::GetInstance();
  const Player* user = Player::User();
  // For the first frames of a scene the user has no model yet.
  if (!positions || !user || !user->Neck) return false;
  const Player& body = gunman.m_dPlayer;
  return positions->NeedChanggeShootPos(body.Neck->Position(), body.GetPosition(), *user);
}

// Call this only after NeedsNewPosition has said yes, which proves that the scene has positions.
bool RunToNewPosition(PlayerBase& gunman, Player& legs, HeldPosition held) {
  Ref<ShootPos>& position = gunman.AI().shootPos;
  if (position && held == HeldPosition::MayKeep) position->hasEnemy = false;
  ShootPos* chosen =
      ShootPosCtrl::GetInstance()->GetBestShootPos(gunman.m_dPlayer.GetPosition(), UserPosition());
  // The old position stays taken if the search found nothing or chose it again; otherwise it is
  // free for others.
  if (position) position->hasEnemy = !chosen || chosen == position.Get();
  if (!chosen) return false;
  position = chosen;
  RunTo(legs, chosen->Position());
  return true;
}

}  // namespace dw
