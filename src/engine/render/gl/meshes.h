#pragma once

#include "engine/render/gl/sieve.h"
#include "engine/render/mesh.h"

namespace dw::gl {

// Uploads the mesh if it has changed, and binds it. Its indices are 32 bits each.
void BindMesh(const Mesh& mesh);
Sieve& SieveOf(const Mesh& mesh);

}  // namespace dw::gl
