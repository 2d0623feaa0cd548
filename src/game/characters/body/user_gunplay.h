#pragma once

#include "game/characters/animation/animation_type.h"

namespace dw {

class Player;

// How the user draws, aims, fires, reloads and holsters whatever he has in hand, with the sounds.
// His states follow each clip frame by frame: `time` is a fraction of its length. With a weapon
// that has no such motion nothing plays, and the answer is false.
class UserGunplay {
 public:
  // --- On foot. "CanMount" is the moment at which the gun changes between holster and hand.

  void PlayTakingGun_Player();
  bool CanMountGunsOut_Player() const;
  bool IsTakingGunFinished_Player(float time) const;
  // Holstering runs backwards, so its `time` falls from 1 to 0.
  void PlayPullInGunsFromIdle();
  bool CanMountGunsIn() const;
  bool IsPullInGunFinishedFromIdle(float time) const;

  // --- In the saddle

  void PlayTakingGunOnHorse();
  bool CanMountGunsOutOnHorse() const;
  bool IsTakingGunFinishedOnHorse(float time) const;
  void PlayPullInGunsOnHorse();
  bool CanMountGunsInOnHorse() const;
  // True with no gun in hand.
  bool IsPullInGunFinshedOnHorse(float time) const;

  // --- Either way

  void PlayReloadBullet_Player();
  bool IsReloadBulletFinish_Player(float time) const;
  void PlayGunHoldingIdle_Player();
  void PlayGunHoldingAim_Player();
  void PlayShootingAni_Player();
  bool IsShootAniFinish_Player(float time) const;
  bool IsAniReachShoot1_Player() const;
  // Two pistols and the knife strike twice.
  bool IsAniReachShoot2_Player() const;

  // The clips last chosen on foot.
  AnimationType takingGun = AnimationType::Null;
  AnimationType pullingGunAni = AnimationType::Null;

 protected:
  explicit UserGunplay(Player& body) : body_(body) {}

 private:
  // Long guns are swung with the whole upper body, and take it over at once.
  float StartingWeight() const;

  Player& body_;
};

}  // namespace dw
