/*
 * Runs the player's gun on horseback one stage per frame: draw, aim, shoot, reload, holster.
 * Execute gives way to a dismount first, then steers the horse, then has StepGun advance the
 * stage. The stage lives in ctrl.Data(), not in the state object, whose methods are const. When
 * the gun is away, the command in kStance hands control back to riding.
 */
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

// Matched to the draw: in a clip of one second the arms start to rise at 0.4 s and take 0.3 s, so
// they are up at 0.7 s, just when kDrawnAt lets aiming begin.
constexpr float kArmsSeconds = 0.3f;
constexpr float kArmsToReloadSeconds = 0.4f;
constexpr float kPatience = ParamData::PullInGunFromAimOnHorse;

// Filled by position, so the order must follow GunStance. The shared draw, holster and message
// helpers all take this one value.
constexpr GunStance kStance{
    &Player::PlayTakingGunOnHorse,       false,
    &Player::CanMountGunsOutOnHorse,     &Player::CanMountGunsInOnHorse,
    FSMMessageType::MyCtrl_RunWithHorse, AnimationType::bothHandsIdle_01_ForTransition};

void SteerOneHanded(MyCtrlPlayer& ctrl) {
  Player& horse = *ctrl.myHorse;
  ctrl.PlayPlayHorseTurnAni(true);
  SetCameraFollowLook(horse.IsMoving());
  // Only a standing horse is turned to the camera here; once it moves, the camera is told to
  // follow instead.
  if (!horse.IsMoving()) horse.RotateToCameraDir();
}

// There is no knife to fall back on: without rounds the trigger does nothing.
void StepAimed(MyCtrlPlayer& ctrl, Step& step) {
  if (StepShootOrReload(ctrl, step, kArmsToReloadSeconds)) return;
  // A held trigger keeps the gun out even after the time has run out. The same regulator is then
  // set again to time the holstering.
  if (!InputPool::buttonShootPressing && ctrl.Data().m_tTimeRegulator.IsTimeEnd()) {
    ctrl.DropAimTarget();
    ctrl.ctrlPlayer->PlayPullInGunsOnHorse();
    ctrl.Data().m_tTimeRegulator.ResetPeriodTime(ParamData::PullInGunFromIdle);
    step = IsPullInGuns_BeforeMountDisableGunLook;
  }
}

void StepGun(MyCtrlPlayer& ctrl, Step& step) {
  Player& cowboy = *ctrl.ctrlPlayer;
  NoteTrigger(ctrl, step);
  switch (step) {
    case Null:
    case NoGunOnHands:
    case IsTakingGuns_BeforeMount:
      return StepDraw(ctrl, step, kStance, IsTakingGuns_AfterMountEnableGunLook);
    case IsTakingGuns_AfterMountEnableGunLook:
      // The stage waits here frame after frame until the clip is far enough, so the look is
      // enabled once per draw.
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
      if (!StepReload(ctrl)) return;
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
      // He is turned to the aim only before the shots; afterwards the target is still updated, but
      // he is no longer turned to it here.
      FaceAim(cowboy);
      return StepShot(ctrl, step, kShotOverAt, kPatience);
    case GunOnReadToShoot_AfterShoot:
      ctrl.UpdateAimTarget();
      return StepShot(ctrl, step, kShotOverAt, kPatience);
    case IsPullInGuns_BeforeMountDisableGunLook:
      if (!cowboy.IsPullInGunFinshedOnHorse(kArmsSinkAt)) return;
      cowboy.DisableLook(LookType::gun_look, kArmsSeconds);
      step = IsPullInGuns_BeforeMount;
      return;
    case IsPullInGuns_BeforeMount:
    case IsPullInGuns_AfterMount:
      // The change of state is complete when Command returns, with Exit already run, so nothing
      // may follow it here.
      if (StepHolster(ctrl, step, kStance)) ctrl.Command(kStance.unarmed);
      return;
  }
}

}  // namespace

void ShootWithHorseState::Enter(MyCtrlPlayer& ctrl) const {
  // Without this, a stage left over from the last visit would be resumed and the draw skipped.
  ctrl.Data().currentShootWithHorseStates = Null;
  EnterGunState(ctrl);
}

void ShootWithHorseState::Exit(MyCtrlPlayer& ctrl) const {
  // SteerOneHanded may have left this on if the horse was moving in the last frame.
  SetCameraFollowLook(false);
  ExitGunState(ctrl);
}

void ShootWithHorseState::Execute(MyCtrlPlayer& ctrl) const {
  if (ctrl.TakeDismountRequest()) return;
  SteerOneHanded(ctrl);
  StepGun(ctrl, ctrl.Data().currentShootWithHorseStates);
}

bool ShootWithHorseState::OnMessage(MyCtrlPlayer& ctrl, const Telegram& telegram) const {
  return OnGunStateMessage(ctrl, telegram, kStance);
}

}  // namespace dw::MyCtrlPlayerStates
