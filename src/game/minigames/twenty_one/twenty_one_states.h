// The two halves of a game of twenty-one: the game flow's state frames it (the fade, the window,
// the world hidden and shown again); the player's state deals the hands, step by step on its timer,
// and answers the buttons of the window.
#pragma once

#include "game/flow/states/flow_states.h"
#include "game/player/states/states.h"

namespace dw {
namespace GameCtrlStates {

enum class TwentyOnestates {
  Null,
  PlayingBlack,
  WaitingCamFlying,
  Playing,
  FinishedPlayingBlack,
  FinishedGame
};

struct TwentyOneState final : FlowState<TwentyOneState> {
  // One game at a time, so the sub-step is kept here.
  static inline TwentyOnestates m_sCurToState = TwentyOnestates::Null;

  // From the give-up or the leave on: the table is being left, and no hand goes on.
  static bool IsLeaving() { return m_sCurToState >= TwentyOnestates::FinishedPlayingBlack; }

  void Enter(GameCtrlEntity& flow) const override;
  void Exit(GameCtrlEntity& flow) const override;
  void Execute(GameCtrlEntity& flow) const override;
  bool OnMessage(GameCtrlEntity& flow, const Telegram& telegram) const override;
};

}  // namespace GameCtrlStates

namespace MyCtrlPlayerStates {

enum class TwentyOneStates {
  Null,
  WaitingBlackEffect,
  IsBlackInitPlayer,
  WaitingToStart,
  ResetPoker,
  WaitingSetBet,
  DealFirst4Card_Waiting,
  DealFirst4Card_One,
  DealFirst4Card_Two,
  DealFirst4Card_Three,
  DealFirst4Card_Four,
  WaitingInsurance,
  WaitingHitStandDouble,
  ClickedHit,
  ClickedStand,  // never entered: a stand goes straight to the dealer
  ClickedDouble,
  DealerJudge,
  DealerTurnCard,
  TwentyOneVS,
  ReadyToShowResult,
  ShowingResult,
  GameFinish
};

struct TwentyOne final : PlayerState<TwentyOne> {
  static inline TwentyOneStates curTOStates = TwentyOneStates::Null;

  // Whether the decision panel's buttons may act: not while a doubled hand takes its one card.
  static bool TakesHitOrDouble() { return curTOStates != TwentyOneStates::ClickedDouble; }

  void Enter(MyCtrlPlayer& ctrl) const override;
  void Execute(MyCtrlPlayer& ctrl) const override;
  bool OnMessage(MyCtrlPlayer& ctrl, const Telegram& telegram) const override;
};

}  // namespace MyCtrlPlayerStates

// Makes both states known to their machines.
void RegisterTwentyOneStates();

}  // namespace dw
