// The records of movement. Speeds are metres a second, and angles degrees of yaw.
#pragma once

#include "engine/base/maths.h"
#include "engine/base/named_enum.h"

namespace dw {

class Player;

// The gait.
NAMED_ENUM(RunType, Null, Idle, WalkFront, WalkBack, RunFront, RunBack, RushFront);

// The number scales the distance over which an arrival slows, so `fast` takes the longest.
NAMED_ENUM(Deceleration, slow = 1, normal = 2, fast = 3);

NAMED_ENUM(SpeedType, Walk, Run, Idle, UserDefined);

struct MaxSpeedBase {
  float MaxRunSpeed = 0;
  float MaxWalkSpeed = 0;
  float NormalAcc = 0;
  float SprintAcc = 0;
  float Dec = 0;
};

struct MaxSpeedSprint : MaxSpeedBase {
  bool CanSprint = false;
  float MaxSprintSpeed = 0;
  float MaxSprintTime = 0;
  float SprintRecoverTime = 0;
};

struct MoveParam {
  void SetDestRotation(float angle) { destAngle = angle; }
  // The yaw at which the body would face that way.
  void SetDestRotation(Vec3 heading, const Player& body);

  MaxSpeedSprint m_dMaxSpeed;  // filled by whoever builds the body
  Vec3 currentVelocity{0};
  RunType currentRunType = RunType::Null;
  float lastAngle = 0;  // before the latest timed turn
  float destAngle = 0;
  Vec3 destPos{0};
};

// An order to go straight to a point.
struct ArriveParam {
  Vec3 destination{0};
  Deceleration deceleration{};
  SpeedType speedType = SpeedType::Walk;
  float speed = 0;  // for SpeedType::UserDefined
};

}  // namespace dw
