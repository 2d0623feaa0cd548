/*
 * Passes a body's clip requests to its driver, and picks the clips for holding, aiming and
 * striking by the weapon that was in hand when the object was made.
 */
#include "game/characters/body/body_clips.h"

namespace dw {

void BodyClips::Play(AnimationType clip, Playing how) const {
  if (!driver_ || clip == AnimationType::Null) return;
  driver_->PlayAnimation(how.speed, how.fade, clip, how.weight, true);
}

float BodyClips::Length(AnimationType clip) const {
  return driver_ ? driver_->GetAnimationTime(clip) : 0;
}

bool BodyClips::IsPast(AnimationType clip, float fraction) const {
  // Without a driver the answer is yes, so code that waits for a clip to end isn't held up.
  return !driver_ || driver_->IsAnimationFinish(clip, fraction);
}

bool BodyClips::IsBackPast(AnimationType clip, float fraction) const {
  return !driver_ || driver_->IsAnimationFinishBack(clip, fraction);
}

void BodyClips::PlayHold(float weight) const {
  constexpr float kKnifeLoweringSeconds = 1;
  if (Gun()) Play(Gun()->hold, {.weight = weight});
  // The weight passed in applies to guns only; the knife's fade starts from 0.
  if (weapon_ == GunType::Knife)
    Play(AnimationType::knifeTakeIdle, {.fade = kKnifeLoweringSeconds});
}

void BodyClips::PlayAim() const {
  if (Gun()) Play(Gun()->aim, {.weight = 1});
}

void BodyClips::PlayStrike() const {
  if (Strike()) Play(Strike()->clip, {.fade = 0, .weight = 1});
}

}  // namespace dw
