// Choosing an activity, and the four activities.
#include "game/npc/townsfolk/townsfolk.h"

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "game/characters/body/player.h"
#include "game/data/save/game_data_save.h"
#include "game/npc/common/pursuit.h"
#include "game/npc/townsfolk/coffee.h"

namespace dw {
namespace {

using Message = FSMMessageType;
using PointType = NonPermanentNpcPointType;

// Types without an activity here give Null, and ChangeNonPermanentState then sends no command.
Message CommandFor(PointType type) {
  switch (type) {
    case PointType::WanderLine:
      return Message::Npc_WanderLine;
    case PointType::Disapear:
      return Message::Npc_Disapear;
    case PointType::CrowdOfOnlook:
      return Message::Npc_CrowdOfOnlook;
    case PointType::Sitting:
      return Message::Npc_Sitting;
    default:
      return Message::Null;
  }
}

// At once, and without the agent dragging the body back to where it was.
void PlaceAt(Player& body, const Node& spot) {
  body.SetNavMesEnable(false);
  body.SetRotation(spot.Euler().y);
  body.SetPosition(spot.Position());
  body.SetNavMesEnable(true);
}

}  // namespace

// Gives back the old point, asks the area for another and sends the command that starts it. The
// point is only chosen here; the activity's Enter claims it through TakePoint. Shock, Escape and
// the finished activities all come back through this method.
void NonPermanentNpc::ChangeNonPermanentState(bool setInitPos) {
  NonPermanentNpcAreaCtrl* area = NonPermanentNpcAreaCtrl::GetInstance();
  if (area) area->SetAreaRelease(nonPermanentNpcPos);
  // A wander line would take the user's eye off the tutorial's gunman.
  const PointType ignored =
      GameDataSave::HasPlayedTutorial ? PointType::Null : PointType::WanderLine;
  NonPermanentNpcPos* point = area ? area->GetNpcLifeStyle(nonPermanentNpcPos, ignored) : nullptr;
  // Stored even when null, so that an NPC left idle does not hold on to a point it has already
  // released.
  nonPermanentNpcPos = point;
  if (!point) {
    // Only a missing area is worth a warning. An area that has nothing to offer leads to Idle
    // without one.
    if (!area) LogWarning("{} finds no activities in this place", m_dPlayer.Description());
    GetFSM().ChangeState(NonPermanentNpcStates::Idle::Instance());
    return;
  }
  if (setInitPos) {
    // Used for the first appearance, through ModelGenerate. Later changes pass false and leave the
    // body where it is, so that it walks to the new point.
    if (const Node* spot = point->GetBurnTransform()) PlaceAt(m_dPlayer, *spot);
  }
  if (const Message command = CommandFor(point->pointType); command != Message::Null) {
    TellSelf(*this, command);
  }
}

namespace NonPermanentNpcStates {
namespace {

constexpr float kLongestBlink = 0.5f, kShortestBlink = 0.2f;

// Null both when there is no point and when the point has no target, with a warning either way.
Node* Target(NonPermanentNpc& npc) {
  Node* target =
      npc.nonPermanentNpcPos ? npc.nonPermanentNpcPos->GetCommonTargetTransform() : nullptr;
  if (!target) {
    LogWarning("{} has an activity without a place to go to", npc.m_dPlayer.Description());
  }
  return target;
}

// Returns whether it is on its way.
bool WalkToTarget(NonPermanentNpc& npc) {
  const Node* target = Target(npc);
  // On false, Disappear and CrowdOfOnlook stay in their Init step, so they try again on the next
  // Execute.
  if (!target) {
    Halt(npc.m_dPlayer);
    npc.m_dPlayer.PlayIdle();
    return false;
  }
  WalkTo(npc.m_dPlayer, target->Position());
  return true;
}

// The counterpart of SetAreaRelease in BeScared and ChangeNonPermanentState. Each activity calls
// it on entry, so a point is held for as long as the activity lasts.
void TakePoint(NonPermanentNpc& npc) {
  if (NonPermanentNpcAreaCtrl* area = NonPermanentNpcAreaCtrl::GetInstance()) {
    area->SetAreaOwned(npc.nonPermanentNpcPos);
  }
}

FlexibleTimeRegulator& Timer(NonPermanentNpc& npc) {
  return npc.m_dPlayerBaseData.m_tTimeRegulator;
}

}  // namespace

// Maps commands to states, and is built once, on the first call. PlayerAttackNpc and BeHit are not
// in it: the states answer those themselves, mostly through ReactToAttack, which turns them into
// commands that are listed here.
const RoutingState<NonPermanentNpc>& GlobalPlayerState() {
  static const RoutingState<NonPermanentNpc> commands{
      {Message::InitState, Init::Instance()},
      {Message::Die, Die::Instance()},
      {Message::ToBeHitState, BeHit::Instance()},
      {Message::ModelGenerate, ModelGenerate::Instance()},
      {Message::EnemyAttack, EnemyGunShoot::Instance()},
      {Message::Npc_WanderLine, WanderLine::Instance()},
      {Message::Npc_Disapear, Disappear::Instance()},
      {Message::Npc_CrowdOfOnlook, CrowdOfOnlook::Instance()},
      {Message::Npc_Sitting, Sitting::Instance()},
      {Message::Npc_Shock, Shock::Instance()},
      {Message::Npc_Escape, Escape::Instance()},
  };
  return commands;
}

void ModelGenerate::Enter(NonPermanentNpc& npc) const { npc.ChangeNonPermanentState(true); }

void WanderLine::Enter(NonPermanentNpc& npc) const {
  npc.m_sCurWanderLineStates = WanderLineStates::Init;
  TakePoint(npc);
}

// The first pass picks a random start and direction and sets off at once; later passes do nothing
// until the body arrives, then ask the line for the next stop. No step ends the walk, so only a
// message takes the NPC off its line.
void WanderLine::Execute(NonPermanentNpc& npc) const {
  WanderLineStates& step = npc.m_sCurWanderLineStates;
  const NonPermanentNpcPos* line = npc.nonPermanentNpcPos;
  Player& body = npc.m_dPlayer;
  Random& random = Random::Shared();
  if (step == WanderLineStates::Init) {
    step = WanderLineStates::Wandering;
    // Without a line there is no count to draw from, so the index falls back to 0 and the branch
    // for a missing target below takes over.
    npc.curLineIndex = line ? random.Below(line->GetTargetTransformCount()) : 0;
    npc.isIncreasing = random.Value() > 0.5f;
  } else if (!HasArrived(body)) {
    return;
  }
  // The line gets both the index and the direction for each leg. This state sets them only at the
  // start.
  const Node* next =
      line ? line->GetWalkLineTransform(npc.curLineIndex, npc.isIncreasing) : nullptr;
  if (next) return WalkTo(body, next->Position());
  // Nowhere to go: it stays, and says so once.
  if (body.GetMoveType() != Player::MoveType::Idle) {
    LogWarning("{} has a wander line without targets", body.Description());
    Halt(body);
    body.PlayIdle();
  }
}

bool WanderLine::OnMessage(NonPermanentNpc& npc, const Telegram& telegram) const {
  return npc.ReactToAttack(telegram, true);
}

void Disappear::Enter(NonPermanentNpc& npc) const {
  npc.m_sCurDisappearStates = DisappearStates::Init;
  TakePoint(npc);
}

// Walks to the door, pauses for 0.2 to 0.5 seconds while turning, vanishes for 5 to 8 seconds and
// comes back. The state keeps counting time while the body is inactive, since Execute is what
// switches it on again.
void Disappear::Execute(NonPermanentNpc& npc) const {
  constexpr float kShortestStay = 5, kLongestStay = 8;
  DisappearStates& step = npc.m_sCurDisappearStates;
  Player& body = npc.m_dPlayer;
  FlexibleTimeRegulator& timer = Timer(npc);
  Random& random = Random::Shared();
  switch (step) {
    case DisappearStates::Init:
      if (WalkToTarget(npc)) step = DisappearStates::Walking2Point;
      break;
    case DisappearStates::Walking2Point:
      if (!HasArrived(body)) break;
      Halt(body);
      timer.ResetPeriodTime(random.Range(kShortestBlink, kLongestBlink));
      // This step is reached only after WalkToTarget has found a target, and it relies on that
      // target still being there.
      body.RotateToDes(Target(npc)->Euler().y);
      step = DisappearStates::Waiting2Disappear;
      break;
    case DisappearStates::Waiting2Disappear:
      if (!timer.IsTimeEnd()) break;
      body.SetActive(false);
      timer.ResetPeriodTime(random.Range(kShortestStay, kLongestStay));
      step = DisappearStates::Disappearing;
      break;
    case DisappearStates::Disappearing:
      if (!timer.IsTimeEnd()) break;
      // Turned round while still hidden, so nobody sees the spin: a body that went in facing 90
      // comes out facing 270.
      body.SetRotation(body.Yaw() + 180);
      body.SetActive(true);
      step = DisappearStates::Waitting2Change;
      break;
    // A step of its own, so the next activity is chosen one Execute after the body has reappeared.
    case DisappearStates::Waitting2Change:
      npc.ChangeNonPermanentState(false);
      break;
  }
}

// While the body is hidden, an attack is still taken as handled but frightens nobody. A hit is
// answered as usual.
bool Disappear::OnMessage(NonPermanentNpc& npc, const Telegram& telegram) const {
  // Indoors nobody hears the shots.
  return npc.ReactToAttack(telegram, npc.m_dPlayer.IsActive());
}

void CrowdOfOnlook::Enter(NonPermanentNpc& npc) const {
  npc.m_sCurCrowdOfOnlookStates = CrowdOfOnlookStates::Init;
  TakePoint(npc);
}

// Walks to its place, looks on for 3 to 6 seconds, fidgets, and stays 5 to 10 more before it
// changes. That makes 8 to 16 seconds at the spot, as the second wait starts together with the
// fidget.
void CrowdOfOnlook::Execute(NonPermanentNpc& npc) const {
  constexpr float kShortestLook = 3, kLongestLook = 6;
  constexpr float kShortestAfterFidget = 5, kLongestAfterFidget = 10;
  CrowdOfOnlookStates& step = npc.m_sCurCrowdOfOnlookStates;
  Player& body = npc.m_dPlayer;
  FlexibleTimeRegulator& timer = Timer(npc);
  Random& random = Random::Shared();
  switch (step) {
    case CrowdOfOnlookStates::Init:
      if (WalkToTarget(npc)) step = CrowdOfOnlookStates::Walking2Point;
      break;
    case CrowdOfOnlookStates::Walking2Point:
      if (!HasArrived(body)) break;
      Halt(body);
      timer.ResetPeriodTime(random.Range(kShortestLook, kLongestLook));
      // As in Disappear, the target was found before the walk began and is needed again here for
      // its direction.
      body.RotateToDes(Target(npc)->Euler().y);
      step = CrowdOfOnlookStates::Waiting2PlayAddIdle;
      break;
    case CrowdOfOnlookStates::Waiting2PlayAddIdle:
      if (!timer.IsTimeEnd()) break;
      body.PlayIdleAdd();
      timer.ResetPeriodTime(random.Range(kShortestAfterFidget, kLongestAfterFidget));
      step = CrowdOfOnlookStates::Waitting2Change;
      break;
    case CrowdOfOnlookStates::Waitting2Change:
      if (timer.IsTimeEnd()) npc.ChangeNonPermanentState(false);
      break;
  }
}

bool CrowdOfOnlook::OnMessage(NonPermanentNpc& npc, const Telegram& telegram) const {
  return npc.ReactToAttack(telegram, true);
}

void Sitting::Enter(NonPermanentNpc& npc) const {
  npc.m_sSittingState = SittingStates::Init;
  TakePoint(npc);
}

// Unlike the other activities it does not walk to its point but sits down on the first pass. From
// then on it sleeps or goes between stirring and sipping, and no step here picks another activity.
void Sitting::Execute(NonPermanentNpc& npc) const {
  constexpr float kSleepChance = 0.4f;
  SittingStates& step = npc.m_sSittingState;
  Player& body = npc.m_dPlayer;
  FlexibleTimeRegulator& timer = Timer(npc);
  switch (step) {
    case SittingStates::Init:
      body.DisableAllCollider();
      Halt(body);
      // A draw of up to 0.4 means sleep, which needs neither cup nor timer.
      if (Random::Shared().Value() <= kSleepChance) {
        body.animationCtrl->PlayAnimation(1, coffee::kSitDownFade, AnimationType::sittingIdle01,
                                          false);
        step = SittingStates::Sleeping;
      } else {
        // The cup is handed over by reference, so that sitting down again can destroy the one from
        // before.
        coffee::SitDownToStir(body, npc.TemGameObject, timer);
        step = SittingStates::StirCoffee;
      }
      break;
    case SittingStates::Sleeping:
      break;
    // Both steps share one call, which tells them apart by `step` and switches it whenever the
    // timer ends.
    case SittingStates::StirCoffee:
    case SittingStates::DrinkingCoffee:
      coffee::StirAndSip(body, timer, step);
      break;
  }
}

}  // namespace NonPermanentNpcStates
}  // namespace dw
