/*
 * Carries out the orders that move a body. SetCurrentMoveStates files an order's speed and
 * destination first and changes the state afterwards, so that the state finds its steering ready
 * when it is entered. The velocity is kept both in the movement record and in the steering, and
 * SetCurrentVelocity writes the two together.
 */
#include "game/characters/movement/locomotion.h"

#include "game/characters/body/player.h"
#include "game/core/mathf_vec.h"
#include "game/core/play_state.h"

namespace dw {
namespace {

template <class Wanted>
const Wanted& OrderFor(Locomotion::MoveType type, const Locomotion::MoveOrder& param) {
  // The order must hold exactly the wanted type. Otherwise the caller gets an Error before any
  // part of the order has been applied.
  if (const Wanted* order = std::get_if<Wanted>(&param)) return *order;
  throw Error("the movement {} was asked for without its order", type);
}

}  // namespace

void Locomotion::SetCurrentMoveStates(MoveType type, const MoveOrder& param) {
  switch (type) {
    case MoveType::Null:
    case MoveType::Idle:
      break;
    case MoveType::RockCtrl:
      // The limits are taken afresh at each request, so a change to the body's maximum speeds
      // reaches the steering when this state is asked for again.
      body_.Steering().m_dSteerData.SetMaxSpeed(body_.Move().m_dMaxSpeed);
      break;
    case MoveType::NavAgentMove:
      SetNavMesSpeed(OrderFor<float>(type, param));
      break;
    case MoveType::ArriveNoNav:
    case MoveType::ArriveNoNavNoAni:
    case MoveType::ArriveBackNoNav:
    case MoveType::ArriveNoAnimation:
      ApplyArrival(OrderFor<ArriveParam>(type, param));
      break;
  }
  if (type == currentMoveType) return;
  body_.Data().m_pPlayerMoveMachine.ChangeState(CommonMoveStates::StateFor(type));
  currentMoveType = type;
}

void Locomotion::ApplyArrival(const ArriveParam& order) {
  arrivePara = order;
  body_.Move().destPos = order.destination;
  SteeringBehaviorsBase& steering = body_.Steering();
  steering.SetMaxSpeed(order.speedType, order.speed);
  steering.SetTarget(order.destination);
  steering.SetAcc(order.deceleration);
}

void Locomotion::ResetLocomotion() {
  currentMoveType = MoveType::Null;
  arrivePara.reset();
  SetRunBackTag(false);
}

Vec3 Locomotion::GetPosition() const { return body_.GetNode().Position(); }
void Locomotion::SetPosition(Vec3 position) { body_.GetNode().SetPosition(position); }

Vec3 Locomotion::GetCurrentVelocity() const { return body_.Move().currentVelocity; }

void Locomotion::SetCurrentVelocity(Vec3 velocity) {
  body_.Move().currentVelocity = velocity;
  body_.Steering().SetCurrentVelocity(velocity);
}

void Locomotion::Translate(Vec3 velocity) {
  SetCurrentVelocity(velocity);
  // At 3 metres a second, a frame of 0.02 seconds moves the body 0.06 metres.
  SetPosition(GetPosition() + velocity * GameCtrlData::updateTime);
}

void Locomotion::TranslateWithSamplePos(Vec3 velocity) {
  Vec3 next = GetPosition() + velocity * GameCtrlData::updateTime;
  // The agent's areas decide which ground counts, so the body must have an agent here.
  MathfVec::SampleNavMesh(next, body_.navMeshAgent->areas);
  SetPosition(next);
}

void Locomotion::SetNavMesSpeed(float speed) {
  if (NavAgent* agent = body_.navMeshAgent) agent->speed = speed;
}

bool Locomotion::GetNavMeshEnable() const {
  return body_.navMeshAgent && body_.navMeshAgent->IsEnabled();
}

void Locomotion::SetNavMesEnable(bool enable) {
  if (NavAgent* agent = body_.navMeshAgent) agent->SetEnabled(enable);
}

void Locomotion::SetNavMesDestination(Vec3 destination) {
  NavAgent* agent = body_.navMeshAgent;
  if (!agent) return;
  // Recorded for IsArriveXZ, which measures against this and not against the agent's path.
  body_.Move().destPos = destination;
  agent->SetDestination(destination);
  // An agent that Idle has stopped would otherwise stay where it is in spite of its new
  // destination.
  agent->Resume();
}

bool Locomotion::IsArriveXZ(float length) const {
  // Compares squares, which saves a root: the default 0.15 metres is tested as 0.0225. A body
  // exactly at that distance has arrived.
  return SquaredLength(Flattened(body_.Move().destPos - GetPosition())) <= length * length;
}

void Locomotion::JudgeRunBackFront() {
  // Between the two the last judgement stands, so that a sidestep does not spin the body about.
  constexpr float kForwardsBelow = 80;
  constexpr float kBackwardsAbove = 100;
  const Vec3 ahead = PlayState::GetInstance()->cameraNode->Forward();
  const float angle = Angle(Flattened(ahead), Flattened(GetCurrentVelocity()));
  // At 110 degrees the body backs, at 70 it does not, and at 90 it keeps to the last judgement.
  // That is read from tagRunBackNotClear, since ClearUpdateTags wipes only tagRunBack.
  SetRunBackTag(angle > kBackwardsAbove || (angle >= kForwardsBelow && tagRunBackNotClear));
}

}  // namespace dw
