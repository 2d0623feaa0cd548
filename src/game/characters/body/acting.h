#pragma once

#include "game/characters/animation/animation_type.h"

namespace dw {

class Player;

// Idling, talking, flinching, striking and dying: the body picks the clip that suits its rig and
// kind. Where it has none, nothing plays. The numbers returned are seconds, and then 0.
class Acting {
 public:
  void PlayIdle();
  // A fidget, which a repeated call leaves to play out.
  float PlayIdleAdd();
  bool IsIdleFinished() const;
  void StopIdleAnimation();
  // Back to the idle, clearing whatever lay over it.
  void PlayLayerTopTransition();

  // A lady is shocked instead.
  void PlayLookAround(AnimationType clip);
  void PlayShockAni();
  float PlayTalkAni();
  // What a job holder does at his post.
  float PlayNpcShow();

  float PlayBeHitAni();
  float PlayHorseToDie();
  AnimationType PlayDieAnimation();

  // --- Monsters and animals

  void PlayAttackAnimation();
  float GetAttackAniTime() const;
  float GetAttackReachHitTime1() const;
  float GetAttackReachHitTime2() const;  // only a zombie strikes twice
  bool PlayAttackIdle();                 // always true

  // The clips last chosen.
  AnimationType idleAni = AnimationType::Null;
  AnimationType curDieAni = AnimationType::Null;

 protected:
  explicit Acting(Player& body) : body_(body) {}

 private:
  Player& body_;
};

}  // namespace dw
