// What the states that handle a weapon have in common.
#pragma once

#include "game/core/input_pool.h"
#include "game/player/my_ctrl_player.h"
#include "game/player/staging.h"

namespace dw::MyCtrlPlayerStates {

// The gun is away at this fraction of the holstering clip, on foot and in the saddle.
constexpr float kHolsteredAt = 0.9f;

// What sets the two gun states apart where their steps are otherwise the same, in the order
// each state lists it.
struct GunStance {
  // The clip of the draw.
  void (UserGunplay::*drawClip)();
  // On foot the gun goes back to its holster first, wherever it was left.
  bool reholsterFirst;
  bool (UserGunplay::*canDraw)() const;
  bool (UserGunplay::*canHolster)() const;
  // The state he goes back to with the gun away.
  FSMMessageType unarmed;
  // The pose he fades to when his weapon is changed under him.
  AnimationType weaponChanged;
};

// A request can outlive its gun, so it counts only while it can be met.
bool WantsReload(const MyCtrlPlayer& ctrl);
// Because he was asked to, or the magazine is empty and there are rounds for it.
bool ShouldReload(const MyCtrlPlayer& ctrl);

void EnterGunState(MyCtrlPlayer& ctrl);
void ExitGunState(MyCtrlPlayer& ctrl);
// Forgets the target, and lets the arms sink.
void StopAiming(MyCtrlPlayer& ctrl);
// Standing he turns with the camera; on the move he backs away rather than turn his back.
void FaceAim(Player& cowboy);

// `armsFade` is the seconds in which the arms leave the aim.
void BeginReload(MyCtrlPlayer& ctrl, float armsFade);
// Each step of the reload clip, the aim still followed: true once the rounds are in.
bool StepReload(MyCtrlPlayer& ctrl);
// `patience` is the seconds for which he holds it without a shot.
void HoldAim(MyCtrlPlayer& ctrl, float patience);

// Each step of a gun state, before anything reads the trigger. `ready`: the gun is in his hands
// and neither being drawn, reloaded nor put away; only then is a new press kept as a tap.
void NoteTrigger(MyCtrlPlayer& ctrl, bool ready);
// Held, or tapped since the last shot began.
bool WantsShot(const MyCtrlPlayer& ctrl);
// False while the gun is not ready again.
bool TryBeginShot(MyCtrlPlayer& ctrl);
void Fire(MyCtrlPlayer& ctrl, bool isRight);
void FinishShot(MyCtrlPlayer& ctrl, float patience);
// The weapon was changed under him: the gun state ends. False for any other message.
bool OnGunStateMessage(MyCtrlPlayer& ctrl, const Telegram& telegram, const GunStance& stance);

// The templates below serve either gun state's `step`.

template <class Step>
void NoteTrigger(MyCtrlPlayer& ctrl, Step step) {
  NoteTrigger(ctrl, step >= Step::GunOnHandsIdle && step <= Step::GunOnReadToShoot_AfterShoot);
}

// Up to the gun in his hand, which leads to `inHand`: the trigger or a reload draws it, and
// without either he leaves the gun state.
template <class Step>
void StepDraw(MyCtrlPlayer& ctrl, Step& step, const GunStance& stance, Step inHand) {
  Player& cowboy = *ctrl.ctrlPlayer;
  if (step == Step::IsTakingGuns_BeforeMount) {
    if (!(cowboy.*stance.canDraw)()) return;
    cowboy.MountGunToHands();
    step = inHand;
  } else if (cowboy.IsHoldingGun()) {
    step = Step::IsTakingGuns_AfterMount;
  } else if (InputPool::buttonShootPressing || WantsReload(ctrl)) {
    if (stance.reholsterFirst) cowboy.MountGunToFoot();
    cowboy.EnableGun();
    (cowboy.*stance.drawClip)();
    step = Step::IsTakingGuns_BeforeMount;
  } else {
    ctrl.Command(stance.unarmed);
  }
}

template <class Step>
void Reload(MyCtrlPlayer& ctrl, Step& step, float armsFade) {
  BeginReload(ctrl, armsFade);
  step = Step::GunBulletReload;
}

// With the aim held, a shot comes first and a reload next: true when either claimed the step,
// even a shot that waits for the gun to be ready again.
template <class Step>
bool StepShootOrReload(MyCtrlPlayer& ctrl, Step& step, float armsFade) {
  if (WantsShot(ctrl) && Player::HasBulletsClip()) {
    if (TryBeginShot(ctrl)) step = Step::GunOnReadToShoot_BeforeShoot1;
    return true;
  }
  if (!ShouldReload(ctrl)) return false;
  Reload(ctrl, step, armsFade);
  return true;
}

// The sub-steps from the pull of the trigger to the aim held again: the clip is over at
// `over`, and `patience` is how long he then holds the aim without a shot.
template <class Step>
void StepShot(MyCtrlPlayer& ctrl, Step& step, float over, float patience) {
  const Player& cowboy = *ctrl.ctrlPlayer;
  if (step == Step::GunOnReadToShoot_BeforeShoot1 && cowboy.IsAniReachShoot1_Player()) {
    Fire(ctrl, false);
    const bool hasSecond =
        cowboy.GetCurrentGunType() == GunType::DoubleGun && Player::HasBulletsClip();
    step = hasSecond ? Step::GunOnReadToShoot_BeforeShoot2 : Step::GunOnReadToShoot_AfterShoot;
  } else if (step == Step::GunOnReadToShoot_BeforeShoot2 && cowboy.IsAniReachShoot2_Player()) {
    step = Step::GunOnReadToShoot_AfterShoot;
    Fire(ctrl, true);
  } else if (step == Step::GunOnReadToShoot_AfterShoot && cowboy.IsShootAniFinish_Player(over)) {
    FinishShot(ctrl, patience);
    step = Step::GunOnHandsAimed;
  }
}

// The hand at the holster, then the gun put away: true once it is.
template <class Step>
bool StepHolster(MyCtrlPlayer& ctrl, Step& step, const GunStance& stance) {
  Player& cowboy = *ctrl.ctrlPlayer;
  if (step == Step::IsPullInGuns_BeforeMount) {
    if (!(cowboy.*stance.canHolster)()) return false;
    cowboy.MountGunToFoot();
    step = Step::IsPullInGuns_AfterMount;
    return false;
  }
  return cowboy.IsPullInGunFinishedFromIdle(kHolsteredAt);
}

}  // namespace dw::MyCtrlPlayerStates
