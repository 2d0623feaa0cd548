/*
 * Finds points and walking paths on a baked mesh, and keeps track of which mesh the scene is
 * using. A path starts as a polygon route from the graph, is pulled tight into corners, and loses
 * the corners that a straight walk can skip; with a berth, the rest are moved away from edges and
 * cut once more. A path kept to certain areas is pieced together from such paths. Enabled surfaces
 * share one list, and its last entry supplies the current mesh.
 */
#include "engine/nav/nav_mesh.h"

#include "engine/io/assets.h"
#include "engine/nav/nav_agent.h"
#include "engine/nav/nav_graph.h"
#include "engine/nav/nav_obstacle.h"
#include "engine/scene/template.h"

namespace dw {
namespace {

constexpr int kMostCorners = 256;

// In the order of enabling. The pointers own nothing, so a surface has to be taken out when it is
// disabled.
std::vector<const NavSurface*> runningSurfaces;

// From the start to the end of the route, with the corners where it bends between.
std::vector<Vec3> CornersOf(const NavGraph& graph, Vec3 start, const NavRoute& route) {
  std::array<Vec3, kMostCorners> positions;
  int count = 0;
  graph.Query().findStraightPath(&start.x, &route.end.x, route.polygons.data(),
                                 static_cast<int>(route.polygons.size()), &positions[0].x, nullptr,
                                 nullptr, &count, kMostCorners);
  std::vector<Vec3> corners{start};
  // Detour returns both ends too, so index 0 and the last are skipped and the exact ends used
  // instead: of 4 points, 1 and 2 are copied. With a count of 0 the result is still start and end,
  // and CutCorners relies on there being a front and a back.
  for (int index = 1; index + 1 < count; ++index) corners.push_back(positions[index]);
  corners.push_back(route.end);
  return corners;
}

// Corners lie on several polygons at once; a little way along the line there is only one.
bool CanWalkStraight(const NavGraph& graph, Vec3 from, Vec3 to, int areas) {
  constexpr float kInset = 0.05f;
  constexpr float kReach = 0.5f;
  const Vec3 inset = Normalised(to - from) * kInset;
  const NavSpot start = graph.Nearest(from + inset, kReach, areas);
  const NavSpot end = graph.Nearest(to - inset, kReach, areas);
  return start && end && !graph.StraightWalk(start, end, areas).empty();
}

// The search goes from edge to edge, and so bends around the corners of tiles on open ground.
void CutCorners(const NavGraph& graph, std::vector<Vec3>& corners, int areas) {
  // Greedy, looking from the last corner kept. With A, B, C, D: if A sees C, B is dropped; if A
  // then doesn't see D, C is kept. The leg from A to C is already known to be walkable, as the
  // test before had passed.
  std::vector<Vec3> kept{corners.front()};
  for (size_t index = 1; index + 1 < corners.size(); ++index) {
    if (!CanWalkStraight(graph, kept.back(), corners[index + 1], areas)) {
      kept.push_back(corners[index]);
    }
  }
  kept.push_back(corners.back());
  corners = std::move(kept);
}

// A corner that the straight walks on either side of it allow to move out, away from what the path
// bends round, to `berth` from the nearest edge, or half as far.
Vec3 OffTheEdge(const NavGraph& graph, Vec3 before, Vec3 corner, Vec3 after, int areas,
                float berth) {
  constexpr float kNudge = 0.01f;      // off the edge, where the distance to it is no longer 0
  constexpr float kLevelSlip = 0.05f;  // how far the ground may be from under a moved corner
  constexpr float kLeastBend = 0.01f;  // less, and the path goes on nearly straight
  // The unit direction in minus the unit direction out points to the outer side of the bend.
  // Arriving along +x and leaving along +z gives (1, 0, -1), away from the inside of the turn.
  const Vec3 bend =
      Flattened(Normalised(Flattened(corner - before)) - Normalised(Flattened(after - corner)));
  if (glm::length(bend) < kLeastBend) return corner;
  const Vec3 out = Normalised(bend);
  const NavSpot spot = graph.Nearest(corner + out * kNudge, 1, areas);
  if (!spot) return corner;
  const dtQueryFilter filter = NavGraph::Filter(areas);
  // Starts at the berth, so that a query which writes no distance counts as room enough and leaves
  // the corner alone.
  float room = berth;
  Vec3 edge, normal;
  graph.Query().findDistanceToWall(spot.polygon, &spot.position.x, berth, &filter, &room, &edge.x,
                                   &normal.x);
  if (room >= berth) return corner;
  for (const float share : {1.f, .5f}) {
    // With a berth of 1 and 0.2 of room, this tries 0.8 outward and then 0.4. A snapped point that
    // lies aside of the wanted one means that there is no ground there, and that share is refused.
    const Vec3 wanted = corner + out * (berth - room) * share;
    const NavSpot moved = graph.Nearest(wanted, 1, areas);
    if (moved && glm::distance(Flattened(moved.position), Flattened(wanted)) < kLevelSlip &&
        CanWalkStraight(graph, before, moved.position, areas) &&
        CanWalkStraight(graph, moved.position, after, areas)) {
      return moved.position;
    }
  }
  return corner;
}

bool IsOn(const NavGraph& graph, Vec3 point, int areas, int keptTo) {
  constexpr float kReach = 0.5f;
  // Looks among all of `areas`, not just `keptTo`; otherwise a point on other ground would snap to
  // kept ground close by and pass for being on it.
  const NavSpot spot = graph.Nearest(point, kReach, areas);
  uint16_t mask = 0;
  return spot && dtStatusSucceed(graph.Mesh().getPolyFlags(spot.polygon, &mask)) &&
         (mask & keptTo) != 0;
}

struct Landing {
  // How many corners of the walk come before the landing: 0 when it starts on the ground,
  // otherwise the leg's index plus one.
  size_t cornersBefore;
  Vec3 position;
};

// Where a walk through these corners first steps onto the ground of `keptTo`: sampled along each
// leg, then narrowed down between the last sample off that ground and the first on it.
std::optional<Landing> FirstOnto(const NavGraph& graph, std::span<const Vec3> corners, int areas,
                                 int keptTo) {
  // A strip of kept ground narrower than this can fall between two samples and be missed.
  constexpr float kStep = 0.25f;
  constexpr int kHalvings = 5;
  const auto on = [&](Vec3 point) { return IsOn(graph, point, areas, keptTo); };
  if (on(corners.front())) return Landing{0, corners.front()};
  for (size_t leg = 0; leg + 1 < corners.size(); ++leg) {
    const Vec3 a = corners[leg], b = corners[leg + 1];
    const float length = glm::distance(a, b);
    // Samples at each step and at the very end: a leg of 0.6 is tried at 0.25, 0.5 and 0.6. A leg
    // without length is skipped, which also avoids dividing by zero.
    for (float off = 0, at = std::min(kStep, length); off < length;
         off = at, at = std::min(at + kStep, length)) {
      if (!on(mix(a, b, at / length))) continue;
      // `off` stays off the ground and `at` on it, so returning `at` gives a point that passed the
      // test. Five halvings narrow 0.25 to about 0.008.
      for (int halving = 0; halving < kHalvings; ++halving) {
        const float middle = (off + at) / 2;
        (on(mix(a, b, middle / length)) ? at : off) = middle;
      }
      return Landing{leg + 1, mix(a, b, at / length)};
    }
  }
  return std::nullopt;
}

Vec3 DetailVertex(const dtMeshTile& tile, int polygon, int vertex) {
  const dtPoly& outline = tile.polys[polygon];
  // Detail numbers its vertices with the polygon's own corners first, then the extra ones. For 4
  // corners and a vertBase of 10, vertex 5 is detailVerts entry 11.
  const int inner = tile.detailMeshes[polygon].vertBase + vertex - outline.vertCount;
  const float* point = vertex < outline.vertCount ? &tile.verts[3 * outline.verts[vertex]]
                                                  : &tile.detailVerts[3 * inner];
  return {point[0], point[1], point[2]};
}

}  // namespace

float NavPath::Length() const {
  float length = 0;
  for (size_t index = 1; index < corners.size(); ++index) {
    length += glm::distance(corners[index - 1], corners[index]);
  }
  return length;
}

// graph_ stays null, and the queries below check for that before they use it.
NavMesh::NavMesh() = default;
NavMesh::NavMesh(std::string_view bytes)
    : graph_(std::make_shared<NavGraph>(NavFile::Read(bytes))) {}
NavMesh::~NavMesh() = default;

std::optional<NavPoint> NavMesh::Nearest(Vec3 point, float radius, int areas) const {
  const NavSpot spot = graph_ ? graph_->Nearest(point, radius, areas) : NavSpot{};
  if (!spot) return std::nullopt;
  uint16_t mask = 0;
  graph_->Mesh().getPolyFlags(spot.polygon, &mask);
  // The flags hold one bit for each area, so the position of the lowest set bit is the area: a
  // mask of 4 gives area 2.
  return NavPoint{spot.position, static_cast<NavArea>(std::countr_zero(mask))};
}

NavPath NavMesh::FindPath(Vec3 from, Vec3 to, int areas, float berth) const {
  if (!graph_) return {};
  const NavSpot start = graph_->Snap(from, areas);
  const NavSpot goal = graph_->Snap(to, areas);
  if (!start || !goal) return {};

  const NavRoute route = graph_->FindRoute(start, goal, areas, berth);
  NavPath path{CornersOf(*graph_, start.position, route), route.complete};
  CutCorners(*graph_, path.corners, areas);
  if (berth <= 0) return path;

  // The ends stay where they are. Each corner is tested against a neighbour already moved and one
  // not yet moved, so the legs remain walkable as the loop goes on.
  for (size_t index = 1; index + 1 < path.corners.size(); ++index) {
    path.corners[index] = OffTheEdge(*graph_, path.corners[index - 1], path.corners[index],
                                     path.corners[index + 1], areas, berth);
  }
  // Corners that have moved outward may open a straight walk past their neighbours.
  CutCorners(*graph_, path.corners, areas);
  return path;
}

NavPath NavMesh::FindPathKeptTo(Vec3 from, Vec3 to, int areas, int keptTo, float berth) const {
  if (!graph_) return {};
  // When both ends are on kept ground, a complete path there wins even if the open walk is
  // shorter. An incomplete one falls through to the mixed walk.
  if (IsOn(*graph_, from, areas, keptTo) && IsOn(*graph_, to, areas, keptTo)) {
    NavPath kept = FindPath(from, to, keptTo, berth);
    if (kept.complete) return kept;
  }
  NavPath walk = FindPath(from, to, areas, berth);
  if (walk.corners.empty()) return walk;
  const std::optional<Landing> onto = FirstOnto(*graph_, walk.corners, areas, keptTo);
  if (!onto) return walk;
  // Searching the walk backwards makes the first landing from the goal's side the place where the
  // walk last leaves the kept ground.
  const std::vector<Vec3> back(walk.corners.rbegin(), walk.corners.rend());
  const Vec3 leaving = FirstOnto(*graph_, back, areas, keptTo).value_or(*onto).position;
  NavPath kept = FindPath(onto->position, leaving, keptTo, berth);
  // The two places may lie on separate pieces of kept ground; then the plain walk is returned.
  if (!kept.complete) return walk;
  // The kept path begins at the landing itself, so just the corners before it are put in front. A
  // landing on the second leg takes two.
  kept.corners.insert(kept.corners.begin(), walk.corners.begin(),
                      walk.corners.begin() + static_cast<std::ptrdiff_t>(onto->cornersBefore));
  kept.complete = walk.complete;
  return kept;
}

std::vector<Vec3> NavMesh::Triangles(int areas) const {
  std::vector<Vec3> points;
  for (int index = 0; graph_ && index < graph_->Mesh().getMaxTiles(); ++index) {
    const dtMeshTile& tile = *graph_->Mesh().getTile(index);
    for (int polygon = 0; polygon < tile.header->polyCount; ++polygon) {
      if (!(tile.polys[polygon].flags & areas)) continue;
      const dtPolyDetail& detail = tile.detailMeshes[polygon];
      for (int triangle = 0; triangle < detail.triCount; ++triangle) {
        // A detail triangle takes four bytes: three vertex numbers, then edge flags, which are
        // left out here.
        for (int vertex : std::span(&tile.detailTris[4 * (detail.triBase + triangle)], 3)) {
          points.push_back(DetailVertex(tile, polygon, vertex));
        }
      }
    }
  }
  return points;
}

void FieldTraits<NavMeshPtr>::Read(NavMeshPtr& mesh, const Json& json, FieldContext& context) {
  const Asset asset = Asset::Get(json.AsString(), context.Assets());
  const std::string bytes = asset.Read();
  try {
    mesh = std::make_shared<NavMesh>(bytes);
  } catch (const Error& error) {
    // The mesh's own error knows nothing of the asset, so its name is added here.
    throw Error("{}: {}", asset.Name(), error.what());
  }
}

const NavMesh& NavSurface::Current() {
  static const NavMesh kNoGround;
  // Just the last surface counts: if it has no mesh, there is no ground, even when an earlier one
  // has some.
  const bool hasMesh = !runningSurfaces.empty() && runningSurfaces.back()->mesh;
  return hasMesh ? *runningSurfaces.back()->mesh : kNoGround;
}

void NavSurface::OnEnable() { runningSurfaces.push_back(this); }

// Erases it wherever it stands in the list; if it was the last, the surface enabled before it
// becomes current again.
void NavSurface::OnDisable() { std::erase(runningSurfaces, this); }

void RegisterNavComponents() { RegisterComponents<NavSurface, NavAgent, NavObstacle>(); }

}  // namespace dw
