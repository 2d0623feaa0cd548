/*
 * Takes the cowboy on foot through the life of a drawn gun: draw, lowered, aimed, shot, reload and
 * holster. Execute clears the idle flag, notes the trigger and then runs the one step named in
 * ctrl.Data(), most of it with the helpers shared by the gun states. Two waits on m_tTimeRegulator
 * bring the gun down again, one from the aim to lowered and one from lowered to the holster. A
 * mount request, a change of weapon or a trigger with no rounds left ends the state early.
 */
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

constexpr float kArmsRiseSeconds = 0.1f;
constexpr float kArmsToReloadSeconds = 0.3f;

constexpr GunStance kStance{
    &Player::PlayTakingGun_Player,          true,
    &Player::CanMountGunsOut_Player,        &Player::CanMountGunsIn,
    FSMMessageType::MyCtrl_RunWithoutHorse, AnimationType::horseIdleForTransition};

void AwaitUse(MyCtrlPlayer& ctrl, Step& step) {
  ctrl.Data().m_tTimeRegulator.ResetPeriodTime(ParamData::PullInGunFromIdle);
  step = GunOnHandsIdle;
}

void StepLowered(MyCtrlPlayer& ctrl, Step& step) {
  Player& cowboy = *ctrl.ctrlPlayer;
  ctrl.UpdateAimTarget();
  // This only raises the gun. The tap is not used up here, so StepAimed finds it on the next step
  // and begins the shot.
  if (WantsShot(ctrl) && Player::HasBulletsClip()) {
    cowboy.SetRotationCameraDir();
    HoldAim(ctrl, ParamData::PullInGunFromAim);
    cowboy.EnableLook(LookType::gun_look, kArmsRiseSeconds);
    step = GunOnHandsAimed;
  } else if (ShouldReload(ctrl)) {
    Reload(ctrl, step, kArmsToReloadSeconds);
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
  // A shot that waits for the gun claims the step too, so a held trigger keeps the aim up even
  // after the patience has run out.
  if (StepShootOrReload(ctrl, step, kArmsToReloadSeconds)) return;
  if (InputPool::buttonShootPressing) {
    ctrl.Command(FSMMessageType::MyCtrl_KnifeAttack);
  } else if (ctrl.Data().m_tTimeRegulator.IsTimeEnd()) {
    StopAiming(ctrl);
    ctrl.ctrlPlayer->PlayGunHoldingIdle_Player();
    // Starts the second wait. With 3 seconds from the aim and 5 from lowered, the gun goes away
    // about 8 seconds after the last shot.
    AwaitUse(ctrl, step);
  }
}

// Runs before the shot is stepped, so a round fired in this step goes by the target as it is now.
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
  // Comes before all else: he can mount from any sub-step, and Exit then clears up the aim and the
  // gun flags.
  if (ctrl.TakeMountRequest()) return;
  Player& cowboy = *ctrl.ctrlPlayer;
  // Cleared on each step and set again only by StepLowered when nothing else claims it, so it is
  // true just while he stands by with the gun lowered.
  cowboy.isHoldingGunIdle = false;
  Step& step = ctrl.Data().currentShootWithoutHorseState;
  // Must precede the switch, whose steps read the tap. It compares the step by its order in the
  // enum, so the values from GunOnHandsIdle to GunOnReadToShoot_AfterShoot have to stay together.
  NoteTrigger(ctrl, step);
  switch (step) {
    case Null:
    case NoGunOnHands:
    case IsTakingGuns_BeforeMount:
      return StepDraw(ctrl, step, kStance, IsTakingGuns_AfterMount);
    case IsTakingGuns_AfterMount:
      if (!cowboy.IsTakingGunFinished_Player(kDrawnAt)) return;
      if (IsLongGun(cowboy.GetCurrentGunType())) FadeTo(cowboy, AnimationType::rifeIdle_01);
      return AwaitUse(ctrl, step);
    case GunBulletReload:
      if (!StepReload(ctrl)) return;
      cowboy.PlayGunHoldingIdle_Player();
      // Back to lowered even if he was aiming; a trigger still held raises the gun again on the
      // next step.
      return AwaitUse(ctrl, step);
    case GunOnHandsIdle:
      return StepLowered(ctrl, step);
    case GunOnHandsAimed:
      KeepAim(ctrl);
      return StepAimed(ctrl, step);
    case GunOnReadToShoot_BeforeShoot1:
    case GunOnReadToShoot_BeforeShoot2:
    case GunOnReadToShoot_AfterShoot:
      KeepAim(ctrl);
      return StepShot(ctrl, step, kShotOverAt, ParamData::PullInGunFromAim);
    // The trigger is not read while the gun goes away, so holstering runs to its end. A trigger
    // still held then makes the unarmed state send him back here to draw.
    case IsPullInGuns_BeforeMount:
    case IsPullInGuns_AfterMount:
      if (StepHolster(ctrl, step, kStance)) step = GunMountInFinished;
      return;
    case GunMountInFinished:
      return ctrl.Command(kStance.unarmed);
  }
}

bool ShootWithoutHorseState::OnMessage(MyCtrlPlayer& ctrl, const Telegram& telegram) const {
  return OnGunStateMessage(ctrl, telegram, kStance);
}

}  // namespace dw::MyCtrlPlayerStates
