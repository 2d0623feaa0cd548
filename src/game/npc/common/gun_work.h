// The handling of a gun, which is the same on foot, in the saddle and in the tutorial. Each of
// those has sub-steps of its own, and gives the ones used here the same names.
#pragma once

#include <optional>

#include "game/characters/body/player.h"

namespace dw {

// Spends a round on the user. With `leaveBlood` a hit hurts only if it leaves him at least so much.
void FireAtUser(PlayerBase& gunman, bool isFirstShoot, std::optional<int> leaveBlood);

// A view of one gunman for the length of an update. Each action starts its clip, sets the timer and
// goes on to the sub-step that waits for it.
template <class Step>
class GunWork {
 public:
  GunWork(PlayerBase& gunman, Step& step)
      : gunman_(gunman), body_(gunman.m_dPlayer), data_(gunman.m_dPlayerBaseData), step_(step) {}

  bool IsDue() const { return data_.m_tTimeRegulator.IsTimeEnd(); }
  void Wait(float seconds, Step next) {
    data_.m_tTimeRegulator.ResetPeriodTime(seconds);
    step_ = next;
  }

  void Draw() {
    data_.curAnimationType = body_.PlayTakingGun_AI();
    Wait(body_.MountGunsOutTime_AI(), Step::IsTakingGuns_BeforeMount);
  }

  void TakeInHand() {
    constexpr float kShareOfDraw = 0.8f;
    body_.MountGunToHands();
    Wait(kShareOfDraw * Length(data_.curAnimationType), Step::IsTakingGuns_AfterMount);
  }

  void Aim(float seconds) {
    body_.PlayGunHoldingAim_AI();
    Wait(seconds, Step::GunOnHandsAimed);
  }

  void AimOrDraw(float seconds) { body_.IsHoldingGun() ? Aim(seconds) : Draw(); }

  // For the gunman's own pause between pulls.
  void AimOrReload() {
    if (gunman_.NeedReloadBullets()) {
      step_ = Step::ReadyToReloadBullet;
    } else {
      Aim(gunman_.GetAttackWaitTime());
    }
  }

  void BeginReload() {
    constexpr float kShareOfReload = 0.7f;
    Wait(kShareOfReload * Length(body_.PlayReloadBullet_AI()), Step::ReloadBullets);
  }

  void FinishReload(float aimSeconds) {
    gunman_.AIReloadBullets();
    body_.ReloadBullets();
    Aim(aimSeconds);
  }

  void PullTrigger() {
    body_.PlayShootingAni_AI();
    Wait(body_.ReachShootTime1_AI(), Step::GunOnReadToShoot_BeforeShoot1);
  }

  // Both shots come last, as the user's death may change the gunman's state.
  void FireFirst(std::optional<int> leaveBlood = {}) {
    const float now = body_.ReachShootTime1_AI();
    if (body_.GetCurrentGunType() == GunType::DoubleGun) {
      Wait(body_.ReachShootTime2_AI() - now, Step::GunOnReadToShoot_BeforeShoot2);
    } else {
      Wait(body_.GetShootAniTime() - now, Step::GunOnReadToShoot_AfterShoot);
    }
    FireAtUser(gunman_, true, leaveBlood);
  }

  void FireSecond(std::optional<int> leaveBlood = {}) {
    Wait(body_.GetShootAniTime() - body_.ReachShootTime2_AI(), Step::GunOnReadToShoot_AfterShoot);
    FireAtUser(gunman_, false, leaveBlood);
  }

 protected:
  float Length(AnimationType clip) const { return body_.animationCtrl->GetAnimationTime(clip); }

  PlayerBase& gunman_;
  Player& body_;
  PlayerBaseData& data_;
  Step& step_;
};

// The pause between closing a reloaded gun, or raising one already drawn, and being ready to fire.
float QuickAimSeconds();

// --- Shooting positions. In a scene that has none, a gunman fights from where he is.

// Whether he is too far from the user, or cannot see him.
bool NeedsNewPosition(const PlayerBase& gunman);

// Whether the position that he holds is among those that he may choose.
enum class HeldPosition { MayKeep, MustLeave };
// Exchanges his position for the best one, and has `legs`, his own or his horse's, run there.
// False, with nothing changed, when there is none near the user.
bool RunToNewPosition(PlayerBase& gunman, Player& legs, HeldPosition held);

}  // namespace dw
