/*
 * Draws the knife, waits with it in hand, and plays out a stab that strikes twice, once to the
 * front and once around him. Execute advances the stage in ctrl.Data(), and HoldKnife is where
 * both the draw and a finished stab arrive. The knife goes away when he moves, waits too long, or
 * has a gun with rounds chosen, and a command then returns him to running on foot.
 */
#include "game/core/mathf_vec.h"
#include "game/data/texts/param_data.h"
#include "game/player/states/gun_handling.h"
#include "game/player/states/states.h"

namespace dw::MyCtrlPlayerStates {
namespace {

using enum KnifeAttackStates;

// A clip of 2 s is thus cut at 1.4 s, when the holding idle takes over.
constexpr float kStabOverAt = 0.7f;  // of the clip

// Restarts the waiting time as well, so it counts from the last stab and not from the draw.
void HoldKnife(MyCtrlPlayer& ctrl) {
  ctrl.ctrlPlayer->PlayGunHoldingIdle_Player();
  ctrl.Data().m_tTimeRegulator.ResetPeriodTime(ParamData::PullInKnifeTime);
  ctrl.Data().currentKnifeAttackState = KnifeOnHandsIdle;
}

// He stands still for it, facing where the stick points or else where the camera looks.
void Stab(Player& cowboy) {
  if (InputPool::IsTouchingRock) {
    const float stick = MathfVec::GetFingerAngle(InputPool::RockTouchingPos);
    // Flattening removes the camera's pitch, so that he stays upright. A stick angle of 0 gives
    // the camera's own heading.
    const Vec3 ahead = Flattened(PlayCamera().GetRotation() * kForward);
    cowboy.SetRotation(Normalised(AngleAxis(stick, kUp) * ahead));
  } else {
    cowboy.SetRotationCameraDir();
  }
  cowboy.PlayShootingAni_Player();
  // KnifeAfterHit gives control back to the stick by setting RockCtrl.
  cowboy.SetCurrentMoveStates(Player::MoveType::Idle);
  PlaySound(AudioName::player_knife_stab);
}

void StepReady(MyCtrlPlayer& ctrl, KnifeAttackStates& step) {
  Player& cowboy = *ctrl.ctrlPlayer;
  // The order decides. A loaded gun wins over the trigger, so a held trigger does not stab first;
  // the trigger wins over movement, so he can stab out of a run.
  if (Loadout().isUsingGun && Player::HasBulletsGunType()) {
    step = KnifePullIn;
  } else if (InputPool::buttonShootPressing) {
    Stab(cowboy);
    step = KnifeBeforeHit1;
  } else if (cowboy.IsMoving() || ctrl.Data().m_tTimeRegulator.IsTimeEnd()) {
    ctrl.Data().m_tTimeRegulator.DisableRegulator();
    step = KnifePullIn;
  }
}

}  // namespace

void KnifeAttackState::Enter(MyCtrlPlayer& ctrl) const {
  // Null makes the first Execute bring out the knife.
  ctrl.Data().currentKnifeAttackState = Null;
}

void KnifeAttackState::Execute(MyCtrlPlayer& ctrl) const {
  if (ctrl.TakeMountRequest()) return;
  Player& cowboy = *ctrl.ctrlPlayer;
  KnifeAttackStates& step = ctrl.Data().currentKnifeAttackState;
  switch (step) {
    case Null:
      StopAiming(ctrl);
      cowboy.EnableKnife();
      return HoldKnife(ctrl);
    case KnifeOnHandsIdle:
      return StepReady(ctrl, step);
    case KnifeBeforeHit1:
      if (!cowboy.IsAniReachShoot1_Player()) return;
      // The stage moves on before the blow is dealt, so each of the two blows falls once per stab.
      step = KnifeBeforeHit2;
      return ctrl.MyKnifeHitFront(cowboy.GetPosition());
    case KnifeBeforeHit2:
      if (!cowboy.IsAniReachShoot2_Player()) return;
      step = KnifeAfterHit;
      return ctrl.MyKnifeHitRange(cowboy.GetPosition());
    case KnifeAfterHit:
      if (!cowboy.IsShootAniFinish_Player(kStabOverAt)) return;
      cowboy.SetCurrentVelocity(Vec3(0));
      cowboy.SetCurrentMoveStates(Player::MoveType::RockCtrl);
      return HoldKnife(ctrl);
    case KnifePullIn:
      cowboy.DisableKnife();
      FadeTo(cowboy, AnimationType::bothHandsIdle_01_ForTransition);
      return ctrl.Command(FSMMessageType::MyCtrl_RunWithoutHorse);
  }
}

// A change to a gun leaves at once, without passing through KnifePullIn. A change to another knife
// only shows it, and the current stage goes on.
bool KnifeAttackState::OnMessage(MyCtrlPlayer& ctrl, const Telegram& telegram) const {
  if (telegram.msg != FSMMessageType::MyCtrl_ChangedWeapon) return false;
  Player& cowboy = *ctrl.ctrlPlayer;
  if (Loadout().isUsingGun) {
    FadeTo(cowboy, AnimationType::horseIdleForTransition);
    StopAiming(ctrl);
    cowboy.EnableGun();
    ctrl.Command(FSMMessageType::MyCtrl_RunWithoutHorse);
  } else if (cowboy.knife) {
    cowboy.knife->SetActive(true);
  }
  return true;
}

}  // namespace dw::MyCtrlPlayerStates
