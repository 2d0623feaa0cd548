#pragma once

#include "game/characters/animation/animation_type.h"
#include "game/core/character_kinds.h"

namespace dw {

// The ladies share one rig, but each kind carries herself in her own way.
struct LadyClips {
  // All Null for any other kind.
  static const LadyClips& Of(AnimalType kind);

  AnimationType idle{}, extraIdle{}, transition{};
  AnimationType walk{}, run{};
  AnimationType talk{}, shock{}, beHit{}, die{};
};

}  // namespace dw
