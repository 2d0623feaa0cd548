// Small flat shapes whose softness lies in their vertices, so that they need no texture.
#pragma once

#include "engine/base/named_enum.h"
#include "engine/io/model_data.h"

namespace dw {

// Square is for textures. Glow fades from its middle, Puff is a lumpy cloud with a soft rim, Star
// has long and short rays, Chip is a hard splinter, Drop a hard round spot, and Ring is a halo.
NAMED_ENUM(Flake, Square, Glow, Puff, Star, Chip, Drop, Ring);

// White, one unit across in the plane z = 0, and facing -z.
const MeshData& FlakeShape(Flake flake);

}  // namespace dw
