// The clips that go with each class of weapon, and the moments in them at which things happen.
#pragma once

#include <optional>

#include "game/characters/animation/animation_type.h"
#include "game/core/audio_names.h"
#include "game/core/character_kinds.h"

namespace dw {

// One way of drawing or holstering.
struct GunMotion {
  AnimationType clip;
  float speed;
  float soundDelay;  // seconds
};

// The ways of drawing, or of holstering. The moments are the fractions of the clip at which the gun
// changes between holster and hand.
struct GunHandling {
  AudioName sound;
  GunMotion standing;
  GunMotion running;
  float footMoment;
  GunMotion riding;  // which is also how everybody but the user does it
  float ridingMoment;
};

struct GunClips {
  // Null for the knife, and for no weapon.
  static const GunClips* Of(GunType type);

  GunHandling draw;
  GunHandling holster;
  AnimationType aim;
  AnimationType hold;  // drawn, but lowered
  AnimationType reload;
  AudioName reloadSound;
  float reloadSoundDelay;
};

// A shot, or the knife's stab and sweep.
struct StrikeClip {
  // Null for no weapon.
  static const StrikeClip* Of(GunType type);

  AnimationType clip;
  float first;  // fractions of the clip
  std::optional<float> second;
};

}  // namespace dw
