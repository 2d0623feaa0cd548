// The states of MissionEntity, one for each kind of step. A state that calls FinishedSmallStage has
// been left by the time the call returns, so it makes that call last.
#pragma once

#include "game/missions/mission_entity.h"

namespace dw::MissionStates {

template <class Concrete>
using Step = SharedState<Concrete, MissionEntity>;

// Starts the step that a message names; afresh, if it is the one that runs.
struct GlobalPlayerState {
  static const State<MissionEntity>* Instance();
};

struct InitialState final : Step<InitialState> {};
struct Idle final : Step<Idle> {};

// --- travel.cpp

// Also shows the way to a giver's post.
struct RunToDestinationState final : Step<RunToDestinationState> {
  void Enter(MissionEntity& entity) const override;
  void Exit(MissionEntity& entity) const override;
  void Execute(MissionEntity& entity) const override;
  bool OnMessage(MissionEntity& entity, const Telegram& telegram) const override;
};

// Ends with the scene.
struct RunToSceneState final : Step<RunToSceneState> {
  void Enter(MissionEntity& entity) const override;
  void Exit(MissionEntity& entity) const override;
  void Execute(MissionEntity& entity) const override;
};

struct BringBootyBack final : Step<BringBootyBack> {
  void Enter(MissionEntity& entity) const override;
  void Execute(MissionEntity& entity) const override;
};

struct PlaySmallGameState final : Step<PlaySmallGameState> {
  void Enter(MissionEntity& entity) const override;
  void Exit(MissionEntity& entity) const override;
  void Execute(MissionEntity& entity) const override;
  bool OnMessage(MissionEntity& entity, const Telegram& telegram) const override;
};

// --- fights.cpp

// Lasts until all are dead, and what must be picked up has been.
struct KillEnemyState final : Step<KillEnemyState> {
  void Enter(MissionEntity& entity) const override;
  void Execute(MissionEntity& entity) const override;
  bool OnMessage(MissionEntity& entity, const Telegram& telegram) const override;
};

struct KillAllPeopleState final : Step<KillAllPeopleState> {
  void Enter(MissionEntity& entity) const override;
  bool OnMessage(MissionEntity& entity, const Telegram& telegram) const override;
};

// Ends with the shot at the bottle, whoever still guards it.
struct FindGoods final : Step<FindGoods> {
  void Enter(MissionEntity& entity) const override;
  void Execute(MissionEntity& entity) const override;
  bool OnMessage(MissionEntity& entity, const Telegram& telegram) const override;
};

// --- horses.cpp

struct FindHorseState final : Step<FindHorseState> {
  void Enter(MissionEntity& entity) const override;
  void Execute(MissionEntity& entity) const override;
  bool OnMessage(MissionEntity& entity, const Telegram& telegram) const override;
};

struct BringHorseBack final : Step<BringHorseBack> {
  void Enter(MissionEntity& entity) const override;
  void Execute(MissionEntity& entity) const override;
  bool OnMessage(MissionEntity& entity, const Telegram& telegram) const override;
};

// --- rescues.cpp

struct SaveNpc final : Step<SaveNpc> {
  void Enter(MissionEntity& entity) const override;
  void Execute(MissionEntity& entity) const override;
  bool OnMessage(MissionEntity& entity, const Telegram& telegram) const override;
};

struct BringNpcBack final : Step<BringNpcBack> {
  void Enter(MissionEntity& entity) const override;
  void Execute(MissionEntity& entity) const override;
  bool OnMessage(MissionEntity& entity, const Telegram& telegram) const override;
};

}  // namespace dw::MissionStates
