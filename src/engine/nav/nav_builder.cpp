/*
 * Turns loose triangles into the bytes of a tiled navigation mesh. BuildNavMesh lays a grid over
 * the limits, or over the triangles when there are none, and BuildTiles shares the tiles among
 * worker threads. With seeds, the finished tiles are linked in a temporary NavGraph, and a flood
 * from the seeds decides which polygons stay. The flood comes last because it has to follow the
 * ground from one tile into the next.
 */
#include "engine/nav/nav_builder.h"

#include <atomic>
#include <future>
#include <utility>

#include "engine/base/error.h"
#include "engine/nav/nav_graph.h"
#include "engine/nav/tile_builder.h"

namespace dw {
namespace {

constexpr int kThreads = 4;
constexpr float kSeedReach = 2;

Vec2 OnGround(Vec3 point) { return {point.x, point.z}; }

Bounds BoundsOf(const NavTriangle& triangle) {
  Bounds bounds;
  for (Vec3 point : {triangle.a, triangle.b, triangle.c}) bounds.Include(point);
  return bounds;
}

// Tiles are numbered along x first: with 3 across, index 5 is the place (2, 1). PlaceOf may give a
// place off the grid, so SortIntoTiles clamps it.
struct TileGrid {
  Vec2 origin;
  float tileSize;
  IVec2 size;

  int Count() const { return size.x * size.y; }
  IVec2 Place(int index) const { return {index % size.x, index / size.x}; }
  IVec2 PlaceOf(Vec2 point) const { return glm::floor((point - origin) / tileSize); }
};

using TriangleLists = std::vector<std::vector<const NavTriangle*>>;

// Lists a triangle under each tile whose square, widened by the border, its bounds touch. With 10
// m tiles and a border of 1 m, one from x = 10.5 to 12 goes to columns 0 and 1. One wholly off the
// grid gets a first beyond its last, and so no tile. The lists point into the geometry, which must
// outlive them.
TriangleLists SortIntoTiles(const NavGeometry& geometry, const TileGrid& grid, float border) {
  TriangleLists lists(grid.Count());
  for (const NavTriangle& triangle : geometry.triangles) {
    const Bounds bounds = BoundsOf(triangle);
    const IVec2 first = glm::max(grid.PlaceOf(OnGround(bounds.low) - border), 0);
    const IVec2 last = glm::min(grid.PlaceOf(OnGround(bounds.high) + border), grid.size - 1);
    for (int z = first.y; z <= last.y; ++z) {
      for (int x = first.x; x <= last.x; ++x) lists[z * grid.size.x + x].push_back(&triangle);
    }
  }
  return lists;
}

// Four walls of forbidden ground around the limits, since the last tiles reach beyond them.
void AddSurround(std::vector<NavVolume>& volumes, const Bounds& limits, float width) {
  const Vec2 low = OnGround(limits.low);
  const Vec2 high = OnGround(limits.high);
  const Vec2 outerLow = low - width;
  const Vec2 outerHigh = high + width;
  for (const Rect& side : {Rect{outerLow, {low.x, outerHigh.y}},
                           {outerLow, {outerHigh.x, low.y}},
                           {{high.x, outerLow.y}, outerHigh},
                           {{outerLow.x, high.y}, outerHigh}}) {
    // These have the default area, NotWalkable, and no top or bottom. Being added last, they win
    // over the caller's volumes.
    volumes.push_back(
        {{side.low, {side.high.x, side.low.y}, side.high, {side.low.x, side.high.y}}});
  }
}

std::vector<NavTile> BuildTiles(const NavGeometry& geometry, const TileGrid& grid,
                                const NavSettings& settings) {
  const TriangleLists lists =
      SortIntoTiles(geometry, grid, TileBorderCells(settings) * settings.cellSize);
  std::vector<NavVolume> volumes = geometry.volumes;
  if (!geometry.limits.IsEmpty()) AddSurround(volumes, geometry.limits, 2 * grid.tileSize);

  std::vector<NavTile> tiles(grid.Count());
  // Each index is handed out once, so the workers write to separate elements without a lock, and
  // the order of the tiles does not depend on the threads.
  std::atomic<int> next = 0;
  const auto work = [&] {
    for (int index = next++; index < grid.Count(); index = next++) {
      const Vec2 corner = grid.origin + Vec2(grid.Place(index)) * grid.tileSize;
      tiles[index] = BuildNavTile(corner, lists[index], volumes, settings);
      tiles[index].place = grid.Place(index);
    }
  };
  std::array<std::future<void>, kThreads> workers;
  for (auto& worker : workers) worker = std::async(std::launch::async, work);
  // Passes on an exception from a worker. The other futures then wait for their threads as they
  // are destroyed, before the locals that `work` refers to.
  for (auto& worker : workers) worker.get();
  std::erase_if(tiles, [](const NavTile& tile) { return tile.polygons.empty(); });
  return tiles;
}

void DropIslands(NavFile& file, std::span<const Vec3> seeds) {
  const NavGraph graph(file);
  const dtNavMesh& mesh = graph.Mesh();
  std::vector<dtPolyRef> open;
  for (Vec3 seed : seeds) {
    const NavSpot spot = graph.Nearest(seed, kSeedReach, kAllAreas);
    if (!spot) throw Error("no walkable ground near the seed ({}, {}, {})", seed.x, seed.y, seed.z);
    open.push_back(spot.polygon);
  }

  // The graph has its own copy of the masks, as polygon flags, so these can be cleared and filled
  // in again as the flood arrives. A mask other than 0 marks a polygon as visited.
  for (NavTile& tile : file.tiles) std::ranges::fill(tile.areaMasks, 0);
  while (!open.empty()) {
    const dtPolyRef reference = open.back();
    open.pop_back();
    const dtMeshTile* tile = nullptr;
    const dtPoly* polygon = nullptr;
    mesh.getTileAndPolyByRefUnsafe(reference, &tile, &polygon);
    // userId is the tile's index in file.tiles, so no tile may be removed before the flood is
    // over.
    uint16_t& mask = file.tiles[tile->header->userId].areaMasks[polygon - tile->polys];
    if (std::exchange(mask, polygon->flags) != 0) continue;
    for (auto link = polygon->firstLink; link != DT_NULL_LINK; link = tile->links[link].next) {
      open.push_back(tile->links[link].ref);
    }
  }
  std::erase_if(file.tiles,
                [](const NavTile& tile) { return std::ranges::max(tile.areaMasks) == 0; });
}

}  // namespace

void NavGeometry::Add(std::span<const Vec3> positions, std::span<const uint32_t> indices,
                      NavArea area, const Mat4& transform) {
  const bool mirrored = glm::determinant(transform) < 0;
  const auto corner = [&](size_t at) { return TransformPoint(transform, positions[indices[at]]); };
  for (size_t first = 0; first + 2 < indices.size(); first += 3) {
    NavTriangle triangle{corner(first), corner(first + 1), corner(first + 2), area};
    // Mirroring reverses the winding, and the swap keeps the face pointing out.
    if (mirrored) std::swap(triangle.b, triangle.c);
    triangles.push_back(triangle);
  }
}

std::string BuildNavMesh(const NavGeometry& geometry, const NavSettings& settings) {
  Bounds bounds = geometry.limits;
  if (bounds.IsEmpty()) {
    for (const NavTriangle& triangle : geometry.triangles) bounds.Include(BoundsOf(triangle));
  }
  NavFile file{Flattened(bounds.low), settings.cellSize, kTileCells * settings.cellSize,
               settings.highestStep};
  if (!bounds.IsEmpty()) {
    // Rounded up, so the last tiles may reach past the bounds: 25 m in tiles of 10 m makes 3.
    const IVec2 size = glm::ceil(OnGround(bounds.Size()) / file.tileSize);
    file.tiles = BuildTiles(geometry, {OnGround(file.origin), file.tileSize, size}, settings);
  }
  if (file.tiles.empty()) throw Error("there is no walkable ground");
  if (!geometry.seeds.empty()) DropIslands(file, geometry.seeds);
  return file.Write();
}

}  // namespace dw
