/*
 * Moves bodies over the navigation mesh and locates the user for them. RunTo and WalkTo differ
 * only in the speed that they hand to GoTo. HasArrived and ComesNoNearer then tell the caller when
 * to stop waiting.
 */
#include "game/npc/common/pursuit.h"

#include "game/core/play_state.h"

namespace dw {
namespace {

void GoTo(Player& body, Vec3 destination, float speed) {
  body.SetCurrentMoveStates(Player::MoveType::NavAgentMove, speed);
  body.SetNavMesDestination(destination);
}

}  // namespace

Vec3 UserPosition() { return PlayState::GetInstance()->ControlledNode().Position(); }

bool CanHitUser() { return PlayState::GetInstance()->GetCanHitPlayer(); }

void TurnToUser(Player& body) { body.RotateToDir(UserPosition() - body.GetPosition()); }

void RunTo(Player& body, Vec3 destination) {
  GoTo(body, destination, body.Move().m_dMaxSpeed.MaxRunSpeed);
}

void WalkTo(Player& body, Vec3 destination) {
  GoTo(body, destination, body.Move().m_dMaxSpeed.MaxWalkSpeed);
}

bool HasArrived(const Player& body) {
  const NavAgent* agent = body.navMeshAgent;
  // A body with no agent, no destination or a stopped agent counts as arrived. The null check must
  // precede the calls on the agent.
  return body.IsArriveXZ() || !agent || !agent->HasDestination() || agent->IsStopped();
}

bool ComesNoNearer(const Player& body) {
  // Slower than this on its way, it is pressing against something rather than moving.
  constexpr float kHeldUpSpeed = 0.05f;
  // HasArrived is true without an agent, so the velocity is read only when there is one.
  return HasArrived(body) || glm::length(body.navMeshAgent->Velocity()) < kHeldUpSpeed;
}

}  // namespace dw
