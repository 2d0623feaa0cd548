// The player's states. Each is entered by a command (see GlobalPlayerState), also when one state
// asks for another; the change is complete when the command returns, and the new state takes its
// first step in the next frame.
#pragma once

#include <map>

#include "game/player/my_ctrl_player.h"

namespace dw::MyCtrlPlayerStates {

template <class Concrete>
using PlayerState = SharedState<Concrete, MyCtrlPlayer>;

// Waits for the game flow's first command.
struct InitialState final : PlayerState<InitialState> {};

// Turns commands into changes of state, and notes a request to reload.
struct GlobalPlayerState final : PlayerState<GlobalPlayerState> {
  static std::map<FSMMessageType, MyCtrlPlayer::StatePtr>& Commands();

  bool OnMessage(MyCtrlPlayer& ctrl, const Telegram& telegram) const override;
};

// --- On foot

struct RunWithoutHorseState final : PlayerState<RunWithoutHorseState> {
  void Enter(MyCtrlPlayer& ctrl) const override;
  void Exit(MyCtrlPlayer& ctrl) const override;
  void Execute(MyCtrlPlayer& ctrl) const override;
};

struct ShootWithoutHorseState final : PlayerState<ShootWithoutHorseState> {
  void Enter(MyCtrlPlayer& ctrl) const override;
  void Exit(MyCtrlPlayer& ctrl) const override;
  void Execute(MyCtrlPlayer& ctrl) const override;
  bool OnMessage(MyCtrlPlayer& ctrl, const Telegram& telegram) const override;
};

// With the knife chosen, or a gun that has no rounds left.
struct KnifeAttackState final : PlayerState<KnifeAttackState> {
  void Enter(MyCtrlPlayer& ctrl) const override;
  void Execute(MyCtrlPlayer& ctrl) const override;
  bool OnMessage(MyCtrlPlayer& ctrl, const Telegram& telegram) const override;
};

// --- With the horse

struct GetOnHorse final : PlayerState<GetOnHorse> {
  void Enter(MyCtrlPlayer& ctrl) const override;
  void Execute(MyCtrlPlayer& ctrl) const override;
};

struct RunWithHorseState final : PlayerState<RunWithHorseState> {
  void Enter(MyCtrlPlayer& ctrl) const override;
  void Exit(MyCtrlPlayer& ctrl) const override;
  void Execute(MyCtrlPlayer& ctrl) const override;
  bool OnMessage(MyCtrlPlayer& ctrl, const Telegram& telegram) const override;
};

struct ShootWithHorseState final : PlayerState<ShootWithHorseState> {
  void Enter(MyCtrlPlayer& ctrl) const override;
  void Exit(MyCtrlPlayer& ctrl) const override;
  void Execute(MyCtrlPlayer& ctrl) const override;
  bool OnMessage(MyCtrlPlayer& ctrl, const Telegram& telegram) const override;
};

struct GetOffHorse final : PlayerState<GetOffHorse> {
  void Enter(MyCtrlPlayer& ctrl) const override;
  void Execute(MyCtrlPlayer& ctrl) const override;
};

// --- Out of the player's hands

// Falls, opens a window, and gets up again on foot when that sends MyCtrl_RecoverSuccess.
struct ReadyToDieState final : PlayerState<ReadyToDieState> {
  void Enter(MyCtrlPlayer& ctrl) const override;
  void Execute(MyCtrlPlayer& ctrl) const override;
  bool OnMessage(MyCtrlPlayer& ctrl, const Telegram& telegram) const override;
};

// Runs to the mission's horse and mounts it, whereupon it is his own.
struct MissionGetOnHorse final : PlayerState<MissionGetOnHorse> {
  void Enter(MyCtrlPlayer& ctrl) const override;
  void Execute(MyCtrlPlayer& ctrl) const override;
  bool OnMessage(MyCtrlPlayer& ctrl, const Telegram& telegram) const override;
};

// Dismounts, and stands by while the horse is handed over.
struct MissionTransforHorses final : PlayerState<MissionTransforHorses> {
  void Enter(MyCtrlPlayer& ctrl) const override;
  void Execute(MyCtrlPlayer& ctrl) const override;
  bool OnMessage(MyCtrlPlayer& ctrl, const Telegram& telegram) const override;
};

// In the Bar, after resting from a death.
struct WakeUp final : PlayerState<WakeUp> {
  void Enter(MyCtrlPlayer& ctrl) const override;
  void Execute(MyCtrlPlayer& ctrl) const override;
};

struct TutorialWalkToTown final : PlayerState<TutorialWalkToTown> {
  void Enter(MyCtrlPlayer& ctrl) const override;
  void Execute(MyCtrlPlayer& ctrl) const override;
  bool OnMessage(MyCtrlPlayer& ctrl, const Telegram& telegram) const override;
};

// Under the credits. It lasts until the scene is left.
struct GameFinishWalkOutTown final : PlayerState<GameFinishWalkOutTown> {
  void Enter(MyCtrlPlayer& ctrl) const override;
  void Execute(MyCtrlPlayer& ctrl) const override;
};

}  // namespace dw::MyCtrlPlayerStates
