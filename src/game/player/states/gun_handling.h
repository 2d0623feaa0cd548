// What the states that handle a weapon have in common.
#pragma once

#include "game/core/input_pool.h"
#include "game/player/my_ctrl_player.h"
#include "game/player/staging.h"

namespace dw::MyCtrlPlayerStates {

// The rounds go in at this fraction of the reload clip.
constexpr float kReloadedAt = 0.8f;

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
void FinishReload(MyCtrlPlayer& ctrl);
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

// The sub-steps from the pull of the trigger to the last bullet, for either gun state's `step`.
template <class Step>
void StepShot(MyCtrlPlayer& ctrl, Step& step) {
  const Player& cowboy = *ctrl.ctrlPlayer;
  if (step == Step::GunOnReadToShoot_BeforeShoot1 && cowboy.IsAniReachShoot1_Player()) {
    Fire(ctrl, false);
    const bool hasSecond =
        cowboy.GetCurrentGunType() == GunType::DoubleGun && Player::HasBulletsClip();
    step = hasSecond ? Step::GunOnReadToShoot_BeforeShoot2 : Step::GunOnReadToShoot_AfterShoot;
  } else if (step == Step::GunOnReadToShoot_BeforeShoot2 && cowboy.IsAniReachShoot2_Player()) {
    step = Step::GunOnReadToShoot_AfterShoot;
    Fire(ctrl, true);
  }
}

}  // namespace dw::MyCtrlPlayerStates
