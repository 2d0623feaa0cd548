// The two halves of a game of shooting practice: the game flow's state runs the rounds and the
// targets; the player's state aims and fires. They hand over by telegram.
#pragma once

#include "game/flow/states/flow_states.h"
#include "game/player/states/states.h"

namespace dw {

class ShootTargetCollider;

namespace GameCtrlStates {

enum class SPstates {
  Null,
  PlayingBlack,
  Waiting2ShowRound,
  ShowRounding,
  Waiting2StartFirstTarget,
  Waiting2ShowTarget,
  ShowingTarget,
  ShowFinishUI,
  WaitingClickFinish,
  FinishedPlayingBlack,
  FinshedSP
};

struct ShootPracticeState final : FlowState<ShootPracticeState> {
  // One game at a time, so the sub-step is kept here.
  static inline SPstates m_sCurSpState = SPstates::Null;

  void Enter(GameCtrlEntity& flow) const override;
  void Exit(GameCtrlEntity& flow) const override;
  void Execute(GameCtrlEntity& flow) const override;
  bool OnMessage(GameCtrlEntity& flow, const Telegram& telegram) const override;
};

}  // namespace GameCtrlStates

namespace MyCtrlPlayerStates {

enum class ShootingPracticeStates {
  Null,
  WaitingBlackEffect,
  IsBlackInitPlayer,
  SetParentToCamera,
  GunOnHandsAimed,
  GunOnReadToShoot_BeforeShoot,
  GunOnReadToShoot_AfterShoot,
  Finished
};

struct ShootingPractice final : PlayerState<ShootingPractice> {
  static inline ShootingPracticeStates currentShootPracticeStates = ShootingPracticeStates::Null;

  void Enter(MyCtrlPlayer& ctrl) const override;
  void Execute(MyCtrlPlayer& ctrl) const override;
  bool OnMessage(MyCtrlPlayer& ctrl, const Telegram& telegram) const override;
};

}  // namespace MyCtrlPlayerStates

// A zone of a target was struck. It counts once per raised target, and only for the current one.
void ShootPracticeGunHit(ShootTargetCollider& zone);
// The shot from the middle of the screen, at the moment the shot clip fires.
void GunShootPracticeTarget();
// Makes both states known to their machines.
void RegisterShootPracticeStates();

}  // namespace dw
