/*
 * Drives the player in the saddle, and the states that put him there and bring him down.
 * RunWithHorseState checks for a dismount, then for the gun, and otherwise steps the ride through
 * standing, running, stopping and fidgeting, with horse and rider animated together. GetOnHorse
 * and GetOffHorse repeat a call on ctrl until it reports the end, then command the next state.
 */
#include "game/player/states/gun_handling.h"
#include "game/player/states/states.h"

namespace dw::MyCtrlPlayerStates {
namespace {

using enum RunWithHorseStates;

// How long the horse stands before it fidgets: at first, and after it has done something.
constexpr float kFirstFidgetSeconds = 3;
constexpr float kNextFidgetSeconds = 5;
constexpr float kStoppedAt = 0.9f;  // of the stopping clip

void BeginRunning(MyCtrlPlayer& ctrl) {
  // The camera follows the look only during the run: Running turns it off when the stop begins,
  // and Exit does so if the state is left in mid run.
  SetCameraFollowLook(true);
  ctrl.Data().currentRunWithHorseStates = Running;
}

void BeginStanding(MyCtrlPlayer& ctrl, float fidgetAfter) {
  ctrl.Data().m_tTimeRegulator.ResetPeriodTime(fidgetAfter);
  ctrl.Data().currentRunWithHorseStates = Idle;
}

void StepStanding(MyCtrlPlayer& ctrl) {
  ctrl.PlayPlayHorseTurnAni(false);
  if (InputPool::IsTouchingRock) {
    BeginRunning(ctrl);
  } else {
    ctrl.myHorse->RotateToCameraDir();
  }

  FlexibleTimeRegulator& timer = ctrl.Data().m_tTimeRegulator;
  if (!timer.IsTimeEnd()) return;
  // A fidget would cut into the turning clip, so it is put off for another 3 seconds.
  if (ctrl.IsHorsePlayingTurning()) return timer.ResetPeriodTime(kFirstFidgetSeconds);
  ctrl.PlayPlayHorseIdle();
  ctrl.Data().currentRunWithHorseStates = PlayingIdleAnimation;
}

void StepFidgeting(MyCtrlPlayer& ctrl) {
  Player& horse = *ctrl.myHorse;
  ctrl.PlayPlayHorseTurnAni(false);
  horse.RotateToCameraDir();
  if (InputPool::IsTouchingRock) {
    BeginRunning(ctrl);
  } else if (horse.HorseNeedPlayRotateAni() || ctrl.IsIdleFinished()) {
    BeginStanding(ctrl, kNextFidgetSeconds);
  } else {
    // Neither reason to stop applies, so the fidget plays on. Both ways out share the two fades
    // below, which take horse and rider out of the clip together.
    return;
  }
  FadeTo(horse, AnimationType::IdleForTransition_horse);
  FadeTo(*ctrl.ctrlPlayer, AnimationType::horseIdleForTransition);
}

void StepRiding(MyCtrlPlayer& ctrl) {
  Player& horse = *ctrl.myHorse;
  RunWithHorseStates& step = ctrl.Data().currentRunWithHorseStates;
  switch (step) {
    case Null:
      // Done here and not in Enter, so a first step that goes straight to a dismount or to the gun
      // never shows the reins.
      ctrl.ShowReins(true);
      if (horse.IsMoving()) return BeginRunning(ctrl);
      SetCameraFollowLook(false);
      return BeginStanding(ctrl, kFirstFidgetSeconds);
    case Idle:
      return StepStanding(ctrl);
    case Running:
      ctrl.PlayPlayHorseTurnAni(false);
      // The run lasts as long as the touch; letting go starts the stopping clip.
      if (InputPool::IsTouchingRock) return;
      horse.StopRotate();
      ctrl.PlayStopAnimationNoGun();
      SetCameraFollowLook(false);
      step = Running2Idle;
      return;
    case Running2Idle:
      // A new touch cuts the stopping clip short. He passes through Idle all the same, and
      // StepStanding starts the run on the next step if the touch is still there.
      if (!InputPool::IsTouchingRock && !ctrl.IsHorseSpeedFinished(kStoppedAt)) return;
      FadeTo(horse, AnimationType::IdleForTransition_horse);
      return BeginStanding(ctrl, kNextFidgetSeconds);
    case PlayingIdleAnimation:
      return StepFidgeting(ctrl);
  }
}

}  // namespace

void RunWithHorseState::Enter(MyCtrlPlayer& ctrl) const {
  ctrl.Data().currentRunWithHorseStates = Null;
}

void RunWithHorseState::Exit(MyCtrlPlayer& ctrl) const {
  ctrl.ShowReins(false);
  SetCameraFollowLook(false);
}

void RunWithHorseState::Execute(MyCtrlPlayer& ctrl) const {
  if (ctrl.TakeDismountRequest()) return;
  // Without a gun in use the trigger does nothing in the saddle, and the ride goes on; on foot it
  // would bring the knife.
  if ((InputPool::buttonShootPressing && Loadout().isUsingGun) || WantsReload(ctrl)) {
    return ctrl.Command(FSMMessageType::MyCtrl_ShootWithHorse);
  }
  StepRiding(ctrl);
}

bool RunWithHorseState::OnMessage(MyCtrlPlayer&, const Telegram& telegram) const {
  // Reported as handled with nothing done: no gun is drawn here, and Execute asks Loadout() afresh
  // on each step.
  return telegram.msg == FSMMessageType::MyCtrl_ChangedWeapon;
}

void GetOnHorse::Enter(MyCtrlPlayer& ctrl) const {
  // GetOnHorse() counts its progress in this field, so it must be cleared before the first call.
  ctrl.Data().currentGetOnHorseStates = GetOnHorseStates::Null;
  PlaySound(AudioName::horse_call);
}

void GetOnHorse::Execute(MyCtrlPlayer& ctrl) const {
  if (!ctrl.GetOnHorse()) return;
  ctrl.Command(FSMMessageType::MyCtrl_RunWithHorse);
}

void GetOffHorse::Enter(MyCtrlPlayer& ctrl) const {
  ctrl.Data().currentGetOffHorseStates = GetOffHorseStates::Null;
}

void GetOffHorse::Execute(MyCtrlPlayer& ctrl) const {
  // False while the dismount is under way; the rest runs once he is down.
  if (!ctrl.GetOffHorse()) return;
  ctrl.Command(FSMMessageType::MyCtrl_RunWithoutHorse);
  ctrl.TellMission(FSMMessageType::GetOffHorse);
}

}  // namespace dw::MyCtrlPlayerStates
