#pragma once

#include "game/characters/movement/steering_behaviors.h"

namespace dw {

class PlayState;

// Steers the user's cowboy and horse by the joystick in InputPool, relative to the camera.
class MySteeringBehaviors final : public SteeringBehaviorsBase {
 public:
  using SteeringBehaviorsBase::SteeringBehaviorsBase;

 private:
  Vec3 Idle() override;
  Vec3 Rocker() override;

  void ChooseLimit(float deflectionSquared, bool sprinting);
  float NextSpeed() const;
  Vec3 Coast(const PlayState& gameCtrl) const;
};

}  // namespace dw
