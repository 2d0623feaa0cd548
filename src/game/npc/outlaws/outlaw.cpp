/*
 * Routes an outlaw's messages to his states and carries out his death, on foot or from the saddle.
 * Dying releases the horse on entry, then plays the fitting fall, lets the body lie for a moment,
 * drops loot and retires him. The tutorial is told of the death and of any dropped item along the
 * way.
 */
#include "game/npc/outlaws/outlaw.h"

#include "game/data/save/game_data_save.h"
#include "game/npc/common/death.h"
#include "game/npc/common/pursuit.h"

namespace dw::NPCenemyStates {
namespace {

AnimationType FallFromSaddle(enemy_npc& rider) {
  AnimationCtrl& clips = *rider.m_dPlayer.animationCtrl;
  clips.StopAnimationLayer1();
  // Needs the horse link still in place. The anchor is read from the horse before the call, since
  // Unseat clears that link.
  Unseat(rider, rider.m_dMyHorseOrPlayer->DieFallOff);
  clips.PlayAnimation(1, 0, AnimationType::horseFallDie, 1, true);
  return AnimationType::horseFallDie;
}

AnimationType Collapse(Player& body) {
  Halt(body);
  return body.PlayDieAnimation();
}

}  // namespace

const RoutingState<enemy_npc>& GlobalPlayerState() {
  static const RoutingState<enemy_npc> commands{
      {FSMMessageType::InitState, Init::Instance()},
      {FSMMessageType::Idle, Idle::Instance()},
      {FSMMessageType::BeControlled, BeControlled::Instance()},
      {FSMMessageType::WalkRondom, WalkRandom::Instance()},
      {FSMMessageType::Die, Die::Instance()},
      {FSMMessageType::ToBeHitState, BeHit::Instance()},
      {FSMMessageType::ModelGenerate, EnemyGunShoot::Instance()},
      {FSMMessageType::EnemyAttack, EnemyGunShoot::Instance()},
      {FSMMessageType::RideAttack, RideAttack::Instance()},
      {FSMMessageType::FallOffHorse, FallOffHorse::Instance()},
      {FSMMessageType::Npc_Tutorial, Tutorial::Instance()},
  };
  return commands;
}

void Die::Enter(enemy_npc& outlaw) const {
  outlaw.m_sCurrentDieStates = DieStates::Init;
  outlaw.m_dPlayer.EnableTimeRotate(false);
  ReleaseHorse(outlaw);
}

void Die::Execute(enemy_npc& outlaw) const {
  constexpr float kShareOfFall = 0.95f;
  constexpr float kLiesStillSeconds = 0.3f;
  DieStates& step = outlaw.m_sCurrentDieStates;
  FlexibleTimeRegulator& timer = outlaw.m_dPlayerBaseData.m_tTimeRegulator;

  switch (step) {
    case DieStates::Init:
      step = DieStates::PlayingDieAnimation;
      // The saddle is checked before either fall starts, because FallFromSaddle takes him off the
      // horse.
      outlaw.dieAnimation =
          outlaw.GetPlayerIsOnHorse() ? FallFromSaddle(outlaw) : Collapse(outlaw.m_dPlayer);
      BeginDeath(outlaw, outlaw.dieAnimation, kShareOfFall);
      TellTutorial(outlaw, FSMMessageType::Die);
      break;
    case DieStates::PlayingDieAnimation:
      if (!timer.IsTimeEnd()) break;
      // The regulator that timed the fall is used again for the time he lies still.
      timer.ResetPeriodTime(kLiesStillSeconds);
      step = DieStates::waitingToDestroy;
      break;
    case DieStates::waitingToDestroy:
      if (!timer.IsTimeEnd()) break;
      step = DieStates::HasDisappeared;
      // Loot may yield nothing, and then there is no position to report.
      if (const Node* drop = DropLoot(outlaw)) {
        TellTutorial(outlaw, FSMMessageType::DropItem, drop->Position());
      }
      // Kills made before the tutorial has been played do not count.
      if (GameDataSave::HasPlayedTutorial) CountKill(outlaw);
      Retire(outlaw);
      break;
    case DieStates::HasDisappeared:
      break;
  }
}

}  // namespace dw::NPCenemyStates
