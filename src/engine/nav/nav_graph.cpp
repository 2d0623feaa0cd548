/*
 * Links the stored tiles into a Detour mesh, and finds the nearest ground and the ways across it.
 * The constructor adds the tiles and then measures the room about each polygon, which is kept as
 * Detour's area number, while the kind of ground is in the flags. FindRoute tries a straight walk,
 * then a search, and for a goal out of reach it goes through what that search left behind. The
 * searches are const but share the scratch memory of one query, so two threads must not search a
 * graph at once.
 */
#include "engine/nav/nav_graph.h"

#include <DetourAlloc.h>
#include <DetourNavMeshBuilder.h>

#include <bit>
#include <utility>

#include "engine/base/error.h"
#include "engine/nav/nav_area.h"

namespace dw {
namespace {

constexpr int kMostSearchNodes = 32768;
constexpr int kLongestStraightWalk = 128;  // polygons
constexpr float kSnapRadii[] = {1, 4, 16, 64};
constexpr float kSnapHeightWeight = 0.2f;
constexpr float kWidestSearch = 1000;  // a search visits every tile's place, even an empty one
// Detour has 64 area numbers, 0 to 63. The last class takes in all greater room.
constexpr int kRoomClasses = 64;

// Rounds down to a step: 0.35 m is class 3.
int RoomClass(float room) {
  return std::min(static_cast<int>(room / NavGraph::kRoomStep), kRoomClasses - 1);
}

Vec3 MiddleOf(const dtMeshTile& tile, const dtPoly& polygon) {
  Vec3 sum{0};
  for (int corner = 0; corner < polygon.vertCount; ++corner) {
    const float* point = &tile.verts[3 * polygon.verts[corner]];
    sum += Vec3(point[0], point[1], point[2]);
  }
  return sum / static_cast<float>(polygon.vertCount);
}

// Finds the closest polygon by weighted distance. queryPolygons hands over, in batches, the
// polygons about a box, and process keeps the best so far. A weight below 1 makes the box taller:
// a radius of 1 at a weight of 0.2 looks 5 m up and down.
class NearestSearch final : public dtPolyQuery {
 public:
  NearestSearch(const NavGraph& graph, Vec3 point) : graph_(graph), point_(point) {}

  float heightWeight = 1;
  bool onlyWhereRouteSearchWent = false;

  NavSpot Within(float radius, int areas) {
    const Vec3 reach = std::min(radius, kWidestSearch) / Weights();
    const dtQueryFilter filter = NavGraph::Filter(areas);
    // Starting from the radius rules out what lies in the corners of the box.
    bestSquare_ = radius * radius;
    graph_.Query().queryPolygons(&point_.x, &reach.x, &filter, this);
    return best_;
  }

 private:
  Vec3 Weights() const { return {1, heightWeight, 1}; }

  void process(const dtMeshTile*, dtPoly**, dtPolyRef* references, int count) override {
    for (dtPolyRef polygon : std::span(references, count)) {
      // This asks about the latest route search, so no other may run in between.
      if (onlyWhereRouteSearchWent && !graph_.Query().isInClosedList(polygon)) continue;
      const Vec3 closest = graph_.ClosestOn(polygon, point_);
      const float square = SquaredLength((closest - point_) * Weights());
      if (square > bestSquare_) continue;
      bestSquare_ = square;
      best_ = {polygon, closest};
    }
  }

  const NavGraph& graph_;
  Vec3 point_;
  NavSpot best_;
  float bestSquare_ = 0;
};

}  // namespace

NavGraph::NavGraph(const NavFile& file) {
  size_t mostPolygons = 1;
  for (const NavTile& tile : file.tiles)
    mostPolygons = std::max(mostPolygons, tile.polygons.size());
  // Detour gives the tile and the polygon whole bits of a reference, so both counts are rounded up
  // to powers of two: 300 tiles of up to 1500 polygons take 9 + 11 = 20 bits, within the 22.
  if (file.tiles.empty() || std::bit_ceil(file.tiles.size()) * std::bit_ceil(mostPolygons) >
                                1 << NavFile::kReferenceBits) {
    throw Error("a navigation mesh cannot have {} tiles of up to {} polygons", file.tiles.size(),
                mostPolygons);
  }
  const dtNavMeshParams layout{{file.origin.x, file.origin.y, file.origin.z},
                               file.tileSize,
                               file.tileSize,
                               static_cast<int>(file.tiles.size()),
                               static_cast<int>(mostPolygons)};
  if (dtStatusFailed(mesh_.init(&layout)) ||
      dtStatusFailed(query_.init(&mesh_, kMostSearchNodes))) {
    throw Error("the navigation mesh is too large");
  }
  for (size_t index = 0; index < file.tiles.size(); ++index) AddTile(file, index);
  // This waits for the last tile, since a border whose neighbour is not there yet would count as a
  // wall.
  MeasureRoom();
}

void NavGraph::MeasureRoom() {
  const dtQueryFilter everywhere = Filter(kAllAreas);
  const float widest = (kRoomClasses - 1) * kRoomStep;
  for (int index = 0; index < mesh_.getMaxTiles(); ++index) {
    const dtMeshTile& tile = *std::as_const(mesh_).getTile(index);
    if (!tile.header) continue;
    const dtPolyRef base = mesh_.getPolyRefBase(&tile);
    for (int polygon = 0; polygon < tile.header->polyCount; ++polygon) {
      const Vec3 middle = MiddleOf(tile, tile.polys[polygon]);
      float room = widest;
      Vec3 edge, normal;
      query_.findDistanceToWall(base | static_cast<dtPolyRef>(polygon), &middle.x, widest,
                                &everywhere, &room, &edge.x, &normal.x);
      // Setting the class at once does not disturb later measurements, since the filter tells
      // walls by flags and not by area.
      mesh_.setPolyArea(base | static_cast<dtPolyRef>(polygon),
                        static_cast<unsigned char>(RoomClass(room)));
    }
  }
}

void NavGraph::AddTile(const NavFile& file, size_t index) {
  const NavTile& tile = file.tiles[index];
  const std::vector<uint8_t> evenCosts(tile.polygons.size());
  dtNavMeshCreateParams source{};
  // The casts rely on the members being laid out as Detour expects: a polygon's six corners and
  // then its six neighbours, and the four numbers of its detail in their declared order.
  source.verts = reinterpret_cast<const uint16_t*>(tile.corners.data());
  source.vertCount = static_cast<int>(tile.corners.size());
  source.polys = reinterpret_cast<const uint16_t*>(tile.polygons.data());
  source.polyFlags = tile.areaMasks.data();
  source.polyAreas = evenCosts.data();
  source.polyCount = static_cast<int>(tile.polygons.size());
  source.nvp = NavTile::kMostCorners;
  source.detailMeshes = reinterpret_cast<const uint32_t*>(tile.details.data());
  source.detailVerts = reinterpret_cast<const float*>(tile.detailVertices.data());
  source.detailVertsCount = static_cast<int>(tile.detailVertices.size());
  source.detailTris = reinterpret_cast<const uint8_t*>(tile.detailTriangles.data());
  source.detailTriCount = static_cast<int>(tile.detailTriangles.size());
  source.userId = static_cast<unsigned>(index);
  source.tileX = tile.place.x;
  source.tileY = tile.place.y;
  std::copy_n(&tile.bounds.low.x, 3, source.bmin);
  std::copy_n(&tile.bounds.high.x, 3, source.bmax);
  source.walkableClimb = file.highestStep;
  source.cs = file.cellSize;
  source.ch = NavTile::kHeightUnit;
  source.buildBvTree = true;

  unsigned char* data = nullptr;
  int size = 0;
  // Once addTile succeeds, DT_TILE_FREE_DATA makes the mesh the owner of the data. Until then it
  // is freed here, and dtFree accepts the null that a failed dtCreateNavMeshData leaves.
  if (!dtCreateNavMeshData(&source, &data, &size) ||
      dtStatusFailed(mesh_.addTile(data, size, DT_TILE_FREE_DATA, 0, nullptr))) {
    dtFree(data);
    throw Error("tile {} does not fit the navigation mesh", index);
  }
}

dtQueryFilter NavGraph::Filter(int areas, float berth) {
  dtQueryFilter filter;
  filter.setIncludeFlags(static_cast<uint16_t>(areas));
  // With a berth of 0.55 m, classes 0 to 4 cost eight times as much, so a much longer way over
  // wider ground can win. Without a berth the costs stay even. A polygon whose mask is 0 passes no
  // filter, which closes dropped ground.
  for (int room = 0; room < RoomClass(berth); ++room) filter.setAreaCost(room, kNarrowCost);
  return filter;
}

bool NavGraph::IsNarrow(dtPolyRef polygon, float berth) const {
  unsigned char room = 0;
  mesh_.getPolyArea(polygon, &room);
  return room < RoomClass(berth);
}

NavSpot NavGraph::Nearest(Vec3 point, float radius, int areas) const {
  return NearestSearch(*this, point).Within(radius, areas);
}

NavSpot NavGraph::Snap(Vec3 point, int areas) const {
  NearestSearch search(*this, point);
  search.heightWeight = kSnapHeightWeight;
  // The first radius with a hit gives the nearest spot, since whatever it left out is farther. For
  // a point 6 m above a floor, the floor counts as 1.2 away and wins over a ledge 1.5 m to the
  // side.
  for (float radius : kSnapRadii) {
    if (const NavSpot spot = search.Within(radius, areas)) return spot;
  }
  return {};
}

Vec3 NavGraph::ClosestOn(dtPolyRef polygon, Vec3 point) const {
  Vec3 closest = point;
  query_.closestPointOnPoly(polygon, &point.x, &closest.x, nullptr);
  return closest;
}

std::vector<dtPolyRef> NavGraph::StraightWalk(NavSpot from, NavSpot to, int areas,
                                              float berth) const {
  // This has no berth, since a ray takes no account of costs. IsNarrow looks at the crossed
  // polygons afterwards.
  const dtQueryFilter filter = Filter(areas);
  std::array<dtPolyRef, kLongestStraightWalk> crossed;
  int count = 0;
  float fraction = 0;
  query_.raycast(from.polygon, &from.position.x, &to.position.x, &filter, &fraction, nullptr,
                 crossed.data(), &count, kLongestStraightWalk);
  // The walk ignores height, and may have ended on another floor.
  if (count == 0 || crossed[count - 1] != to.polygon) return {};
  // Its ends may lie on narrow ground: the way out of an alley is still a way.
  const auto between = std::span(crossed.begin() + 1, crossed.begin() + std::max(count - 1, 1));
  if (std::ranges::any_of(between, [&](dtPolyRef polygon) { return IsNarrow(polygon, berth); }))
    return {};
  return {crossed.begin(), crossed.begin() + count};
}

NavRoute NavGraph::FindRoute(NavSpot from, NavSpot to, int areas, float berth) const {
  NavRoute route{StraightWalk(from, to, areas, berth), to.position, true};
  if (!route.polygons.empty()) return route;

  const dtQueryFilter filter = Filter(areas, berth);
  // The first element is filled in so that a failed search still leaves a route of one polygon.
  std::array<dtPolyRef, kLongestRoute> found{from.polygon};
  int count = 0;
  query_.findPath(from.polygon, to.polygon, &from.position.x, &to.position.x, &filter, found.data(),
                  &count, kLongestRoute);
  route.polygons.assign(found.begin(), found.begin() + std::max(count, 1));
  // A way of more than kLongestRoute polygons is cut short, and so is not complete either.
  route.complete = route.polygons.back() == to.polygon;
  if (!route.complete) EndAsNearAsPossible(route, to.position, areas);
  return route;
}

// A failed search judges nearness by the middles of edges, which can be metres out.
void NavGraph::EndAsNearAsPossible(NavRoute& route, Vec3 goal, int areas) const {
  route.end = ClosestOn(route.polygons.back(), goal);
  NearestSearch search(*this, goal);
  search.onlyWhereRouteSearchWent = true;
  // The search goes no farther out than the end already found, so it cannot make the route end
  // worse.
  const NavSpot nearer = search.Within(glm::distance(route.end, goal), areas);
  if (!nearer) return;

  std::array<dtPolyRef, kLongestRoute> found;
  int count = 0;
  // This reads the way from the nodes that findPath left, so nothing that clears them may come
  // between.
  query_.getPathFromDijkstraSearch(nearer.polygon, found.data(), &count, kLongestRoute);
  // A way cut short at kLongestRoute does not arrive at `nearer`, and then the earlier route and
  // end stay.
  if (count == 0 || found[count - 1] != nearer.polygon) return;
  route = {{found.begin(), found.begin() + count}, nearer.position, false};
}

}  // namespace dw
