// How characters go about on the walkable ground, and where they find the user.
#pragma once

#include "game/characters/body/player.h"

namespace dw {

// The horse's while he rides.
Vec3 UserPosition();
bool CanHitUser();
// Over time, at the body's own rate.
void TurnToUser(Player& body);

void RunTo(Player& body, Vec3 destination);
void WalkTo(Player& body, Vec3 destination);
inline void Halt(Player& body) { body.SetCurrentMoveStates(Player::MoveType::Idle); }
// At its destination, or as near as it will ever get: nobody waits for an arrival that cannot come.
bool HasArrived(const Player& body);
// Arrived, or held up on its way by a wall, a fence or a crowd: it will come no nearer.
bool ComesNoNearer(const Player& body);

}  // namespace dw
