// What the wardrobe, the armoury and the stable have in common.
#pragma once

#include "game/characters/models/character_generate.h"
#include "game/characters/models/figure_lighting.h"
#include "game/core/device_tier.h"
#include "game/player/staging.h"

namespace dw::fitting {

inline CharacterGenerate& Models() { return *CharacterGenerate::GetInstance(); }

// Puts a model of the player's on its layer, and lights it as well as the device can afford.
inline void Prepare(Node& model, int layer) {
  model.SetLayerWithChildren(layer);
  SetFigureLighting(model, DeviceTier::ShouldPlayerUseLightProbe());
}

}  // namespace dw::fitting
