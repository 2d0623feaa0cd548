#pragma once

#include "baker/places/lighting.h"

namespace dw::baker {

// Everything that is seen of a place, lit: under "Scenery", one node for each square of the plan
// and each material, and under "Objects" what the game switches.
ModelData SceneryModel(const Layout& layout, const Lighting& lighting,
                       const std::string& groundMaterial);

}  // namespace dw::baker
