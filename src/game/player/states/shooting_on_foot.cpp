#include "game/data/texts/param_data.h"
#include "game/player/states/gun_handling.h"
#include "game/player/states/states.h"

namespace dw::MyCtrlPlayerStates {
namespace {

using Step = ShootWithoutHorseStates;
using enum ShootWithoutHorseStates;

// Fractions of their clips.
constexpr float kDrawnAt = 0.6f;
constexpr float kShotOverAt = 0.9f;
constexpr float kHolsteredAt = 0.9f;

constexpr float kArmsRiseSeconds = 0.1f;
constexpr float kArmsToReloadSeconds = 0.3f;

void Reload(MyCtrlPlayer& ctrl, Step& step) {
  BeginReload(ctrl, kArmsToReloadSeconds);
  step = GunBulletReload;
}

void AwaitUse(MyCtrlPlayer& ctrl, Step& step) {
  ctrl.Data().m_tTimeRegulator.ResetPeriodTime(ParamData::PullInGunFromIdle);
  step = GunOnHandsIdle;
}

void StepUnarmed(MyCtrlPlayer& ctrl, Step& step) {
  Player& cowboy = *ctrl.ctrlPlayer;
  if (cowboy.IsHoldingGun()) {
    step = IsTakingGuns_AfterMount;
  } else if (InputPool::buttonShootPressing || WantsReload(ctrl)) {
    cowboy.MountGunToFoot();
    cowboy.EnableGun();
    cowboy.PlayTakingGun_Player();
    step = IsTakingGuns_BeforeMount;
  } else {
    ctrl.Command(FSMMessageType::MyCtrl_RunWithoutHorse);
  }
}

void StepLowered(MyCtrlPlayer& ctrl, Step& step) {
  Player& cowboy = *ctrl.ctrlPlayer;
  ctrl.UpdateAimTarget();
  if (WantsShot(ctrl) && Player::HasBulletsClip()) {
    cowboy.SetRotationCameraDir();
    HoldAim(ctrl, ParamData::PullInGunFromAim);
    cowboy.EnableLook(LookType::gun_look, kArmsRiseSeconds);
    step = GunOnHandsAimed;
  } else if (ShouldReload(ctrl)) {
    Reload(ctrl, step);
  } else if (InputPool::buttonShootPressing) {
    ctrl.Command(FSMMessageType::MyCtrl_KnifeAttack);
  } else if (ctrl.Data().m_tTimeRegulator.IsTimeEnd()) {
    ctrl.DropAimTarget();
    cowboy.PlayPullInGunsFromIdle();
    step = IsPullInGuns_BeforeMount;
  } else {
    cowboy.isHoldingGunIdle = true;
  }
}

void StepAimed(MyCtrlPlayer& ctrl, Step& step) {
  if (WantsShot(ctrl) && Player::HasBulletsClip()) {
    if (TryBeginShot(ctrl)) step = GunOnReadToShoot_BeforeShoot1;
  } else if (ShouldReload(ctrl)) {
    Reload(ctrl, step);
  } else if (InputPool::buttonShootPressing) {
    ctrl.Command(FSMMessageType::MyCtrl_KnifeAttack);
  } else if (ctrl.Data().m_tTimeRegulator.IsTimeEnd()) {
    StopAiming(ctrl);
    ctrl.ctrlPlayer->PlayGunHoldingIdle_Player();
    AwaitUse(ctrl, step);
  }
}

void KeepAim(MyCtrlPlayer& ctrl) {
  ctrl.UpdateAimTarget();
  FaceAim(*ctrl.ctrlPlayer);
}

}  // namespace

void ShootWithoutHorseState::Enter(MyCtrlPlayer& ctrl) const {
  ctrl.ctrlPlayer->SetCurrentMoveStates(Player::MoveType::RockCtrl);
  ctrl.Data().currentShootWithoutHorseState = Null;
  EnterGunState(ctrl);
}

void ShootWithoutHorseState::Exit(MyCtrlPlayer& ctrl) const {
  ctrl.ctrlPlayer->isHoldingGunIdle = false;
  ExitGunState(ctrl);
}

void ShootWithoutHorseState::Execute(MyCtrlPlayer& ctrl) const {
  if (ctrl.TakeMountRequest()) return;
  Player& cowboy = *ctrl.ctrlPlayer;
  cowboy.isHoldingGunIdle = false;
  Step& step = ctrl.Data().currentShootWithoutHorseState;
  NoteTrigger(ctrl, step >= GunOnHandsIdle && step <= GunOnReadToShoot_AfterShoot);
  switch (step) {
    case Null:
    case NoGunOnHands:
      return StepUnarmed(ctrl, step);
    case IsTakingGuns_BeforeMount:
      if (!cowboy.CanMountGunsOut_Player()) return;
      cowboy.MountGunToHands();
      step = IsTakingGuns_AfterMount;
      return;
    case IsTakingGuns_AfterMount:
      if (!cowboy.IsTakingGunFinished_Player(kDrawnAt)) return;
      if (IsLongGun(cowboy.GetCurrentGunType())) FadeTo(cowboy, AnimationType::rifeIdle_01);
      return AwaitUse(ctrl, step);
    case GunBulletReload:
      ctrl.UpdateAimTarget();
      if (!cowboy.IsReloadBulletFinish_Player(kReloadedAt)) return;
      FinishReload(ctrl);
      cowboy.PlayGunHoldingIdle_Player();
      return AwaitUse(ctrl, step);
    case GunOnHandsIdle:
      return StepLowered(ctrl, step);
    case GunOnHandsAimed:
      KeepAim(ctrl);
      return StepAimed(ctrl, step);
    case GunOnReadToShoot_BeforeShoot1:
    case GunOnReadToShoot_BeforeShoot2:
      KeepAim(ctrl);
      return StepShot(ctrl, step);
    case GunOnReadToShoot_AfterShoot:
      KeepAim(ctrl);
      if (!cowboy.IsShootAniFinish_Player(kShotOverAt)) return;
      FinishShot(ctrl, ParamData::PullInGunFromAim);
      step = GunOnHandsAimed;
      return;
    case IsPullInGuns_BeforeMount:
      if (!cowboy.CanMountGunsIn()) return;
      cowboy.MountGunToFoot();
      step = IsPullInGuns_AfterMount;
      return;
    case IsPullInGuns_AfterMount:
      if (cowboy.IsPullInGunFinishedFromIdle(kHolsteredAt)) step = GunMountInFinished;
      return;
    case GunMountInFinished:
      return ctrl.Command(FSMMessageType::MyCtrl_RunWithoutHorse);
  }
}

bool ShootWithoutHorseState::OnMessage(MyCtrlPlayer& ctrl, const Telegram& telegram) const {
  if (telegram.msg != FSMMessageType::MyCtrl_ChangedWeapon) return false;
  FadeTo(*ctrl.ctrlPlayer, AnimationType::horseIdleForTransition);
  if (Loadout().isUsingGun) ctrl.ctrlPlayer->EnableGun();
  ctrl.Command(FSMMessageType::MyCtrl_RunWithoutHorse);
  return true;
}

}  // namespace dw::MyCtrlPlayerStates
