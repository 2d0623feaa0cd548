// The two halves of a game of darts: the game flow's state runs the rounds and the window; the
// player's state runs each turn, dart by dart, with the board camera. They hand over by telegram.
#pragma once

#include "game/flow/states/flow_states.h"
#include "game/player/states/states.h"

namespace dw {

namespace GameCtrlStates {

enum class Dartstates {
  Null,
  PlayingBlack,
  Waiting2Round,
  ShowingRound,
  Shooting,
  Waiting2ShowGameOver,
  ShowingGameOver,
  FinishedPlayingBlack,
  FinishedGame
};

struct DartState final : FlowState<DartState> {
  // One game at a time, so the sub-step is kept here.
  static inline Dartstates m_sCurDartState = Dartstates::Null;

  void Enter(GameCtrlEntity& flow) const override;
  void Exit(GameCtrlEntity& flow) const override;
  void Execute(GameCtrlEntity& flow) const override;
  bool OnMessage(GameCtrlEntity& flow, const Telegram& telegram) const override;
};

}  // namespace GameCtrlStates

namespace MyCtrlPlayerStates {

enum class DartStates {
  Null,
  WaitingBlackEffect,
  IsBlackInitPlayer,
  WaitingToStart,
  Waiting2StartTouch,
  WaitingTouchScreen,
  TouchingScreen,
  DartFlying = 8,
  CameraFly2Target,
  CameraReachTarget,
  CameraBackToNormal,
  WaitingGameFinish,
  GameFinish
};

struct Dart final : PlayerState<Dart> {
  static inline DartStates curDartStates = DartStates::Null;

  void Enter(MyCtrlPlayer& ctrl) const override;
  void Execute(MyCtrlPlayer& ctrl) const override;
  bool OnMessage(MyCtrlPlayer& ctrl, const Telegram& telegram) const override;
};

}  // namespace MyCtrlPlayerStates

// Makes both states known to their machines.
void RegisterDartStates();

}  // namespace dw
