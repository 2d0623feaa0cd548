/*
 * Changes the player's body, move state and room sound around a table game, with InitPlayerDart
 * before it and RecoverPlayerDart after it.
 */
#include "game/minigames/frame/bar_table.h"

#include "game/device/audio_controller.h"
#include "game/flow/game_ctrl.h"
#include "game/player/staging.h"

namespace dw {

void InitPlayerDart(MyCtrlPlayer& ctrl) {
  // A rider is taken down and the flag cleared before the horse is disabled under him.
  if (GameCtrl::GetInstance()->isOnHorse) {
    ctrl.SetPlayerOffHorse();
    GameCtrl::SetIsOnHorse(false);
  }
  ctrl.DisableMyHorse();
  Player& cowboy = *ctrl.ctrlPlayer;
  cowboy.MountGunToFoot();
  cowboy.SetCurrentMoveStates(Player::MoveType::Idle);
  cowboy.DisableKnife();
  ctrl.DisablePlayer();
}

void RecoverPlayerDart(MyCtrlPlayer& ctrl) {
  // Enabled first, so that the animations are set on an active player; InitPlayerDart disables him
  // last.
  ctrl.EnablePlayer();
  Player& cowboy = *ctrl.ctrlPlayer;
  CutTo(cowboy, AnimationType::Idle_01);
  FadeTo(cowboy, AnimationType::horseIdleForTransition);
  cowboy.SetCurrentMoveStates(Player::MoveType::RockCtrl);
  cowboy.MountGunToFoot();
  cowboy.DisableKnife();
}

void SetBarAmbience(bool on) {
  AudioController* audio = AudioController::GetInstance();
  if (!audio) return;
  on ? audio->PlaySound(AudioName::env, 1) : audio->StopSound(AudioName::env);
}

}  // namespace dw
