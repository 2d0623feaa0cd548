/*
 * Drives the cowboy on foot with no gun drawn. Execute first looks for a reason to leave, in the
 * order trigger, reload, mount request, and only without one steps the idling: running, standing,
 * or a fidget after a while of standing. Movement is read from the player, and one timer in
 * ctrl.Data() serves both the wait and the fidget.
 */
#include "game/player/states/gun_handling.h"
#include "game/player/states/states.h"

namespace dw::MyCtrlPlayerStates {
namespace {

using enum RunWithoutHorseStates;

constexpr float kFidgetAfterSeconds = 4;
constexpr float kHeadFreeSeconds = 1;
constexpr float kHeadForwardSeconds = 0.5f;

void BeginRunning(MyCtrlPlayer& ctrl) {
  ctrl.ctrlPlayer->DisableLook(LookType::head_look, kHeadForwardSeconds);
  ctrl.Data().currentRunWithoutHorseState = Running;
}

// Leaves the head look alone, since after a fidget he has been standing all along; BeginStanding
// is for coming to a stand and frees the head as well.
void AwaitFidget(MyCtrlPlayer& ctrl) {
  ctrl.Data().m_tTimeRegulator.ResetPeriodTime(kFidgetAfterSeconds);
  ctrl.Data().currentRunWithoutHorseState = Idle;
}

void BeginStanding(MyCtrlPlayer& ctrl) {
  ctrl.ctrlPlayer->EnableLook(LookType::head_look, kHeadFreeSeconds);
  AwaitFidget(ctrl);
}

void StepIdling(MyCtrlPlayer& ctrl) {
  Player& cowboy = *ctrl.ctrlPlayer;
  FlexibleTimeRegulator& timer = ctrl.Data().m_tTimeRegulator;
  RunWithoutHorseStates& step = ctrl.Data().currentRunWithoutHorseState;
  switch (step) {
    case Null:
      // Null lasts one idling step: it picks running or standing from what he is doing on arrival.
      return cowboy.IsMoving() ? BeginRunning(ctrl) : BeginStanding(ctrl);
    case Idle:
      if (cowboy.IsMoving()) return BeginRunning(ctrl);
      if (!timer.IsTimeEnd()) return;
      // The same timer now runs for the time PlayIdleAdd returns. If that is 2.5 seconds, the next
      // fidget starts 4 + 2.5 + 4 = 10.5 seconds after he stopped.
      timer.ResetPeriodTime(cowboy.PlayIdleAdd());
      step = PlayingIdleAnimation;
      return;
    case Running:
      if (!cowboy.IsMoving()) BeginStanding(ctrl);
      return;
    case PlayingIdleAnimation:
      if (cowboy.IsMoving()) {
        FadeTo(cowboy, AnimationType::bothHandsIdle_01_ForTransition);
        BeginRunning(ctrl);
      }
      if (timer.IsTimeEnd()) AwaitFidget(ctrl);
      return;
  }
}

}  // namespace

void RunWithoutHorseState::Enter(MyCtrlPlayer& ctrl) const {
  ctrl.ctrlPlayer->SetCurrentMoveStates(Player::MoveType::RockCtrl);
  ctrl.Data().currentRunWithoutHorseState = Null;
}

void RunWithoutHorseState::Exit(MyCtrlPlayer& ctrl) const {
  ctrl.ctrlPlayer->DisableLook(LookType::head_look, kHeadForwardSeconds);
}

void RunWithoutHorseState::Execute(MyCtrlPlayer& ctrl) const {
  if (InputPool::buttonShootPressing) {
    // With no gun in use, or no rounds for it, the trigger means the knife.
    const bool canShoot = Loadout().isUsingGun && Player::HasBulletsGunType();
    ctrl.Command(canShoot ? FSMMessageType::MyCtrl_ShootWithoutHorse
                          : FSMMessageType::MyCtrl_KnifeAttack);
  } else if (WantsReload(ctrl)) {
    ctrl.Command(FSMMessageType::MyCtrl_ShootWithoutHorse);
  } else if (!ctrl.TakeMountRequest()) {
    StepIdling(ctrl);
  }
}

}  // namespace dw::MyCtrlPlayerStates
