#pragma once

namespace dw {

// The moments of clips at which something happens, as fractions of their length. The clips are
// made to fit these, frame for frame. This is a base of AnimationCtrl.
struct ClipTiming {
  // A gun changes between holster and hand. The _01 clips are for riders and for everyone but the
  // player; the _02 clips are the player's on foot. Holstering plays the draw backwards.
  static constexpr float PullInPistol_01_time = 6.f / 24;
  static constexpr float PullOutPistol_01_time = 4.f / 24;
  static constexpr float PullInPistol_02_time = 9.f / 28;
  static constexpr float PullOutPistol_02_time = 5.f / 28;
  static constexpr float bothHandsPullIn_01_time = 5.f / 24;
  static constexpr float bothHandsPullOut_01_time = 5.f / 24;
  static constexpr float bothHandsPullIn_02_time = 7.f / 24;
  static constexpr float bothHandsPullOut_02_time = 5.f / 24;
  static constexpr float rifePullgun_02_time = 5.f / 38;
  static constexpr float rifePullIngun_02_time = 7.f / 38;
  static constexpr float rifePullgun_01_time = 5.f / 35;
  static constexpr float rifePullIngun_01_time = 6.f / 35;

  static constexpr float rShootTime = 0;   // pistol
  static constexpr float mShootTimeS = 0;  // rifle
  static constexpr float mShootTimeR = 0;  // shotgun
  static constexpr float dShootTime1 = 0;  // two pistols
  static constexpr float dShootTime2 = 6.f / 13;
  static constexpr float KnifeHitTime1 = 10.f / 73;
  static constexpr float KnifeHitTime2 = 35.f / 73;

  // These three are the clips' lengths in seconds, which a gun's `reload_time` multiplies.
  static constexpr float rightHandReloadTime = 50.f / 30;
  static constexpr float bothHandReloadTime = 80.f / 30;
  static constexpr float longGunReloadTime = 56.f / 30;

  static constexpr float QuickDrawPullOutTime = 3.f / 74;
  static constexpr float QuickDrawShootTime = 15.f / 74;
  static constexpr float QuickDrawPullInTime = 70.f / 74;

  static constexpr float zombiesAttackHit1 = 15.f / 55;
  static constexpr float zombiesAttackHit2 = 25.f / 55;
  static constexpr float zombiesCrawlAttackHit = 0.6f;
  static constexpr float OgreAttackHit = 19.f / 48;
  static constexpr float OgreBossAttackHit = 19.f / 48;
  static constexpr float cheetahAttackHit = 0.4f;  // deer and foxes too
  static constexpr float wolfAttackHit = 13.f / 50;
  static constexpr float bearAttackHit = 19.f / 40;
};

}  // namespace dw
