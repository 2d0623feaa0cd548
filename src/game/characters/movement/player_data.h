#pragma once

#include "game/characters/movement/my_steering_behaviors.h"
#include "game/core/state_machine.h"

namespace dw {

// The movement of one use of a body: a body that is taken from the pool gets a new one.
struct PlayerData {
  explicit PlayerData(Player& body);

  MySteeringBehaviors steering;
  MoveParam m_dMoveParam;
  StateMachine<Player> m_pPlayerMoveMachine;
  // The keys under which the pool files the body's weapons.
  int gunID = 0;
  int knifeID = 0;
};

}  // namespace dw
