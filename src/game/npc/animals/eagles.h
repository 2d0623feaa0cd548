// Birds of prey that circle above an outdoor place. They are scenery: nobody can hit them, and they
// take part in nothing. A place puts the component on a node with two corner children:
//
//   {"amend": "Eagles", "components": {"EagleCtrl": {"eaglePrefab": "Prefabs/Eagle",
//       "leftDown": "leftDown", "rightTop": "rightTop"}}}
//
// leftDown has the smaller x and z, and gives the height at which they fly.
#pragma once

#include <vector>

#include "engine/base/named_enum.h"
#include "engine/scene/routine.h"
#include "engine/scene/template.h"

namespace dw {

NAMED_ENUM(EagleState, Null, Flying, IdleFly);

class EagleFly final : public Component {
 public:
  void Describe(Fields& fields) override;

  // Somewhere inside the rectangle, heading off in any direction.
  void Init(Vec3 leftDown, Vec3 rightTop);
  // Each state has a clip, and lasts a time that is drawn when it begins.
  void SetCurrentState(EagleState state);
  EagleState CurrentState() const { return curState; }
  Vec3 Velocity() const { return curVelocity; }

  Vec3 leftDownPos{0};
  Vec3 rightTopPos{0};
  float flyingTime = 10;
  float IdleFlyTime = 3;
  float curFlyingTime = 0;
  float FlyingSpeed = 6;  // metres a second

 private:
  void OnUpdate() override;
  // Turns back at an edge, and puts the bird on it.
  void Check();
  void FaceVelocity();

  Vec3 curVelocity{0};
  EagleState curState = EagleState::Null;
};

class EagleCtrl final : public Component {
 public:
  void Describe(Fields& fields) override;

  // The bird, which gets the eagle's model as a child. It needs an EagleFly.
  Template eaglePrefab;
  Ref<Node> leftDown;
  Ref<Node> rightTop;
  int minNumber = 1;
  int maxNumber = 5;
  std::vector<Ref<EagleFly>> eagleList;

 private:
  // Only where the device can afford them.
  void OnStart() override;
  Routine Release(int count);
};

}  // namespace dw
