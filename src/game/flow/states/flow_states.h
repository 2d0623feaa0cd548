// What a fighting scene is doing at the top level. Free play is the hub:
//
//   Initial -> Tutorial, Replay or Mission        Mission -> Replay, GameFinish or a mini-game
//
// A mini-game brings its own state, sends GameNormalMission when it is over, and makes the way in
// known at start-up:
//
//   GameCtrlStates::GlobalPlayerState().Route(FSMMessageType::GameDartBegin,
//   DartState::Instance());
#pragma once

#include "game/core/routing_state.h"
#include "game/flow/states/flow_entity.h"

namespace dw::GameCtrlStates {

template <class Concrete>
using FlowState = SharedState<Concrete, GameCtrlEntity>;

RoutingState<GameCtrlEntity>& GlobalPlayerState();

// Waits for GameStart, and then chooses the mode.
struct InitialState final : FlowState<InitialState> {
  bool OnMessage(GameCtrlEntity& flow, const Telegram& telegram) const override;
};

// Free play. Missions run in an entity of their own.
struct MissionState final : FlowState<MissionState> {};

// Leads a new player from his first steps to the town, through the fight, the shop, the map and
// the horse. The windows and the gunman report each milestone (see tutorial_state.cpp).
struct TutorialState final : FlowState<TutorialState> {
  void Enter(GameCtrlEntity& flow) const override;
  void Exit(GameCtrlEntity& flow) const override;
  void Execute(GameCtrlEntity& flow) const override;
  bool OnMessage(GameCtrlEntity& flow, const Telegram& telegram) const override;
};

// Takes the player to the giver of a mission that he wants to play again, and has it offered.
struct ReplayMissionState final : FlowState<ReplayMissionState> {
  void Enter(GameCtrlEntity& flow) const override;
  void Execute(GameCtrlEntity& flow) const override;
  bool OnMessage(GameCtrlEntity& flow, const Telegram& telegram) const override;
};

// The end of the story: he leaves town under the credits, and the main menu follows.
struct GameFinishState final : FlowState<GameFinishState> {
  void Enter(GameCtrlEntity& flow) const override;
  void Execute(GameCtrlEntity& flow) const override;
  bool OnMessage(GameCtrlEntity& flow, const Telegram& telegram) const override;
};

// Flashes the screen, and sets the flow's timer to the moment at which it is fully black.
void BeginBlackout(GameCtrlEntity& flow);
// Gives the player the HUD and the controls, on foot or in the saddle.
void BeginFreePlay(GameCtrl& game);

}  // namespace dw::GameCtrlStates
