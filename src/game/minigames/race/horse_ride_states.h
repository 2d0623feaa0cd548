// The two halves of a horse race: the game flow's state runs the start, the clock and the payout;
// the player's state seats him at the start and lets him ride. They hand over by telegram.
#pragma once

#include "game/flow/states/flow_states.h"
#include "game/player/states/states.h"

namespace dw {
namespace GameCtrlStates {

enum class HRstates {
  Null,
  PlayingBlack,
  Waiting2ShowReady,
  ShowingReady,
  ShowingGo,
  Runing,
  ArriveDes,
  Waiting2ShowGameOver,
  ShowingGameOver,
  FinishedPlayingBlack,
  FinishedGame
};

struct HorseRideState final : FlowState<HorseRideState> {
  // One race at a time, so the sub-step is kept here.
  static inline HRstates m_sCurHrState = HRstates::Null;

  void Enter(GameCtrlEntity& flow) const override;
  void Exit(GameCtrlEntity& flow) const override;
  void Execute(GameCtrlEntity& flow) const override;
  bool OnMessage(GameCtrlEntity& flow, const Telegram& telegram) const override;
};

}  // namespace GameCtrlStates

namespace MyCtrlPlayerStates {

enum class HorseRideStates {
  Null,
  WaitingBlackEffect,
  IsBlackInitPlayer,
  WaitingToStart,
  GoGoGo,
  ArriveDes,
  Finished
};

struct HorseRide final : PlayerState<HorseRide> {
  static inline HorseRideStates curHRStates = HorseRideStates::Null;

  void Enter(MyCtrlPlayer& ctrl) const override;
  void Exit(MyCtrlPlayer& ctrl) const override;
  void Execute(MyCtrlPlayer& ctrl) const override;
  bool OnMessage(MyCtrlPlayer& ctrl, const Telegram& telegram) const override;
};

}  // namespace MyCtrlPlayerStates

// Makes both states known to their machines.
void RegisterHorseRideStates();

}  // namespace dw
