/*
 * Runs a horse through idling, being ridden, walking to its stall and dying. Messages pick the
 * state through the routing table, and each state with several stages keeps its current one on the
 * Horse, since the state objects are shared. Hits that make the horse flinch, and its death, are
 * passed on to the rider, whose own logic decides what becomes of him.
 */
#include "game/npc/horses/horse.h"

#include "game/npc/common/behaviours.h"
#include "game/npc/common/death.h"
#include "game/npc/common/enemy_pool.h"
#include "game/world/posts.h"

namespace dw::HorseStates {
namespace {

using MoveType = Player::MoveType;

constexpr float kFlinchChance = 0.5f;

void TellRider(const Horse& horse, FSMMessageType message) {
  const Player* rider = horse.m_dMyHorseOrPlayer;
  // Two links can be absent: the horse may carry nobody, and the body it carries may have no logic
  // to receive a message. Either way nothing is sent.
  if (!rider || !rider->m_player) return;
  MessageDispatcher::DispatchMsg(MessageDispatcher::SENDER_ID_IRRELEVANT, rider->m_player->ID(),
                                 message);
}

// Null outside the village.
const Node* Stall() {
  const ScenePosCtrl* positions = ScenePosCtrl::GetInstance();
  return positions ? positions->GetScenePos(ScenePosType::NV_StableHorseB) : nullptr;
}

}  // namespace

const RoutingState<Horse>& GlobalPlayerState() {
  static const RoutingState<Horse> commands{
      {FSMMessageType::Idle, Idle::Instance()},
      {FSMMessageType::Die, Die::Instance()},
      {FSMMessageType::BeingRide, BeingRiding::Instance()},
      {FSMMessageType::Mission_BringHorseBack, WalkToStable::Instance()},
  };
  return commands;
}

void Idle::Enter(Horse& horse) const { horse.m_dPlayer.PlayIdle(); }

void BeingRiding::Enter(Horse& horse) const {
  horse.m_sCurBeingRidingStates = BeingRidingStates::Init;
}

bool BeingRiding::OnMessage(Horse& horse, const Telegram& telegram) const {
  switch (telegram.msg) {
    case FSMMessageType::RiderDie:
      // Drops the link to the dead man, so that later hits and the horse's own death are not
      // reported to him.
      horse.SetMyHorseOrRider(nullptr);
      return true;
    case FSMMessageType::BeHit:
      // A hit that causes no flinch still counts as handled, and the rider does not hear of it.
      if (!Flinches(telegram.Extra<ColliderBodyParts>(), kFlinchChance)) return true;
      horse.m_dPlayer.animationCtrl->PlayAnimation(1, AnimationType::horseBeHit_horse, true);
      TellRider(horse, FSMMessageType::HorseBeHit);
      return true;
    default:
      return false;
  }
}

void WalkToStable::Enter(Horse& horse) const {
  horse.m_sCurWalkToStableStates = WalkToStableStates::Init;
}

void WalkToStable::Execute(Horse& horse) const {
  WalkToStableStates& step = horse.m_sCurWalkToStableStates;
  Player& body = horse.m_dPlayer;
  switch (step) {
    case WalkToStableStates::Init:
      // Without a stall the walk is over at once, and the horse stays where it is.
      step = Stall() ? WalkToStableStates::Walking : WalkToStableStates::Reached;
      if (!Stall()) break;
      body.SetCurrentMoveStates(MoveType::NavAgentMove, body.Move().m_dMaxSpeed.MaxWalkSpeed);
      body.SetNavMesDestination(Stall()->Position());
      break;
    case WalkToStableStates::Walking:
      if (!body.IsArriveXZ()) break;
      body.SetCurrentMoveStates(MoveType::Idle);
      // Turned only after it has halted, so that it ends up facing the way the stall does.
      body.RotateToDes(Stall()->Euler().y);
      step = WalkToStableStates::Reached;
      break;
    case WalkToStableStates::Reached:
      break;
  }
}

bool WalkToStable::OnMessage(Horse& horse, const Telegram& telegram) const {
  if (telegram.msg != FSMMessageType::Mission_PlayTouchAni) return false;
  horse.m_dPlayer.PlayNpcShow();
  return true;
}

void Die::Enter(Horse& horse) const {
  horse.m_sCurrentHorseDieStates = DieStates::Init;
  // Sent on entry, ahead of the death clip, which gives the rider time to leave the saddle before
  // the body is handed to EnemyGC.
  TellRider(horse, FSMMessageType::HorseDie);
}

void Die::Execute(Horse& horse) const {
  DieStates& step = horse.m_sCurrentHorseDieStates;
  FlexibleTimeRegulator& timer = horse.m_dPlayerBaseData.m_tTimeRegulator;
  Player& body = horse.m_dPlayer;
  switch (step) {
    case DieStates::Init:
      body.SetCurrentMoveStates(MoveType::Idle);
      body.DisableAllCollider();
      // PlayHorseToDie both starts the clip and returns the time to wait for it.
      timer.ResetPeriodTime(body.PlayHorseToDie());
      step = DieStates::PlayingDieAnimation;
      break;
    case DieStates::PlayingDieAnimation:
      if (!timer.IsTimeEnd()) break;
      // The step moves on first, so loot and removal happen once. Loot comes before EnemyGC
      // because it still needs the horse.
      step = DieStates::HasDisappeared;
      DropLoot(horse);
      EnermyGC::GetInstance()->EnemyGC(body);
      break;
    case DieStates::HasDisappeared:
      break;
  }
}

}  // namespace dw::HorseStates
