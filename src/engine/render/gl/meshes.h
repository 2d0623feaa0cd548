#pragma once

#include <GLES3/gl3.h>

#include "engine/render/gl/sieve.h"
#include "engine/render/mesh.h"

namespace dw::gl {

// Indices of 16 bits take half the room of 32 in the driver, and serve any mesh that has few enough
// vertices for them.
bool HasShortIndices(const MeshData& data);
// Uploads the mesh if it has changed, and binds it. Returns the type of its indices.
GLenum BindMesh(const Mesh& mesh);
Sieve& SieveOf(const Mesh& mesh);

}  // namespace dw::gl
