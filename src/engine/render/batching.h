// Two ways to make one draw call of many.
#pragma once

#include "engine/render/renderer.h"

namespace dw {

// Merges the small, opaque, unmoving meshes at and below `root` that stand near one another and
// are drawn alike. Nothing else changes: one that is later hidden, moved, destroyed or given
// another mesh or material drops out of its batch. Returns how many batches were made.
int CombineStatic(Node& root);

// Gives `root` one renderer for all the meshes below it, whose nodes are switched off with their
// children. Its material is a copy of the first one's, and its texture an atlas of all their main
// textures, shrunk if they do not fit. Null when there are no meshes.
MeshRenderer* CombineWithAtlas(Node& root, int atlasSize = 1024, int gap = 10);

}  // namespace dw
