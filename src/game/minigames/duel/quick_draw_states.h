// The two halves of a duel: the game flow's state runs the rounds, the player's state sidesteps and
// draws. They and the opponent hand over by telegram.
#pragma once

#include "game/flow/states/flow_states.h"
#include "game/player/states/states.h"

namespace dw {

namespace GameCtrlStates {

enum class QDstates {
  Null,
  PlayingBlack,
  GenerateAi,
  PlayingEnterAni,
  Ready2Blacking,
  GeneratingAI,
  Waiting2ShowRound,
  ShowRounding,
  ShowReady,
  WaitingToShowFire,
  ShowFire,
  AIMove,
  WaitingGunFire,
  AfterGunFire,
  ResetPlayerState,
  ShowFinishUI,
  WaitingClickFinish,
  FinishedPlayingBlack,
  FinishedGame
};

struct QuickDrawState final : FlowState<QuickDrawState> {
  // One duel at a time, so the sub-step is kept here.
  static inline QDstates m_sCurQdState = QDstates::Null;

  void Enter(GameCtrlEntity& flow) const override;
  void Exit(GameCtrlEntity& flow) const override;
  void Execute(GameCtrlEntity& flow) const override;
  bool OnMessage(GameCtrlEntity& flow, const Telegram& telegram) const override;
};

}  // namespace GameCtrlStates

namespace MyCtrlPlayerStates {

enum class QuickDrawStates {
  Null,
  WaitingBlackEffect,
  IsBlackInitPlayer,
  WaitingPlayEnterAni,
  PlayEnterAni,
  IdleWaiting,
  ResetState,
  MoveStart,
  MoveDecide,
  MoveLeft,
  MoveRight,
  CanShoot,
  Shoot_BeforePullOutGun,
  Shoot_BeforeReachShoot,
  Shoot_BeforePullInGun,
  AfterShoot,
  PlayWinAni,
  PlayFailedAni,
  Finished
};

struct QuickDraw final : PlayerState<QuickDraw> {
  static inline QuickDrawStates curQDStates = QuickDrawStates::Null;

  void Enter(MyCtrlPlayer& ctrl) const override;
  void Exit(MyCtrlPlayer& ctrl) const override;
  void Execute(MyCtrlPlayer& ctrl) const override;
  bool OnMessage(MyCtrlPlayer& ctrl, const Telegram& telegram) const override;
};

}  // namespace MyCtrlPlayerStates

// Makes both states, and the opponent's, known to their machines.
void RegisterQuickDrawStates();

}  // namespace dw
