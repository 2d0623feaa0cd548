// How each rig family wants its clips prepared.
#pragma once

#include <vector>

#include "engine/anim/clip_state.h"
#include "game/characters/animation/animation_type.h"
#include "game/core/character_kinds.h"

namespace dw {

enum class BoneMask { None, UpperBody, Neck };

// A clip that no model carries: a second name for the keys of another.
struct ClipCopy {
  AnimationType name;
  AnimationType source;
  bool reversed = false;
};

struct ClipGroup {
  BoneMask mask;
  Wrap wrap;
  std::vector<AnimationType> clips;
};

struct ClipEvent {
  std::vector<AnimationType> clips;
  float fraction;
  std::string_view name;  // see AnimationEventsListener
};

struct ClipSetup {
  static const ClipSetup& Of(ModelBonesType rig, AnimalType animalType);

  std::vector<ClipCopy> copies;
  std::vector<ClipGroup> groups;
  std::vector<AnimationType> movement;  // all other clips are actions
  std::vector<ClipEvent> events;
};

}  // namespace dw
