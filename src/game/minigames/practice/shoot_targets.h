// The field of pop-up targets at the shooting range. Each target flips up from lying flat, may
// slide sideways while it stands, and flips down again; its head and body are the hit zones.
//
//   ShootTarget         on a node that never moves: its pose is the target's home
//     rootTrans         what slides
//       upperTrans      hinged at its foot: ShootTargetRotate, and a ShootTargetCollider per zone
//
// ShootTargetCtrl lists the field. Everything moves on game time, so it stands still while play is
// paused.
#pragma once

#include <vector>

#include "engine/base/named_enum.h"
#include "game/core/character_kinds.h"
#include "game/core/regulators.h"
#include "game/core/singleton.h"

namespace dw {

NAMED_ENUM(ShootTargetType, ahead = 1, middle = 2, back = 3);
NAMED_ENUM(ShootTargetRotateState, DoNothing, IsUping, IsDowing, isMoving);

class ShootTarget;

// Degrees between two rotations; a hair's breadth counts as none.
float AngleBetween(Quat a, Quat b);

class ShootTargetRotate final : public Component {
 public:
  void Describe(Fields& fields) override;

  // At home, lowered, still.
  void Init(Vec3 position, Quat rotation);
  // Slides towards `Des` from where the root stands now, taking `moveTime` seconds.
  void SetMovingRange(Vec3 Des, float moveTime);
  void RotateToUp();
  void RotateToDown() { currentState = ShootTargetRotateState::IsDowing; }
  bool IsArriveMove() const;
  // Game seconds since it last began to rise.
  float GetUpTime() const { return static_cast<float>(GameCtrlData::Now() - upStartTime); }
  void SetDown();
  void SetUp();

  ShootTargetRotateState currentState = ShootTargetRotateState::DoNothing;
  bool shouldMove = false;
  Ref<Node> rootTrans;
  Ref<Node> upperTrans;
  Ref<ShootTarget> shootTarget;

 private:
  void OnUpdate() override;
  void TurnTowards(Quat goal, float rate, float dt);

  FlexibleTimeRegulator m_tTimeRegulator;
  Quat DownAngle = FromEuler({-100, 0, 0});
  Quat UpAngle = kNoRotation;
  float DownSpeed = 3;
  float UpSpeed = 5;
  Vec3 dest{0};
  Vec3 velocity{0};
  double upStartTime = 0;
};

class ShootTarget final : public Component {
 public:
  void Describe(Fields& fields) override;

  void Init();
  void SetMovePara(bool canMove, float MoveTime);
  void RoateToUp() { shootTargetRotate->RotateToUp(); }
  void RotateToDown() { shootTargetRotate->RotateToDown(); }

  ShootTargetType shootTargetType = ShootTargetType::ahead;
  Ref<Node> posA, posB;
  Ref<ShootTargetRotate> shootTargetRotate;
};

// A hit zone, on the layer "ShootTarget". Its target sets `shootTarget` when it is first put home.
class ShootTargetCollider final : public Component {
 public:
  void Describe(Fields& fields) override;

  Ref<ShootTarget> shootTarget;
  ColliderBodyParts part = ColliderBodyParts::Body;
};

class ShootTargetCtrl final : public ComponentSingleton<ShootTargetCtrl> {
 public:
  void Describe(Fields& fields) override;

  void InitTarget();
  // Any of them, the last one included.
  ShootTarget* GetRandomShootTarget() const;

  std::vector<Ref<ShootTarget>> listPosition;
};

}  // namespace dw
