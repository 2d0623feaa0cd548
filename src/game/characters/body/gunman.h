#pragma once

#include "engine/base/maths.h"
#include "game/characters/animation/animation_type.h"

namespace dw {

class Node;
class Player;

// How everybody but the user handles a weapon, and whether a shot at the user lands. Their states
// wait on timers, so the times here are seconds. Only the cowboy and NPC rigs have these clips.
class Gunman {
 public:
  // Both give the clip; the pistol's when nothing plays.
  AnimationType PlayTakingGun_AI();
  AnimationType PlayReloadBullet_AI();
  // Until the gun reaches the hand.
  float MountGunsOutTime_AI() const;

  void PlayGunHoldingIdle_AI();
  void PlayGunHoldingAim_AI();
  void PlayShootingAni_AI();
  float GetShootAniTime() const;
  float ReachShootTime1_AI() const;
  float ReachShootTime2_AI() const;  // 0 for a weapon that strikes once
  void PlayAvoidAni();

  // Alarms the townsfolk, decides the shot and draws its tracer. The caller takes the blood.
  // `isFirstShoot` tells the left of two pistols from the right.
  bool EnemyGunShootHit(float hitRate, Vec3 startPos, bool isFirstShoot) const;

 protected:
  explicit Gunman(Player& body) : body_(body) {}

 private:
  bool HasGunClips() const;
  Node* FiringHand(bool isFirstShoot) const;

  Player& body_;
};

}  // namespace dw
