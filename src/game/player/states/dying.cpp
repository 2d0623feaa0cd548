/*
 * Takes the player from a fatal hit to standing again. Enter resets the sub-step, and Execute
 * plays the fall, opens a window once the clip is nearly done and then idles. The recovery message
 * is what moves it on: after a short delay he gets up, and the next call gives back colliders and
 * buttons and commands the following state. The riding flag stays set from the fall until he gets
 * up, because getting up must know whether to take him off the horse.
 */
#include "game/core/input_pool.h"
#include "game/player/player_status.h"
#include "game/player/staging.h"
#include "game/player/states/states.h"
#include "game/services/hud.h"
#include "game/services/missions.h"
#include "game/services/windows.h"

namespace dw::MyCtrlPlayerStates {
namespace {

using enum ReadyToDieStates;

constexpr float kFallenAt = 0.95f;  // of the death clip
constexpr float kGetUpAfterSeconds = 0.1f;

void Fall(MyCtrlPlayer& ctrl) {
  Player& cowboy = *ctrl.ctrlPlayer;
  Player& horse = *ctrl.myHorse;
  // Comes first, so that he cannot be hit while the fall is set up.
  PlayerStatus::SetIsPlayerDead(true);
  if (Play().isOnHorse) {
    horse.StopRotate();
    StopAction(cowboy);
    StopAction(horse);
    horse.SetCurrentMoveStates(Player::MoveType::Idle);
    SetCameraSituation(CameraTBOrbitPos::RunWithHorse2Die);
    // The model leaves the seat for the point from which the falling clip starts; his body is
    // fetched later, in GetUp.
    HangModel(cowboy, *horse.DieFallOff);
  } else {
    SetCameraSituation(CameraTBOrbitPos::RunWithoutHorse2Die);
  }
  PlaySound(AudioName::player_dead);
  cowboy.SetCurrentMoveStates(Player::MoveType::Idle);
  cowboy.DisableAllCollider();
  ctrl.PlayReadyToDie_Player();
  cowboy.MountGunToFoot();
}

void OfferChoice() {
  // The buttons stay off until Resume, as the window now has the player's attention.
  services::Hud().DisableButtons();
  if (services::Missions().IsInMission()) {
    const UIMissionRelatePara page{MissionRelateWindows::MissionFailed_RetryContinue,
                                   UIWindows::PlayingUI};
    services::Windows().HandleMessage(UI_Manage_Message::UMM_MissionRelate_Show, page);
  } else {
    services::Windows().HandleMessage(UI_Manage_Message::UMM_DiedRecover_Show,
                                      UIWindows::PlayingUI);
  }
}

void GetUp(MyCtrlPlayer& ctrl) {
  // The flag is read before it is cleared below. SetPlayerOffHorse is used because it leaves the
  // hit flag alone, whereas SettleOnGround would open him to hits at once.
  if (Play().isOnHorse) ctrl.SetPlayerOffHorse();
  SetCameraSituation(CameraTBOrbitPos::RunWithoutHorse);
  // It has been looking down on him, and his enemies are still about.
  LevelCamera(PlayCamera().GetNode().Euler().y);
  InputPool::ClearHorseButtons();
  PlayerStatus::SetIsOnHorse(false);
  ctrl.ctrlPlayer->DisableKnife();
  ctrl.ctrlPlayer->MountGunToFoot();
  ctrl.PlayRecoverAni_Player();
}

void Resume(MyCtrlPlayer& ctrl) {
  Player& cowboy = *ctrl.ctrlPlayer;
  // Hits are let through 2 seconds after this call, although he has control again immediately.
  PlayerStatus::SetIsPlayerDead(false);
  cowboy.EnableAllCollider();
  services::Hud().EnableButtons();
  // A drawn knife outranks the gun, so he goes to the shooting state only with a gun in hand and
  // no knife.
  const bool armed = cowboy.IsHoldingGun() && !cowboy.IsEnableKnife();
  ctrl.Command(armed ? FSMMessageType::MyCtrl_ShootWithoutHorse
                     : FSMMessageType::MyCtrl_RunWithoutHorse);
}

}  // namespace

void ReadyToDieState::Enter(MyCtrlPlayer& ctrl) const {
  ctrl.Data().currentReadyToDieStates = Null;
  services::Hud().CheckBloodHints();
}

void ReadyToDieState::Execute(MyCtrlPlayer& ctrl) const {
  ReadyToDieStates& step = ctrl.Data().currentReadyToDieStates;
  switch (step) {
    case Null:
      // The step is advanced before the work, so each stage runs once even though Execute is
      // called again.
      step = PlayingReadyToDieAni;
      return Fall(ctrl);
    case PlayingReadyToDieAni:
      if (!ctrl.IsPlayReadyToDieFinish_Player(kFallenAt)) return;
      step = WaitingPlayerMakeChoose;
      return OfferChoice();
    case WaitingPlayerMakeChoose:
      // Nothing here ends the wait; OnMessage does, by setting the next step.
      return;
    case ReadyToRecover:
      if (!ctrl.Data().m_tTimeRegulator.IsTimeEnd()) return;
      step = RecoverSuccess;
      return GetUp(ctrl);
    case RecoverSuccess:
      return Resume(ctrl);
  }
}

bool ReadyToDieState::OnMessage(MyCtrlPlayer& ctrl, const Telegram& telegram) const {
  if (telegram.msg != FSMMessageType::MyCtrl_RecoverSuccess) return false;
  // The timer is started together with the step that reads it, so ReadyToRecover does not see an
  // old period.
  ctrl.Data().m_tTimeRegulator.ResetPeriodTime(kGetUpAfterSeconds);
  FlashBlack();
  ctrl.Data().currentReadyToDieStates = ReadyToRecover;
  SetCameraSituation(CameraTBOrbitPos::RunWithoutHorse);
  return true;
}

}  // namespace dw::MyCtrlPlayerStates
