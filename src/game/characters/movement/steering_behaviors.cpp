/*
 * Adds up the velocities of the behaviours that are switched on, in a fixed order, until the speed
 * limit is used up. Calculate stores the result as the steering force but leaves the current
 * velocity alone; SetCurrentVelocity records that, and Truncate calls it after holding a force to
 * the limit. The switches, the target and the limit have to be set before Calculate, which reads
 * them all.
 */
#include "game/characters/movement/steering_behaviors.h"

#include "game/characters/body/player.h"
#include "game/data/texts/param_data.h"

namespace dw {

void SteeringData::SetMaxSpeed(const MaxSpeedSprint& speeds) {
  m_dMaxSprintSpeed = speeds.MaxSprintSpeed;
  m_dMaxRunSpeed = speeds.MaxRunSpeed;
  m_dMaxSpeed = m_dMaxWalkSpeed = speeds.MaxWalkSpeed;
  m_dCurAcc = m_dNormalAcc = speeds.NormalAcc;
  m_dSpritAcc = speeds.SprintAcc;
  m_dDec = speeds.Dec;
}

Vec3 SteeringBehaviorsBase::Calculate() { return m_dSteerData.m_vSteeringForce = SumForces(); }

void SteeringBehaviorsBase::SetMaxSpeed(SpeedType type, float speed) {
  switch (type) {
    case SpeedType::Walk:
      return SetMaxSpeed(m_dSteerData.m_dMaxWalkSpeed);
    case SpeedType::Run:
      return SetMaxSpeed(m_dSteerData.m_dMaxRunSpeed);
    case SpeedType::UserDefined:
      return SetMaxSpeed(speed);
    case SpeedType::Idle:
      return;
  }
}

void SteeringBehaviorsBase::SetAcc(Deceleration deceleration) {
  m_dSteerData.m_dNormalAcc = static_cast<float>(deceleration);
}

void SteeringBehaviorsBase::SetCurrentVelocity(Vec3 velocity) {
  m_dSteerData.m_vCurVelocity = velocity;
  m_dSteerData.m_dCurSpeed = glm::length(velocity);
}

// Each bit asked for must be set, so asking for `none` gives true.
bool SteeringBehaviorsBase::On(behavior_type behaviours) const {
  const int bits = static_cast<int>(behaviours);
  return (m_dSteerData.m_iFlags & bits) == bits;
}

void SteeringBehaviorsBase::Truncate(Vec3& force) {
  force = ClampLength(force, MaxSpeed());
  SetCurrentVelocity(force);
}

Vec3 SteeringBehaviorsBase::SumForces() {
  Vec3 sum(0);
  Vec3 force(0);
  const auto fits = [&](Vec3 next) { return AccumulateForce(sum, force = next); };

  if (SeparationIsOn() && !fits(Separation() * ParamData::SeparationCoefficient)) return sum;
  if (On(behavior_type::idle) && !fits(Idle())) return sum;
  if (NavAgentIsOn() && !fits(NavAgent())) return sum;
  // The joystick's velocity replaces what the earlier behaviours have added. It does not pass
  // through AccumulateForce, so the limit is not applied here.
  if (RockerIsOn()) return Rocker();
  if (ArriveIsOn() && !fits(force + Arrive(Target(), m_dSteerData.m_dNormalAcc))) return sum;
  if (ConstantIsOn()) fits(force + Constant(Target()));
  return sum;
}

bool SteeringBehaviorsBase::AccumulateForce(Vec3& sum, Vec3 add) const {
  // With a limit of 5 and a sum of length 3, an addition of length 4 is cut to 2. The sum
  // therefore stays within the limit whatever the directions are.
  const float remaining = MaxSpeed() - glm::length(sum);
  if (remaining <= kFloatEpsilon) return false;
  sum += Normalised(add) * std::min(remaining, glm::length(add));
  return true;
}

Vec3 SteeringBehaviorsBase::Arrive(Vec3 target, float deceleration) const {
  constexpr float kSecondsPerStep = 0.04f;  // of Deceleration
  const Vec3 offset = target - m_pPlayer.GetPosition();
  const float distance = glm::length(offset);
  if (distance <= 0) return Vec3(0);
  // A deceleration of 3 gives 0.12 seconds, so under a limit of 6 the slowing starts 0.72 from the
  // target.
  const float seconds = deceleration * kSecondsPerStep;
  const float speed = seconds > 0 ? std::min(distance / seconds, MaxSpeed()) : MaxSpeed();
  return offset / distance * speed;
}

// Keeps to full speed until it is within 0.1 of the target, with no slowing down.
Vec3 SteeringBehaviorsBase::Constant(Vec3 target) const {
  constexpr float kThereSquared = 0.01f;
  const Vec3 offset = target - m_pPlayer.GetPosition();
  return SquaredLength(offset) < kThereSquared ? Vec3(0) : Normalised(offset) * MaxSpeed();
}

}  // namespace dw
