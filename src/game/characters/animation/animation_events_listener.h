#pragma once

#include "engine/anim/animator.h"
#include "game/core/character_kinds.h"

namespace dw {

// Sounds the events of a model's clips: the player's own footsteps and hooves, and the smith's
// hammer nearby. AnimationCtrl adds it to the models that have such events.
class AnimationEventsListener final : public Component, public ClipEventListener {
 public:
  static constexpr std::string_view kLeftFoot = "GoLeftFoot";
  static constexpr std::string_view kRightFoot = "GoRightFoot";
  static constexpr std::string_view kHorseTurn = "MyHorseTurn";
  static constexpr std::string_view kHammer = "NpcSmithShow";

  void OnClipEvent(std::string_view name) override;

  Ref<Node> player;  // the node of the body that wears the model
  ModelBonesType modelType = ModelBonesType::Null;
};

}  // namespace dw
