#pragma once

#include "engine/io/model_data.h"
#include "engine/render/environment.h"

namespace dw {

// The sky and the sun's disc as coloured directions, from just below the horizon up.
MeshData SkyDome(const Atmosphere& atmosphere);

}  // namespace dw
