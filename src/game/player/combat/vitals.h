#pragma once

#include "engine/base/maths.h"
#include "game/characters/animation/animation_type.h"

namespace dw {

class MyCtrlPlayer;

// The blood of the player and of his horse, and how he falls and gets up.
class Vitals {
 public:
  static constexpr float kHurtSoundGapSeconds = 3;

  // Every attack on him ends here, before his defence is taken off. The attacker has asked
  // PlayState::GetCanHitPlayer. At no blood he begins to die inside this call.
  void SubPlayerBlood(int subBlood, Vec3 ememyPos);
  // Writes his blood and shows it.
  static void UpdateMyBlood(int blood);
  // A groan, and a flash at the edge of the screen on the attacker's side.
  void PlaySubBloodEffect(Vec3 enemyPos, Vec3 myPos, Vec3 camPos);
  // Only his own shots hurt it.
  void SubHorseBlood(int subBlood);

  void PlayReadyToDie_Player();
  bool IsPlayReadyToDieFinish_Player(float time) const;
  void PlayRecoverAni_Player();

  AnimationType PlayerDieAni = AnimationType::Null;

 protected:
  explicit Vitals(MyCtrlPlayer& ctrl) : ctrl_(ctrl) {}

 private:
  MyCtrlPlayer& ctrl_;
};

}  // namespace dw
