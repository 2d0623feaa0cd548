// Works out a body's velocity for one frame: a sum of the behaviours that are switched on, in order
// of priority, within the speed limit. The joystick ("rocker") replaces the sum. Every "force" here
// is a velocity.
#pragma once

#include "game/characters/movement/move_param.h"

namespace dw {

enum class behavior_type {
  none = 0,
  idle = 1,
  arrive = 2,
  separation = 4,
  pursuit = 8,
  interpose = 16,
  seek = 32,
  rocker = 64,
  navAgent = 128,
  constant = 256,
};

constexpr behavior_type operator|(behavior_type a, behavior_type b) {
  return static_cast<behavior_type>(static_cast<int>(a) | static_cast<int>(b));
}

struct SteeringData {
  // Takes over the body's speeds, and starts at a walk.
  void SetMaxSpeed(const MaxSpeedSprint& speeds);

  Vec3 m_vSteeringForce{0};  // the last result
  float m_dMaxSpeed = 0;     // the limit in force
  float m_dMaxSprintSpeed = 0;
  float m_dMaxRunSpeed = 0;
  float m_dMaxWalkSpeed = 0;
  float m_dCurAcc = 0;
  float m_dNormalAcc = 0;  // an arrival puts its Deceleration here
  float m_dSpritAcc = 0;
  float m_dDec = 0;
  float m_dCurSpeed = 0;
  Vec3 m_vCurVelocity{0};
  Vec3 m_vTarget{0};
  int m_iFlags = 0;
};

class SteeringBehaviorsBase {
 public:
  explicit SteeringBehaviorsBase(const Player& body) : m_pPlayer(body) {}
  virtual ~SteeringBehaviorsBase() = default;

  Vec3 Calculate();
  Vec3 Force() const { return m_dSteerData.m_vSteeringForce; }

  void SetTarget(Vec3 target) { m_dSteerData.m_vTarget = target; }
  Vec3 Target() const { return m_dSteerData.m_vTarget; }

  float MaxSpeed() const { return m_dSteerData.m_dMaxSpeed; }
  void SetMaxSpeed(float speed) { m_dSteerData.m_dMaxSpeed = speed; }
  // `speed` counts only for UserDefined, and Idle changes nothing.
  void SetMaxSpeed(SpeedType type, float speed);
  void SetMaxSpeed(SpeedType type) { SetMaxSpeed(type, m_dSteerData.m_dMaxRunSpeed); }
  void SetCurAcc(float acceleration) { m_dSteerData.m_dCurAcc = acceleration; }
  void SetAcc(Deceleration deceleration);
  // What the body adopted, and the next calculation starts from.
  void SetCurrentVelocity(Vec3 velocity);

  // Whether all of those are on.
  bool On(behavior_type behaviours) const;
  void AllOff() { m_dSteerData.m_iFlags = 0; }
  void SeekOn() { SwitchOn(behavior_type::seek); }
  void SeekOff() { SwitchOff(behavior_type::seek); }
  bool SeekIsOn() const { return On(behavior_type::seek); }
  void ArriveOn() { SwitchOn(behavior_type::arrive); }
  void ArriveOff() { SwitchOff(behavior_type::arrive); }
  bool ArriveIsOn() const { return On(behavior_type::arrive); }
  void PursuitOn() { SwitchOn(behavior_type::pursuit); }
  void PursuitOff() { SwitchOff(behavior_type::pursuit); }
  bool PursuitIsOn() const { return On(behavior_type::pursuit); }
  void SeparationOn() { SwitchOn(behavior_type::separation); }
  void SeparationOff() { SwitchOff(behavior_type::separation); }
  bool SeparationIsOn() const { return On(behavior_type::separation); }
  void RockerOn() { SwitchOn(behavior_type::rocker); }
  void RockerOff() { SwitchOff(behavior_type::rocker); }
  bool RockerIsOn() const { return On(behavior_type::rocker); }
  void NavAgentOn() { SwitchOn(behavior_type::navAgent); }
  void NavAgentOff() { SwitchOff(behavior_type::navAgent); }
  bool NavAgentIsOn() const { return On(behavior_type::navAgent); }
  void ConstantOn() { SwitchOn(behavior_type::constant); }
  void ConstantOff() { SwitchOff(behavior_type::constant); }
  bool ConstantIsOn() const { return On(behavior_type::constant); }

  SteeringData m_dSteerData;

 protected:
  virtual Vec3 Idle() { return Vec3(0); }
  virtual Vec3 Rocker() { return Vec3(0); }
  virtual Vec3 Separation() { return Vec3(0); }
  virtual Vec3 NavAgent() { return Vec3(0); }
  // Holds the force to the limit, and adopts it.
  virtual void Truncate(Vec3& force);

 private:
  void SwitchOn(behavior_type behaviour) { m_dSteerData.m_iFlags |= static_cast<int>(behaviour); }
  void SwitchOff(behavior_type behaviour) { m_dSteerData.m_iFlags &= ~static_cast<int>(behaviour); }

  Vec3 SumForces();
  // Adds as much as the limit leaves room for. False when it leaves none.
  bool AccumulateForce(Vec3& sum, Vec3 add) const;
  Vec3 Arrive(Vec3 target, float deceleration) const;
  Vec3 Constant(Vec3 target) const;

  const Player& m_pPlayer;
};

}  // namespace dw
