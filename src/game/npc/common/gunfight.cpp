/*
 * Runs the gunfight on foot as a chain of sub-steps, most of which wait for a timer or an arrival.
 * A Gunfight is built anew for each update and each hit, so whatever must last lives in the
 * gunman's data: the step, the timer, the count of pulls and the spent escape. The usual round
 * goes from a position through drawing, aiming and firing to ducking or reloading, and then back
 * to aiming. Hits come in through OnMessage and can break into that round.
 */
#include "game/npc/common/gunfight.h"

#include <utility>

#include "engine/base/random.h"
#include "game/characters/logic/shoot_positions.h"
#include "game/npc/common/gun_work.h"
#include "game/npc/common/kind.h"
#include "game/npc/common/pursuit.h"

namespace dw {
namespace {

using enum CommonGunShootStates;

constexpr float kLookAgainSeconds = 1;  // on the way to a position
constexpr float kFlinchChance = 0.4f;
constexpr int kFleesAtOneIn = 3;  // of his blood

float FirstAimExtraSeconds() { return Random::Shared().Range(0, 1); }
int PullsBeforeDucking() { return Random::Shared().Between(2, 3); }
float DuckSeconds() { return Random::Shared().Range(3, 5); }
float HideSeconds() { return Random::Shared().Range(5, 7); }

class Gunfight : GunWork<CommonGunShootStates> {
 public:
  explicit Gunfight(PlayerBase& gunman)
      : GunWork(gunman, gunman.m_dPlayerBaseData.m_sCurrentGunShootStates) {}

  void Update() {
    switch (step_) {
      case Init:
        // Without positions in the scene, or with none to be found, MoveIfBlind is false and he
        // fights from where he is.
        if (!MoveIfBlind(HeldPosition::MayKeep)) TakeStand();
        break;
      case RunToShootPos:
        // While he runs he looks again each second, and may keep the spot he is heading for.
        // MoveIfBlind sets the timer itself when it picks a spot, so only the other case needs the
        // Wait here.
        if (IsDue() && !MoveIfBlind(HeldPosition::MayKeep)) Wait(kLookAgainSeconds, RunToShootPos);
        if (HasArrived(body_)) TakeStand();
        break;
      case ArriveDesReadyToShoot:
        TurnToUser(body_);
        body_.IsHoldingGun() ? AimOrReload() : Draw();
        break;
      case IsTakingGuns_BeforeMount:
        if (IsDue()) TakeInHand();
        break;
      case IsTakingGuns_AfterMount:
        if (IsDue()) Aim(gunman_.GetAttackWaitTime() + FirstAimExtraSeconds());
        break;
      case GunOnHandsAimed:
        TurnToUser(body_);
        // While the user cannot be hit, he stays in this step and keeps turning and aiming.
        if (IsDue() && CanHitUser()) ShootOrMove();
        break;
      case GunOnReadToShoot_BeforeShoot1:
        if (IsDue()) FireFirst();
        break;
      case GunOnReadToShoot_BeforeShoot2:
        if (IsDue()) FireSecond();
        break;
      case GunOnReadToShoot_AfterShoot:
        if (IsDue()) WantsToDuck() ? Duck(DuckSeconds()) : AimOrReload();
        break;
      case ReadyToReloadBullet:
        BeginReload();
        break;
      case ReloadBullets:
        if (IsDue()) FinishReload(QuickAimSeconds());
        break;
      case Avoiding:
        if (IsDue()) AimOrDraw(gunman_.GetAttackWaitTime());
        break;
      case RunToEscapePos:
        if (HasArrived(body_)) Hide();
        break;
    }
  }

  void TakeHit(ColliderBodyParts part) {
    // A body hit on a running man never makes him flinch, and goes straight to the question of
    // fleeing. Any other hit has the 0.4 chance, and leads to the same question if he does not
    // flinch.
    const bool canFlinch = part == ColliderBodyParts::Head || !IsRunning();
    if (canFlinch && Random::Shared().Value() < kFlinchChance) {
      TellSelf(gunman_, FSMMessageType::ToBeHitState);
    } else {
      FleeIfBadlyHurt();
    }
  }

 private:
  bool IsRunning() const {
    return body_.IsMoving() || glm::length(body_.navMeshAgent->Velocity()) > Player::idleSpeed;
  }

  bool MoveIfBlind(HeldPosition held) {
    if (!NeedsNewPosition(gunman_) || !RunToNewPosition(gunman_, body_, held)) return false;
    Wait(kLookAgainSeconds, RunToShootPos);
    return true;
  }

  void TakeStand() {
    Halt(body_);
    step_ = ArriveDesReadyToShoot;
  }

  void ShootOrMove() {
    // The spot he holds has proved blind, so he must leave it. The idle clip replaces the aim for
    // the run, and no pull is counted.
    if (MoveIfBlind(HeldPosition::MustLeave)) return body_.PlayGunHoldingIdle_AI();
    ++data_.curShootCount;
    PullTrigger();
  }

  bool WantsToDuck() {
    // The limit is rolled anew after each pull: one pull is too few, and three are always enough.
    // The count starts over even if he then finds no cover.
    if (data_.curShootCount < PullsBeforeDucking()) return false;
    data_.curShootCount = 0;
    return ShootPosCtrl::CanSquattDown(body_, *Player::User());
  }

  void Duck(float seconds) {
    body_.PlayAvoidAni();
    Wait(seconds, Avoiding);
  }

  void FleeIfBadlyHurt() {
    const PlayerBaseProperty& health = gunman_.Property();
    // With a maximum of 90, he thinks of fleeing at 30 or less.
    if (health.m_dCurrentBlood > health.m_dMaxBlood / kFleesAtOneIn) return;
    // Tested after the blood, so that light wounds do not use up the escape. A search that finds
    // no place does use it up.
    if (std::exchange(data_.gunShootHasEscape, true)) return;

    ShootPosCtrl* positions = ShootPosCtrl::GetInstance();
    Ref<ShootPos>& position = gunman_.AI().shootPos;
    if (!positions || !positions->GetEscapePos(body_.GetPosition(), position)) return;
    RunTo(body_, position->Position());
    body_.PlayGunHoldingIdle_AI();
    // No timer runs here, as arrival alone leads on to Hide, whose duck then rejoins the usual
    // round.
    step_ = RunToEscapePos;
  }

  void Hide() {
    Halt(body_);
    TurnToUser(body_);
    Duck(HideSeconds());
  }
};

}  // namespace

// The escape flag is left alone, since this also runs when the fight starts over after a flinch.
void CommonGunShoot::Enter(PlayerBase& logic) const {
  Halt(logic.m_dPlayer);
  logic.m_dPlayerBaseData.m_sCurrentGunShootStates = Init;
  logic.m_dPlayerBaseData.curShootCount = 0;
}

void CommonGunShoot::Execute(PlayerBase& logic) const { Gunfight(logic).Update(); }

bool CommonGunShoot::OnMessage(PlayerBase& logic, const Telegram& telegram) const {
  // Everything else is declined, including the ToBeHitState that TakeHit sends to himself, and so
  // reaches the kind's table of commands.
  if (telegram.msg != FSMMessageType::BeHit) return false;
  Gunfight(logic).TakeHit(telegram.Extra<ColliderBodyParts>());
  return true;
}

}  // namespace dw
