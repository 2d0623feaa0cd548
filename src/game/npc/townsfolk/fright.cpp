// What shots, stabs and hits do to townsfolk, and how they die.
#include "engine/base/random.h"
#include "game/characters/body/player.h"
#include "game/characters/logic/enemy_factory.h"
#include "game/core/mathf_vec.h"
#include "game/core/play_state.h"
#include "game/data/loadout.h"
#include "game/npc/common/death.h"
#include "game/npc/common/gunfight.h"
#include "game/npc/common/pursuit.h"
#include "game/npc/townsfolk/townsfolk.h"

namespace dw {
namespace {

using Message = FSMMessageType;

// Height is left out, so a user on a balcony counts as near as one at its foot. The result stays
// squared, so callers compare it with a squared radius.
float GroundDistanceSquared(Vec3 a, Vec3 b) { return SquaredLength(Flattened(a - b)); }

bool UserHoldsKnife() { return !MyPlayerLoader::GetMyPlayerRealtimeData().isUsingGun; }

}  // namespace

// The rig sets the radius and the weapon in use shrinks it: a Lady is alarmed within 25 by a gun
// but within 18 by a knife. Rigs not named in the switch get 15 for either weapon.
float NonPermanentNpc::GetShockRadius() const {
  const bool knife = UserHoldsKnife();
  switch (Property().modelType) {
    case ModelBonesType::Cowboy:
    case ModelBonesType::NPC:
      return knife ? 15 : 20;
    case ModelBonesType::Lady:
      return knife ? 18 : 25;
    default:
      return 15;
  }
}

// The edge counts as dangerous. With a radius of 20, a user 12 away along one ground axis and 16
// along the other gives 144 + 256 = 400, which equals 20 * 20 and returns true.
bool NonPermanentNpc::IsDangerousRange() const {
  const float radius = GetShockRadius();
  return GroundDistanceSquared(UserPosition(), m_dPlayer.GetPosition()) <= radius * radius;
}

// Not the plain opposite of IsDangerousRange: the margin leaves a band that is neither. With a
// radius of 20, a user 21 away is no longer dangerous but not yet safe, which keeps a frightened
// NPC from calming down right at the edge.
bool NonPermanentNpc::IsSafeRange() const {
  constexpr float kMargin = 1.5f;
  const float radius = GetShockRadius() + kMargin;
  return GroundDistanceSquared(UserPosition(), m_dPlayer.GetPosition()) >= radius * radius;
}

// The point is released before the message goes out, so others may have it while this one is
// frightened. The pointer itself is kept, and ChangeNonPermanentState later passes it on when it
// asks for the next activity.
void NonPermanentNpc::BeScared() {
  constexpr float kFleeChance = 0.8f;
  if (NonPermanentNpcAreaCtrl* area = NonPermanentNpcAreaCtrl::GetInstance()) {
    area->SetAreaRelease(nonPermanentNpcPos);
  }
  const bool tooNear = GroundDistanceSquared(UserPosition(), m_dPlayer.GetPosition()) <=
                       kShockedWithin * kShockedWithin;
  // Within kShockedWithin the chance is not even drawn and the NPC freezes. Further out, a draw
  // below 0.8 makes it run.
  const bool flees = !tooNear && Random::Shared().Value() < kFleeChance;
  TellSelf(*this, flees ? Message::Npc_Escape : Message::Npc_Shock);
}

// True means the message has been dealt with, not that the NPC was frightened: a shot out of
// range, or one with canBeScared false, is still used up here. Other messages return false.
bool NonPermanentNpc::ReactToAttack(const Telegram& telegram, bool canBeScared) {
  switch (telegram.msg) {
    case Message::PlayerAttackNpc:
      if (canBeScared && IsDangerousRange()) BeScared();
      return true;
    case Message::BeHit:
      // An armed NPC skips the flinch and goes straight to the gunfight. An unarmed one goes to
      // BeHit, which decides afterwards between shock and flight.
      TellSelf(*this, m_dPlayer.PlayerHasGun() ? Message::EnemyAttack : Message::ToBeHitState);
      return true;
    default:
      return false;
  }
}

// Tries one random swerve away from the user first, then a sweep of fixed directions. Returns
// false when no try finds walkable ground, and Escape then turns to shock.
bool NonPermanentNpc::GetEscapePos(Vec3& position) const {
  constexpr float kTooShort = 0.00001f;
  constexpr float kWidestSwerve = 60, kNearest = 20, kFarthest = 30;
  constexpr float kSnap = 2, kWideSnap = 5, kStep = 45;
  constexpr int kDirections = 8;
  Random& random = Random::Shared();
  const Vec3 here = m_dPlayer.GetPosition();
  const Vec3 away = Flattened(here - UserPosition());
  // Normalising a zero vector would divide by zero, so a user on the same ground spot gives a zero
  // direction instead.
  const auto normalised = [&](Vec3 v) {
    return glm::length(v) < kTooShort ? Vec3(0) : glm::normalize(v);
  };

  const Vec3 swerved = normalised(MathfVec::TurnVec3WithAngle(
      away, random.Range(-kWidestSwerve, kWidestSwerve), RotatePlane::Y));
  // Drawn once and used for the later tries as well, so the sweep changes only the direction, not
  // how far it looks.
  const float distance = random.Range(kNearest, kFarthest);
  if (MathfVec::SampleNavMesh(here + swerved * distance, PlayState::NavMeshAllMask, position,
                              kSnap)) {
    return true;
  }
  // Eight steps of 45 degrees make a full circle, starting straight away from the user. The random
  // side decides which way round it goes: 0, 45, 90 up to 315, or the same angles negative. The
  // wider snap accepts ground that the first try would have turned down.
  const float side = random.Value() <= 0.5f ? -1.f : 1.f;
  for (int i = 0; i < kDirections; ++i) {
    const Vec3 direction =
        normalised(MathfVec::TurnVec3WithAngle(away, side * i * kStep, RotatePlane::Y));
    if (MathfVec::SampleNavMesh(here + direction * distance, PlayState::NavMeshAllMask, position,
                                kWideSnap)) {
      return true;
    }
  }
  return false;
}

namespace NonPermanentNpcStates {
namespace {

FlexibleTimeRegulator& Timer(NonPermanentNpc& npc) {
  return npc.m_dPlayerBaseData.m_tTimeRegulator;
}
FlexibleTimeRegulator& Timer2(NonPermanentNpc& npc) {
  return npc.m_dPlayerBaseData.m_tTimeRegulator2;
}

// Takes over the main timer, which until now paced the looks back during the run, as the length of
// the rest.
void StandAndWatchUser(NonPermanentNpc& npc, float seconds) {
  Halt(npc.m_dPlayer);
  TurnToUser(npc.m_dPlayer);
  Timer(npc).ResetPeriodTime(seconds);
  npc.m_sEscapeState = EscapeStates::WaittingToRecover;
}

}  // namespace

void Shock::Enter(NonPermanentNpc& npc) const { npc.m_sShockState = ShockStates::Init; }

// Two timers run side by side. The first ends the fright by itself after 5 to 9 seconds; the
// second asks every 2 seconds whether the user has gone. Either one lets the NPC take up a new
// activity.
void Shock::Execute(NonPermanentNpc& npc) const {
  constexpr float kShortest = 5, kLongest = 9, kLookBack = 2;
  Player& body = npc.m_dPlayer;
  if (npc.m_sShockState == ShockStates::Init) {
    Halt(body);
    body.PlayShockAni();
    Timer(npc).ResetPeriodTime(Random::Shared().Range(kShortest, kLongest));
    Timer2(npc).ResetPeriodTime(kLookBack);
    npc.m_sShockState = ShockStates::Shocking;
    return;
  }
  bool recovers = Timer(npc).IsTimeEnd();
  // Distance is looked at only when this timer ends, so a user who leaves just after a check is
  // noticed up to about two seconds later. Restarting it here keeps the checks coming.
  if (Timer2(npc).IsTimeEnd()) {
    Timer2(npc).ReEnableRegulator();
    recovers = recovers || npc.IsSafeRange();
  }
  if (!recovers) return;
  body.PlayLayerTopTransition();
  npc.ChangeNonPermanentState(false);
}

// A shot counts here at whatever distance, since the range test in ReactToAttack is passed by.
// Only the main timer restarts; the check for a safe distance goes on as before.
bool Shock::OnMessage(NonPermanentNpc& npc, const Telegram& telegram) const {
  if (telegram.msg != Message::PlayerAttackNpc) return npc.ReactToAttack(telegram, false);
  // Every shot makes it start over.
  Timer(npc).ReEnableRegulator();
  return true;
}

void Escape::Enter(NonPermanentNpc& npc) const { npc.m_sEscapeState = EscapeStates::Init; }

// Looks towards the user, runs, then stands watching until it recovers. The main timer serves each
// step in turn, while the second one measures the whole run from its start.
void Escape::Execute(NonPermanentNpc& npc) const {
  constexpr float kShortestLook = 1, kLongestLook = 1.5f;
  constexpr float kShortestLeg = 2, kLongestLeg = 3, kLimit = 5;
  constexpr float kShortestRest = 4, kLongestRest = 8;
  constexpr float kShortestPause = 3, kLongestPause = 5;
  EscapeStates& step = npc.m_sEscapeState;
  Player& body = npc.m_dPlayer;
  FlexibleTimeRegulator& timer = Timer(npc);
  Random& random = Random::Shared();
  switch (step) {
    case EscapeStates::Init:
      Halt(body);
      timer.ResetPeriodTime(random.Range(kShortestLook, kLongestLook));
      body.PlayLookAround(body.IsStandingOnYourRight(UserPosition()) ? AnimationType::look_R
                                                                     : AnimationType::look_L);
      step = EscapeStates::LookingAround;
      break;
    case EscapeStates::LookingAround: {
      if (!timer.IsTimeEnd()) break;
      body.PlayLayerTopTransition();
      Vec3 refuge{0};
      if (!npc.GetEscapePos(refuge)) {
        TellSelf(npc, Message::Npc_Shock);
        break;
      }
      RunTo(body, refuge);
      // The shorter time paces the looks back on the way; kLimit decides what happens on arrival.
      timer.ResetPeriodTime(random.Range(kShortestLeg, kLongestLeg));
      Timer2(npc).ResetPeriodTime(kLimit);
      step = EscapeStates::Escapeing;
      break;
    }
    case EscapeStates::Escapeing:
      if (HasArrived(body)) {
        // Arriving near the user within 5 seconds means the flight failed, and it freezes. A Lady
        // who arrives after 4 seconds with an armed user 22 away is still inside her 25 and goes
        // into shock; after 6 seconds she would stand and watch instead.
        if (!npc.IsDangerousRange() || Timer2(npc).IsTimeEnd()) {
          // Gives the main timer at least four new seconds, so the look back below does not also
          // fire in this pass and shorten the rest.
          StandAndWatchUser(npc, random.Range(kShortestRest, kLongestRest));
        } else {
          TellSelf(npc, Message::Npc_Shock);
        }
      }
      // It looks back now and then, and stops once it has run far enough.
      if (timer.IsTimeEnd()) {
        timer.ReEnableRegulator();
        // If the user is still near, nothing changes and it runs on to the same refuge.
        if (!npc.IsDangerousRange()) {
          StandAndWatchUser(npc, random.Range(kShortestPause, kLongestPause));
        }
      }
      break;
    case EscapeStates::WaittingToRecover:
      TurnToUser(body);
      if (timer.IsTimeEnd()) npc.ChangeNonPermanentState(false);
      break;
  }
}

// What a new shot prolongs depends on the step: the look round, the run with its limit, or the
// rest. It does not pick a new refuge.
bool Escape::OnMessage(NonPermanentNpc& npc, const Telegram& telegram) const {
  if (telegram.msg != Message::PlayerAttackNpc) return npc.ReactToAttack(telegram, false);
  Timer(npc).ReEnableRegulator();
  Timer2(npc).ReEnableRegulator();
  return true;
}

void BeHit::Enter(NonPermanentNpc& npc) const {
  Halt(npc.m_dPlayer);
  npc.m_dPlayerBaseData.m_NonPermaBeHitState = BeHitStates::Null;
}

void BeHit::Execute(NonPermanentNpc& npc) const {
  constexpr float kShareOfClip = 0.8f, kShockChance = 0.4f;
  BeHitStates& step = npc.m_dPlayerBaseData.m_NonPermaBeHitState;
  Player& body = npc.m_dPlayer;
  FlexibleTimeRegulator& timer = Timer(npc);
  switch (step) {
    case BeHitStates::Null:
      // The wait is cut to 80% of the clip, so a flinch of 1.5 seconds holds the NPC for 1.2.
      timer.ResetPeriodTime(kShareOfClip * body.PlayBeHitAni());
      npc.AudioBeHit();
      step = BeHitStates::PlayingBeHitAni;
      break;
    case BeHitStates::PlayingBeHitAni:
      if (!timer.IsTimeEnd()) break;
      timer.ResetPeriodTime(-1);
      step = BeHitStates::AfterAniWaiting;
      break;
    case BeHitStates::AfterAniWaiting:
      if (!timer.IsTimeEnd()) break;
      timer.DisableRegulator();
      step = BeHitStates::FinishBeHit;
      break;
    case BeHitStates::FinishBeHit:
      // The gun is looked at again once the flinch is over. Unlike BeScared, the choice for the
      // unarmed ignores distance: a draw below 0.4 freezes, the rest run.
      if (body.PlayerHasGun()) {
        TellSelf(npc, Message::EnemyAttack);
      } else {
        TellSelf(npc, Random::Shared().Value() < kShockChance ? Message::Npc_Shock
                                                              : Message::Npc_Escape);
      }
      break;
  }
}

void Die::Enter(NonPermanentNpc& npc) const {
  npc.m_sCurDieStates = DieStates::Init;
  npc.m_dPlayer.EnableTimeRotate(false);
}

// Falls, lies still for a moment, then leaves loot and is retired. A rider first has to be parted
// from the horse; both cases then share the remaining steps.
void Die::Execute(NonPermanentNpc& npc) const {
  constexpr float kShareOfFall = 0.95f, kLiesStillSeconds = 0.3f;
  DieStates& step = npc.m_sCurDieStates;
  Player& body = npc.m_dPlayer;
  FlexibleTimeRegulator& timer = Timer(npc);
  switch (step) {
    case DieStates::Init:
      if (const Player* horse = npc.m_dMyHorseOrPlayer) {
        AnimationCtrl& clips = *body.animationCtrl;
        npc.dieAnimation = AnimationType::horseFallDie;
        clips.PlayAnimation(1, npc.dieAnimation, false);
        clips.StopAnimationLayer1();
        // Must be read before the horse is released and the link to it cleared below.
        const Node* landing = horse->DieFallOff;
        ReleaseHorse(npc);
        EnemyFactory::GetInstance()->SetEnemyParent(body.GetNode(), true);
        npc.SetMyHorseOrRider(nullptr);
        if (landing) {
          body.SetPosition(landing->Position());
          // Only the yaw is taken over, so a tilted landing node does not tilt the body.
          body.SetRotation(landing->Euler().y);
        }
        clips.PlayAnimation(1, 0, npc.dieAnimation, 1, true);
      } else {
        Halt(body);
        npc.dieAnimation = body.PlayDieAnimation();
      }
      BeginDeath(npc, npc.dieAnimation, kShareOfFall);
      step = DieStates::PlayingDieAnimation;
      break;
    case DieStates::PlayingDieAnimation:
      if (!timer.IsTimeEnd()) break;
      timer.ResetPeriodTime(kLiesStillSeconds);
      step = DieStates::waitingToDestroy;
      break;
    case DieStates::waitingToDestroy:
      if (!timer.IsTimeEnd()) break;
      // Moved on before the calls below, so that a further Execute cannot drop the loot or count
      // the kill a second time.
      step = DieStates::HasDisappeared;
      DropLoot(npc);
      CountKill(npc);
      Retire(npc);
      break;
    case DieStates::HasDisappeared:
      break;
  }
}

void Die::Exit(NonPermanentNpc& npc) const {
  Player& body = npc.m_dPlayer;
  body.EnableTimeRotate(true);
  // A rider who fell has had the link cleared in Execute, so this applies only to a body that has
  // a horse when it leaves the state.
  if (const Player* horse = npc.m_dMyHorseOrPlayer) body.SetRotation(horse->Yaw());
}

}  // namespace NonPermanentNpcStates
}  // namespace dw
