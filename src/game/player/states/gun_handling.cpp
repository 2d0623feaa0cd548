/*
 * Holds the steps from which a gun state is built: entry and exit, aim, reload, trigger and shot.
 * They share the fields of ctrl.Data(): m_tTimeShootRegulator spaces the shots, m_tTimeRegulator
 * measures how long a pose is held, and shotTapped carries a short press over to the next shot. A
 * state calls EnterGunState first, NoteTrigger on each step, then TryBeginShot, Fire and
 * FinishShot for a shot, and ExitGunState last.
 */
#include "game/player/states/gun_handling.h"

#include "game/player/player_status.h"

namespace dw::MyCtrlPlayerStates {
namespace {

constexpr float kArmsSinkSeconds = 0.5f;
// The rounds go in at this fraction of the reload clip.
constexpr float kReloadedAt = 0.8f;

}  // namespace

bool WantsReload(const MyCtrlPlayer& ctrl) {
  return ctrl.Data().ReadyToReloadBullets && Loadout().isUsingGun && Player::CanReloadBullets();
}

bool ShouldReload(const MyCtrlPlayer& ctrl) {
  return WantsReload(ctrl) || (!Player::HasBulletsClip() && Player::HasBulletsGunType());
}

void EnterGunState(MyCtrlPlayer& ctrl) {
  ctrl.Data().shotTapped = false;
  // Starts from the button as it is now, so a trigger already down on entry is not taken for a new
  // press; while held it still counts in WantsShot.
  ctrl.Data().wasShootPressing = InputPool::buttonShootPressing;
  ctrl.Data().m_tTimeRegulator.ResetPeriodTime(0);
  ctrl.Data().m_tTimeShootRegulator.ResetPeriodTime(0);
  PlayerStatus::SetIsHoldingGun(true);
}

void ExitGunState(MyCtrlPlayer& ctrl) {
  Play().isShooting = false;
  StopAiming(ctrl);
  PlayerStatus::SetIsHoldingGun(false);
}

void StopAiming(MyCtrlPlayer& ctrl) {
  ctrl.DropAimTarget();
  ctrl.ctrlPlayer->DisableLook(LookType::gun_look, kArmsSinkSeconds);
}

void FaceAim(Player& cowboy) {
  if (cowboy.IsMoving()) {
    cowboy.JudgeRunBackFront();
  } else {
    cowboy.RotateToCameraDir();
  }
}

void BeginReload(MyCtrlPlayer& ctrl, float armsFade) {
  Player& cowboy = *ctrl.ctrlPlayer;
  cowboy.DisableLook(LookType::gun_look, armsFade);
  cowboy.EnableGun();
  cowboy.MountGunToHands();
  cowboy.PlayReloadBullet_Player();
  ctrl.Data().m_tTimeRegulator.ResetPeriodTime(ctrl.GetReloadTime());
}

bool StepReload(MyCtrlPlayer& ctrl) {
  ctrl.UpdateAimTarget();
  if (!ctrl.ctrlPlayer->IsReloadBulletFinish_Player(kReloadedAt)) return false;
  // The request is dropped only with the rounds in. If the state ends earlier in the clip, the
  // flag stays set and WantsReload can bring the gun out again.
  ctrl.Data().ReadyToReloadBullets = false;
  ctrl.ctrlPlayer->ReloadBullets();
  return true;
}

void HoldAim(MyCtrlPlayer& ctrl, float patience) {
  ctrl.ctrlPlayer->PlayGunHoldingAim_Player();
  ctrl.Data().m_tTimeRegulator.ResetPeriodTime(patience);
}

void NoteTrigger(MyCtrlPlayer& ctrl, bool ready) {
  MyCtrlPlayerData& data = ctrl.Data();
  const bool pressing = InputPool::buttonShootPressing;
  if (!ready || !Player::HasBulletsClip()) {
    data.shotTapped = false;
  } else if (pressing && !data.wasShootPressing) {
    data.shotTapped = true;
  }
  // Updated even when not ready, so a press that began during the draw and is still held is no new
  // tap. For a ready gun with rounds, up, down, up over three steps sets shotTapped on the second,
  // and it lasts until TryBeginShot clears it.
  data.wasShootPressing = pressing;
}

bool WantsShot(const MyCtrlPlayer& ctrl) {
  return InputPool::buttonShootPressing || ctrl.Data().shotTapped;
}

bool TryBeginShot(MyCtrlPlayer& ctrl) {
  if (!ctrl.Data().m_tTimeShootRegulator.IsTimeEnd()) return false;
  ctrl.Data().shotTapped = false;
  Play().isShooting = true;
  ctrl.ctrlPlayer->PlayShootingAni_Player();
  return true;
}

void Fire(MyCtrlPlayer& ctrl, bool isRight) {
  ctrl.MyGunShootHit(ctrl.GetPosition(), isRight);
  // The round is taken here, before StepShot looks for a second one: a DoubleGun with one round
  // left fires once.
  Player::SubBullets(1);
}

void FinishShot(MyCtrlPlayer& ctrl, float patience) {
  Play().isShooting = false;
  ctrl.Data().m_tTimeShootRegulator.ResetPeriodTime(ctrl.GetShootWaitTime());
  HoldAim(ctrl, patience);
}

bool OnGunStateMessage(MyCtrlPlayer& ctrl, const Telegram& telegram, const GunStance& stance) {
  if (telegram.msg != FSMMessageType::MyCtrl_ChangedWeapon) return false;
  FadeTo(*ctrl.ctrlPlayer, stance.weaponChanged);
  // Loadout() already describes the new weapon, which may not be a gun.
  if (Loadout().isUsingGun) ctrl.ctrlPlayer->EnableGun();
  ctrl.Command(stance.unarmed);
  return true;
}

}  // namespace dw::MyCtrlPlayerStates
