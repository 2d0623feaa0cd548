// An outlaw in the saddle, and out of it.
#include "engine/base/random.h"
#include "game/characters/logic/enemy_factory.h"
#include "game/characters/logic/shoot_positions.h"
#include "game/core/mathf_vec.h"
#include "game/core/play_state.h"
#include "game/npc/common/gun_work.h"
#include "game/npc/common/pursuit.h"
#include "game/npc/outlaws/outlaw.h"

namespace dw::NPCenemyStates {
namespace {

// Keeps him from reining in the moment a shot opens up. Reaching the goal ends the ride even
// sooner.
constexpr float kShortestRideSeconds = 1;
constexpr float kFlinchChance = 0.4f;
constexpr float kShareOfFlinch = 0.7f;

constexpr AnimationType kFall = AnimationType::horseFallOff;
constexpr float kFallLands = 55.f / 99;  // of the clip; for the rest he gets up
constexpr float kFootingWithin = 10;
constexpr float kScrambleSpeed = 1;

float SteadyAimSeconds() { return Random::Shared().Range(0.5f, 1); }

class MountedFight : GunWork<RideAttackStates> {
 public:
  using enum RideAttackStates;

  // Built anew for each update or message. The step belongs to the rider, so progress outlives
  // this object.
  explicit MountedFight(enemy_npc& rider) : GunWork(rider, rider.m_sCurRideAttackStates) {}

  void Update() {
    switch (step_) {
      case Init:
        if (!RideOnIfBlind()) AimOrDraw(QuickAimSeconds());
        break;
      case RunToShootPos:
        if (HasArrived(Mount()) || (IsDue() && HasShotFromHere())) ReinIn();
        break;
      case HorseBeingHit:
      case RiderBeingHit:
        // After a flinch he starts over from aiming or drawing; the shot or reload that was
        // interrupted is not resumed.
        if (IsDue()) AimOrDraw(gunman_.GetAttackWaitTime());
        break;
      case IsTakingGuns_BeforeMount:
        if (IsDue()) TakeInHand();
        break;
      case IsTakingGuns_AfterMount:
        if (IsDue()) Aim(SteadyAimSeconds());
        break;
      case GunOnHandsAimed:
        // The horse is turned, not the man, whose own turning is switched off while he rides.
        TurnToUser(Mount());
        // Even with the user in his line of fire he first sees whether he must move. If he rides
        // on he just holds the gun, otherwise he fires.
        if (IsDue() && CanHitUser())
          RideOnIfBlind() ? body_.PlayGunHoldingIdle_AI() : PullTrigger();
        break;
      case GunOnReadToShoot_BeforeShoot1:
        if (IsDue()) FireFirst();
        break;
      case GunOnReadToShoot_BeforeShoot2:
        if (IsDue()) FireSecond();
        break;
      case GunOnReadToShoot_AfterShoot:
        if (IsDue()) AimOrReload();
        break;
      case ReadyToReloadBullet:
        BeginReload();
        break;
      case ReloadBullets:
        if (IsDue()) FinishReload(gunman_.GetAttackWaitTime());
        break;
    }
  }

  void Flinch(AnimationType clip, RideAttackStates step) {
    body_.animationCtrl->PlayAnimation(1, clip, true);
    // Replaces both the step and the running wait. A clip of 1 second holds him for 0.7, whatever
    // he was doing before.
    Wait(kShareOfFlinch * Length(clip), step);
  }

 private:
  // Requires a linked horse, so the steps that steer must not run once Unseat has cleared the
  // link.
  Player& Mount() const { return *gunman_.m_dMyHorseOrPlayer; }

  // False covers two cases: he has no need to move, or no new position was found. In both he
  // fights from where he is, so a failed search cannot leave him stuck.
  bool RideOnIfBlind() {
    if (!NeedsNewPosition(gunman_)) return false;
    if (!RunToNewPosition(gunman_, Mount(), HeldPosition::MustLeave)) return false;
    Wait(kShortestRideSeconds, RunToShootPos);
    return true;
  }

  bool HasShotFromHere() const {
    return ShootPosCtrl::GetInstance()->CanEnemyShootPlayerWhenRunning(body_, *Player::User());
  }

  void ReinIn() {
    // The horse stops first, then the rider's clip changes to sitting still and the horse turns to
    // the user before he aims.
    Halt(Mount());
    body_.animationCtrl->PlayAnimation(1, AnimationType::horseRideIdle01, true);
    TurnToUser(Mount());
    AimOrDraw(SteadyAimSeconds());
  }
};

// He may have been thrown against a wall or down a bank.
void ScrambleToFooting(Player& body) {
  Vec3 footing{0};
  // Searches up to 10 units around him. If there is no walkable ground he is left to get up where
  // he lies.
  if (!MathfVec::SampleNavMesh(body.GetPosition(), PlayState::NavMeshAllMask, footing,
                               kFootingWithin)) {
    return;
  }
  // Moves him without a walking clip, so that the fall clip goes on to show him getting up as he
  // slides to the footing.
  body.SetCurrentMoveStates(
      Player::MoveType::ArriveNoAnimation,
      ArriveParam{footing, Deceleration::normal, SpeedType::UserDefined, kScrambleSpeed});
}

}  // namespace

// Callers must take the anchor from the horse beforehand, as the link is gone afterwards. Without
// an anchor he is freed but stays where he is.
void Unseat(enemy_npc& rider, const Node* anchor) {
  Player& body = rider.m_dPlayer;
  EnemyFactory::GetInstance()->SetEnemyParent(body.GetNode(), true);
  rider.SetMyHorseOrRider(nullptr);
  if (!anchor) return;
  body.SetPosition(anchor->Position());
  body.SetRotation(anchor->Euler().y);
}

void RideAttack::Enter(enemy_npc& rider) const {
  rider.m_sCurRideAttackStates = RideAttackStates::Init;
  // He turns with his horse.
  rider.m_dPlayer.EnableTimeRotate(false);
}

void RideAttack::Execute(enemy_npc& rider) const { MountedFight(rider).Update(); }

void RideAttack::Exit(enemy_npc& rider) const {
  rider.m_dPlayer.EnableTimeRotate(true);
  // Gives him the horse's heading, so that he does not snap back to an old one. When the horse
  // dies the link still holds here, since Unseat waits for the first update of FallOffHorse.
  if (const Player* horse = rider.m_dMyHorseOrPlayer) rider.m_dPlayer.SetRotation(horse->Yaw());
}

bool RideAttack::OnMessage(enemy_npc& rider, const Telegram& telegram) const {
  switch (telegram.msg) {
    case FSMMessageType::BeHit:
      // Returning false leaves a hit without a flinch unhandled by this state, unlike the horse,
      // which treats such a hit as dealt with.
      if (!Flinches(telegram.Extra<ColliderBodyParts>(), kFlinchChance)) return false;
      MountedFight(rider).Flinch(AnimationType::beHit, RideAttackStates::RiderBeingHit);
      return true;
    case FSMMessageType::HorseBeHit:
      // No chance is drawn here: the horse has already drawn its own and reports only the hits
      // that made it flinch.
      MountedFight(rider).Flinch(AnimationType::horseBeHit, RideAttackStates::HorseBeingHit);
      return true;
    case FSMMessageType::HorseDie:
      rider.m_dPlayer.MountGunToFoot();
      TellSelf(rider, FSMMessageType::FallOffHorse);
      return true;
    default:
      return false;
  }
}

void FallOffHorse::Enter(enemy_npc& rider) const {
  rider.m_sCurFallOffHorseStates = FallOffHorseStates::Init;
}

void FallOffHorse::Execute(enemy_npc& rider) const {
  using enum FallOffHorseStates;
  FallOffHorseStates& step = rider.m_sCurFallOffHorseStates;
  FlexibleTimeRegulator& timer = rider.m_dPlayerBaseData.m_tTimeRegulator;
  Player& body = rider.m_dPlayer;
  AnimationCtrl& clips = *body.animationCtrl;

  switch (step) {
    case Init:
      // A rider whose horse is already gone still plays the fall, from the spot where he is.
      if (const Player* horse = rider.m_dMyHorseOrPlayer) Unseat(rider, horse->HorseDieFallOff);
      clips.PlayAnimation(1, 0, kFall, 2, true);
      timer.ResetPeriodTime(kFallLands * clips.GetAnimationTime(kFall));
      step = FallOffHorse_BeforeMove;
      break;
    case FallOffHorse_BeforeMove:
      if (!timer.IsTimeEnd()) break;
      ScrambleToFooting(body);
      // The rest of the same clip: if it lasts 1.8 seconds, he lands after 1.0 and has 0.8 left to
      // get up and reach his footing.
      timer.ResetPeriodTime((1 - kFallLands) * clips.GetAnimationTime(kFall));
      step = FallOffHorse_Moving;
      break;
    case FallOffHorse_Moving:
      if (!timer.IsTimeEnd()) break;
      clips.PlayAnimation(1, 0.f, AnimationType::Idle_01, true);
      clips.PlayAnimation(1, AnimationType::bothHandsIdle_01_ForTransition, true);
      step = FallOffHorse_Finish;
      break;
    case FallOffHorse_Finish:
      // Halting ends the slide before navigation is switched on again. With a gun he then joins
      // the fight on foot; without one he idles.
      Halt(body);
      body.SetNavMesEnable(true);
      TellSelf(rider, body.PlayerHasGun() ? FSMMessageType::EnemyAttack : FSMMessageType::Idle);
      break;
  }
}

}  // namespace dw::NPCenemyStates
