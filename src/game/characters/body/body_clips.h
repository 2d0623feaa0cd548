#pragma once

#include "game/characters/body/gun_clips.h"
#include "game/characters/body/player.h"

namespace dw {

struct Playing {
  float speed = 1;
  float fade = AnimationCtrl::kCrossFadeTime;
  float weight = 0;  // that the fade starts from
};

// A body's clip driver as the body's own helpers use it. Without a driver, and for
// AnimationType::Null, nothing plays and everything is finished.
class BodyClips {
 public:
  explicit BodyClips(const Player& body)
      : driver_(body.animationCtrl), weapon_(body.GetCurrentGunType()) {}

  void Play(AnimationType clip, Playing how = {}) const;
  float Length(AnimationType clip) const;
  bool IsPast(AnimationType clip, float fraction) const;
  bool IsBackPast(AnimationType clip, float fraction) const;
  bool IsRunning() const { return driver_ && driver_->IsPlaying(AnimationType::run); }

  // --- With the weapon in hand. The user and the gunmen do these alike.

  const GunClips* Gun() const { return GunClips::Of(weapon_); }
  const StrikeClip* Strike() const { return StrikeClip::Of(weapon_); }
  void PlayHold(float weight) const;
  void PlayAim() const;
  void PlayStrike() const;

 private:
  AnimationCtrl* driver_;
  GunType weapon_;
};

}  // namespace dw
