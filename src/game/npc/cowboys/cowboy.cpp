/*
 * Maps messages to a cowboy's states and plays out his death. The table serves as the global state
 * of his machine, and so answers what the current state declines; Die declines nothing. The
 * progress of the death is kept in the cowboy, because one Die object serves them all.
 */
#include "game/npc/cowboys/cowboy.h"

#include "game/npc/common/death.h"
#include "game/npc/common/pursuit.h"

namespace dw::CowboyStates {

RoutingState<Cowboy>& GlobalPlayerState() {
  // Built on the first call and shared by all cowboys, so a command added through the returned
  // reference holds for each of them.
  static RoutingState<Cowboy> commands{
      {FSMMessageType::InitState, Init::Instance()},
      {FSMMessageType::BeControlled, BeControlled::Instance()},
      {FSMMessageType::WalkRondom, WalkRandom::Instance()},
      {FSMMessageType::Die, Die::Instance()},
      {FSMMessageType::ToBeHitState, BeHit::Instance()},
      {FSMMessageType::ModelGenerate, EnemyGunShoot::Instance()},
      {FSMMessageType::EnemyAttack, EnemyGunShoot::Instance()},
      {FSMMessageType::FollowPlayerToDest, FollowPlayerToDest::Instance()},
  };
  return commands;
}

void Die::Enter(Cowboy& cowboy) const {
  cowboy.m_sCurrentDieStates = DieStates::Init;
  ReleaseHorse(cowboy);
}

void Die::Execute(Cowboy& cowboy) const {
  constexpr AnimationType kFall = AnimationType::die03;
  constexpr float kShareOfFall = 0.9f;
  DieStates& step = cowboy.m_sCurrentDieStates;
  FlexibleTimeRegulator& timer = cowboy.m_dPlayerBaseData.m_tTimeRegulator;
  Player& body = cowboy.m_dPlayer;

  switch (step) {
    case DieStates::Init:
      Halt(body);
      body.animationCtrl->PlayAnimation(1, kFall, true);
      BeginDeath(cowboy, kFall, kShareOfFall);
      step = DieStates::PlayingDieAnimation;
      break;
    case DieStates::PlayingDieAnimation:
      if (!timer.IsTimeEnd()) break;
      // The step moves on first, so that another update cannot drop or count twice. Nothing may
      // touch the cowboy after Retire, which unregisters him and destroys his node.
      step = DieStates::HasDisappeared;
      DropLoot(cowboy);
      CountKill(cowboy);
      Retire(cowboy);
      break;
    case DieStates::HasDisappeared:
      break;
  }
}

}  // namespace dw::CowboyStates
