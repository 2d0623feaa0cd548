#pragma once

#include "engine/nav/nav_builder.h"
#include "engine/nav/nav_file.h"

namespace dw {

constexpr int kTileCells = 96;

// How far around a tile the triangles matter to it, in cells.
int TileBorderCells(const NavSettings& settings);

// `corner` is the tile's lowest x and z. It has no polygons when nothing on it is walkable.
NavTile BuildNavTile(Vec2 corner, std::span<const NavTriangle* const> triangles,
                     std::span<const NavVolume> volumes, const NavSettings& settings);

}  // namespace dw
