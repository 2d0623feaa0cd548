// The states of a body's movement machine. None handles a telegram or leaves by itself: the body's
// owner asks for the next with Player::SetCurrentMoveStates.
#pragma once

#include "engine/base/named_enum.h"
#include "game/core/state_machine.h"

namespace dw {
class Player;
}  // namespace dw

namespace dw::CommonMoveStates {

// Null and Idle stand still, and Idle also holds the agent. RockCtrl follows the joystick, and
// NavAgentMove the agent's path. The arrivals go straight to a point:
//
//                      gait and turning   agent
//   ArriveNoNav        forwards           switched on, despite the name
//   ArriveBackNoNav    backwards          left as it is
//   ArriveNoAnimation  none               switched on
//   ArriveNoNavNoAni   none               left as it is
NAMED_ENUM(MoveType, Null, Idle, RockCtrl, NavAgentMove, ArriveNoNav, ArriveNoNavNoAni,
           ArriveBackNoNav, ArriveNoAnimation);

const State<Player>* StateFor(MoveType type);

}  // namespace dw::CommonMoveStates
