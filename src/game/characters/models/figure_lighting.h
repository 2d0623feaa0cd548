// The two qualities in which characters and weapons are lit, which the device tier chooses between.
#pragma once

#include "engine/render/renderer.h"

namespace dw {

// With `useLightProbe` shadows fall on it pixel by pixel, without it vertex by vertex. Both are lit
// by the lamps, since a figure indoors would be black otherwise. Nobody who shares its material is
// affected.
void SetFigureLighting(Renderer& renderer, bool useLightProbe);
// For every mesh at and below the node.
void SetFigureLighting(Node& model, bool useLightProbe);

}  // namespace dw
