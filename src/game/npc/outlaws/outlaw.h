// The logic of every hostile gunman: outlaws on foot and on horseback, the police, and the man whom
// the tutorial sets against the user. The first command says which he is:
//
//   ModelGenerate   fights on foot          RideAttack     fights from the horse that he is linked
//   to WalkRondom      only stands there       Npc_Tutorial   waits for EnemyAttack, and never
//   kills
#pragma once

#include "engine/scene/node.h"
#include "game/npc/common/behaviours.h"
#include "game/npc/common/gunfight.h"
#include "game/npc/common/kind.h"

namespace dw {

class enemy_npc;

namespace NPCenemyStates {

enum class DieStates { Init, PlayingDieAnimation, waitingToDestroy, HasDisappeared };

NAMED_ENUM(RideAttackStates, Init, HorseBeingHit, RiderBeingHit, IsTakingGuns_BeforeMount,
           IsTakingGuns_AfterMount, GunOnHandsAimed, ReadyToReloadBullet, ReloadBullets,
           GunOnReadToShoot_BeforeShoot1, GunOnReadToShoot_BeforeShoot2,
           GunOnReadToShoot_AfterShoot, RunToShootPos);

enum class FallOffHorseStates {
  Init,
  FallOffHorse_BeforeMove,
  FallOffHorse_Moving,
  FallOffHorse_Finish
};

NAMED_ENUM(TutorilaStates, WaitingAwakeIdle, WaitingToTakeGun, IsTakingGuns_BeforeMount,
           IsTakingGuns_AfterMount, GunOnHandsAimed, ReadyToReloadBullet, ReloadBullets,
           GunOnReadToShoot_BeforeShoot1, GunOnReadToShoot_BeforeShoot2,
           GunOnReadToShoot_AfterShoot);

const RoutingState<enemy_npc>& GlobalPlayerState();

struct Init final : SharedState<Init, enemy_npc> {};
using Idle = Forwarding<enemy_npc, CommonIdle>;
using WalkRandom = Forwarding<enemy_npc, CommonWalkRandom>;
using BeControlled = Forwarding<enemy_npc, CommonBeControlled>;
using BeHit = Forwarding<enemy_npc, CommonBeHit>;
using EnemyGunShoot = GunfightOnFoot<enemy_npc>;

// Steers his horse to where he sees the user, and fires from the saddle. He neither ducks nor
// flees.
struct RideAttack final : SharedState<RideAttack, enemy_npc> {
  void Enter(enemy_npc& rider) const override;
  void Execute(enemy_npc& rider) const override;
  void Exit(enemy_npc& rider) const override;
  bool OnMessage(enemy_npc& rider, const Telegram& telegram) const override;
};

// Is thrown by his dying horse, gets up on walkable ground, and fights on.
struct FallOffHorse final : SharedState<FallOffHorse, enemy_npc> {
  void Enter(enemy_npc& rider) const override;
  void Execute(enemy_npc& rider) const override;
};

// Stands facing the user, and shrugs off hits.
struct Tutorial final : SharedState<Tutorial, enemy_npc> {
  void Enter(enemy_npc& gunman) const override;
  void Execute(enemy_npc& gunman) const override;
  bool OnMessage(enemy_npc& gunman, const Telegram& telegram) const override;
};

struct Die final : Dying<Die, enemy_npc> {
  void Enter(enemy_npc& outlaw) const override;
  void Execute(enemy_npc& outlaw) const override;
};

// Takes a rider from under his horse, which would take him along when it goes, and puts him where
// the clip of his fall begins.
void Unseat(enemy_npc& rider, const Node* anchor);

}  // namespace NPCenemyStates

class enemy_npc final : public Kind<enemy_npc> {
 public:
  enemy_npc(PlayerBaseType type, Player& body, const State<enemy_npc>* initialState)
      : Kind(*this, type, body, initialState, NPCenemyStates::GlobalPlayerState()) {}

  NPCenemyStates::DieStates m_sCurrentDieStates{};
  NPCenemyStates::RideAttackStates m_sCurRideAttackStates{};
  NPCenemyStates::FallOffHorseStates m_sCurFallOffHorseStates{};
  NPCenemyStates::TutorilaStates m_sCurTutorial{};
  AnimationType dieAnimation = AnimationType::Null;
};

}  // namespace dw
