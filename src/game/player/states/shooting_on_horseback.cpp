#include "game/data/texts/param_data.h"
#include "game/player/states/gun_handling.h"
#include "game/player/states/states.h"

namespace dw::MyCtrlPlayerStates {
namespace {

using Step = ShootWithHorseStates;
using enum ShootWithHorseStates;

// Fractions of their clips. Holstering runs backwards.
constexpr float kArmsRiseAt = 0.4f;
constexpr float kDrawnAt = 0.7f;
constexpr float kShotOverAt = 0.99f;
constexpr float kArmsSinkAt = 0.6f;
constexpr float kHolsteredAt = 0.9f;

constexpr float kArmsSeconds = 0.3f;
constexpr float kArmsToReloadSeconds = 0.4f;
constexpr float kPatience = ParamData::PullInGunFromAimOnHorse;

void SteerOneHanded(MyCtrlPlayer& ctrl) {
  Player& horse = *ctrl.myHorse;
  ctrl.PlayPlayHorseTurnAni(true);
  SetCameraFollowLook(horse.IsMoving());
  if (!horse.IsMoving()) horse.RotateToCameraDir();
}

void StepUnarmed(MyCtrlPlayer& ctrl, Step& step) {
  Player& cowboy = *ctrl.ctrlPlayer;
  if (cowboy.IsHoldingGun()) {
    step = IsTakingGuns_AfterMount;
  } else if (InputPool::buttonShootPressing || WantsReload(ctrl)) {
    cowboy.EnableGun();
    cowboy.PlayTakingGunOnHorse();
    step = IsTakingGuns_BeforeMount;
  } else {
    ctrl.Command(FSMMessageType::MyCtrl_RunWithHorse);
  }
}

// There is no knife to fall back on: without rounds the trigger does nothing.
void StepAimed(MyCtrlPlayer& ctrl, Step& step) {
  if (WantsShot(ctrl) && Player::HasBulletsClip()) {
    if (TryBeginShot(ctrl)) step = GunOnReadToShoot_BeforeShoot1;
  } else if (ShouldReload(ctrl)) {
    BeginReload(ctrl, kArmsToReloadSeconds);
    step = GunBulletReload;
  } else if (!InputPool::buttonShootPressing && ctrl.Data().m_tTimeRegulator.IsTimeEnd()) {
    ctrl.DropAimTarget();
    ctrl.ctrlPlayer->PlayPullInGunsOnHorse();
    ctrl.Data().m_tTimeRegulator.ResetPeriodTime(ParamData::PullInGunFromIdle);
    step = IsPullInGuns_BeforeMountDisableGunLook;
  }
}

void StepGun(MyCtrlPlayer& ctrl, Step& step) {
  Player& cowboy = *ctrl.ctrlPlayer;
  NoteTrigger(ctrl, step >= GunOnHandsIdle && step <= GunOnReadToShoot_AfterShoot);
  switch (step) {
    case Null:
    case NoGunOnHands:
      return StepUnarmed(ctrl, step);
    case IsTakingGuns_BeforeMount:
      if (!cowboy.CanMountGunsOutOnHorse()) return;
      cowboy.MountGunToHands();
      step = IsTakingGuns_AfterMountEnableGunLook;
      return;
    case IsTakingGuns_AfterMountEnableGunLook:
      if (!cowboy.IsTakingGunFinishedOnHorse(kArmsRiseAt)) return;
      cowboy.EnableLook(LookType::gun_look, kArmsSeconds);
      step = IsTakingGuns_AfterMount;
      return;
    case IsTakingGuns_AfterMount:
      if (!cowboy.IsTakingGunFinishedOnHorse(kDrawnAt)) return;
      HoldAim(ctrl, kPatience);
      step = GunOnHandsAimed;
      return;
    case GunBulletReload:
      ctrl.UpdateAimTarget();
      if (!cowboy.IsReloadBulletFinish_Player(kReloadedAt)) return;
      FinishReload(ctrl);
      HoldAim(ctrl, kPatience);
      cowboy.EnableLook(LookType::gun_look, kArmsSeconds);
      step = GunOnHandsAimed;
      return;
    case GunOnHandsIdle:
    case GunOnHandsAimed:
      ctrl.UpdateAimTarget();
      return StepAimed(ctrl, step);
    case GunOnReadToShoot_BeforeShoot1:
    case GunOnReadToShoot_BeforeShoot2:
      ctrl.UpdateAimTarget();
      FaceAim(cowboy);
      return StepShot(ctrl, step);
    case GunOnReadToShoot_AfterShoot:
      ctrl.UpdateAimTarget();
      if (!cowboy.IsShootAniFinish_Player(kShotOverAt)) return;
      FinishShot(ctrl, kPatience);
      step = GunOnHandsAimed;
      return;
    case IsPullInGuns_BeforeMountDisableGunLook:
      if (!cowboy.IsPullInGunFinshedOnHorse(kArmsSinkAt)) return;
      cowboy.DisableLook(LookType::gun_look, kArmsSeconds);
      step = IsPullInGuns_BeforeMount;
      return;
    case IsPullInGuns_BeforeMount:
      if (!cowboy.CanMountGunsInOnHorse()) return;
      cowboy.MountGunToFoot();
      step = IsPullInGuns_AfterMount;
      return;
    case IsPullInGuns_AfterMount:
      if (cowboy.IsPullInGunFinishedFromIdle(kHolsteredAt))
        ctrl.Command(FSMMessageType::MyCtrl_RunWithHorse);
      return;
  }
}

}  // namespace

void ShootWithHorseState::Enter(MyCtrlPlayer& ctrl) const {
  ctrl.Data().currentShootWithHorseStates = Null;
  EnterGunState(ctrl);
}

void ShootWithHorseState::Exit(MyCtrlPlayer& ctrl) const {
  SetCameraFollowLook(false);
  ExitGunState(ctrl);
}

void ShootWithHorseState::Execute(MyCtrlPlayer& ctrl) const {
  if (ctrl.TakeDismountRequest()) return;
  SteerOneHanded(ctrl);
  StepGun(ctrl, ctrl.Data().currentShootWithHorseStates);
}

bool ShootWithHorseState::OnMessage(MyCtrlPlayer& ctrl, const Telegram& telegram) const {
  if (telegram.msg != FSMMessageType::MyCtrl_ChangedWeapon) return false;
  FadeTo(*ctrl.ctrlPlayer, AnimationType::bothHandsIdle_01_ForTransition);
  if (Loadout().isUsingGun) ctrl.ctrlPlayer->EnableGun();
  ctrl.Command(FSMMessageType::MyCtrl_RunWithHorse);
  return true;
}

}  // namespace dw::MyCtrlPlayerStates
