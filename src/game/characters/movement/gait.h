#pragma once

#include "engine/base/maths.h"
#include "game/characters/animation/animation_type.h"

namespace dw {

class Player;

// Chooses a body's idle, walk or run from its speed, and keeps the stride's phase between them.
class Gait {
 public:
  // `rider` sits on this body, which is a horse, and follows its gait.
  void PlayRunAnimationWithVel(Vec3 velocity, Player* rider = nullptr);
  // Fades to a gait clip, or only sets the rate of one that is current.
  void PlayRun(float speed, AnimationType clip);

  // While it is set, a running man carries his drawn gun at the ready.
  void IsHoldingGunIdle(bool holding) { isHoldingGunIdle = holding; }

  bool isHoldingGunIdle = false;

 protected:
  explicit Gait(Player& body) : body_(body) {}

 private:
  struct PlainGait;

  void PlayHumanGait(float speed);
  void PlayHorseGait(float speed, Player* rider);
  void PlayPlainGait(float speed, const PlainGait& gait);
  void PlayHoldingLongGunRun(float speed);
  void RecoverHoldingLongGunWalk(float speed);
  // False when the clip was there already.
  bool PlayOverGait(float speed, AnimationType clip);

  Player& body_;
};

}  // namespace dw
