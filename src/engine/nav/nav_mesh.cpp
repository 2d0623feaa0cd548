#include "engine/nav/nav_mesh.h"

#include "engine/io/assets.h"
#include "engine/nav/nav_agent.h"
#include "engine/nav/nav_graph.h"
#include "engine/nav/nav_obstacle.h"
#include "engine/scene/template.h"

namespace dw {
namespace {

constexpr int kMostCorners = 256;

std::vector<const NavSurface*> runningSurfaces;

std::vector<NavSpot> CornersOf(const NavGraph& graph, Vec3 start, const NavRoute& route) {
  std::array<Vec3, kMostCorners> positions;
  std::array<dtPolyRef, kMostCorners> polygons{};
  int count = 0;
  graph.Query().findStraightPath(&start.x, &route.end.x, route.polygons.data(),
                                 static_cast<int>(route.polygons.size()), &positions[0].x, nullptr,
                                 polygons.data(), &count, kMostCorners);
  std::vector<NavSpot> corners;
  for (int index = 0; index < count; ++index) {
    corners.push_back(
        {polygons[index] ? polygons[index] : route.polygons.back(), positions[index]});
  }
  return corners;
}

// The search goes from edge to edge, and so bends around the corners of tiles on open ground.
bool CanCutCorner(const NavGraph& graph, NavSpot from, NavSpot to, int areas) {
  // Corners lie on several polygons at once; a little way along the line there is only one.
  constexpr float kInset = 0.05f;
  constexpr float kReach = 0.5f;
  const Vec3 inset = Normalised(to.position - from.position) * kInset;
  from = graph.Nearest(from.position + inset, kReach, areas);
  to = graph.Nearest(to.position - inset, kReach, areas);
  return from && to && !graph.StraightWalk(from, to, areas).empty();
}

Vec3 DetailVertex(const dtMeshTile& tile, int polygon, int vertex) {
  const dtPoly& outline = tile.polys[polygon];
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

NavMesh::NavMesh() = default;
NavMesh::NavMesh(std::string_view bytes)
    : graph_(std::make_shared<NavGraph>(NavFile::Read(bytes))) {}
NavMesh::~NavMesh() = default;

std::optional<NavPoint> NavMesh::Nearest(Vec3 point, float radius, int areas) const {
  const NavSpot spot = graph_ ? graph_->Nearest(point, radius, areas) : NavSpot{};
  if (!spot) return std::nullopt;
  uint16_t mask = 0;
  graph_->Mesh().getPolyFlags(spot.polygon, &mask);
  return NavPoint{spot.position, static_cast<NavArea>(std::countr_zero(mask))};
}

NavPath NavMesh::FindPath(Vec3 from, Vec3 to, int areas) const {
  if (!graph_) return {};
  const NavSpot start = graph_->Snap(from, areas);
  const NavSpot goal = graph_->Snap(to, areas);
  if (!start || !goal) return {};

  const NavRoute route = graph_->FindRoute(start, goal, areas);
  const std::vector<NavSpot> corners = CornersOf(*graph_, start.position, route);
  NavPath path{{start.position}, route.complete};
  NavSpot last = start;
  for (size_t index = 1; index + 1 < corners.size(); ++index) {
    if (CanCutCorner(*graph_, last, corners[index + 1], areas)) continue;
    last = corners[index];
    path.corners.push_back(last.position);
  }
  path.corners.push_back(route.end);
  return path;
}

std::vector<Vec3> NavMesh::Triangles(int areas) const {
  std::vector<Vec3> points;
  for (int index = 0; graph_ && index < graph_->Mesh().getMaxTiles(); ++index) {
    const dtMeshTile& tile = *graph_->Mesh().getTile(index);
    for (int polygon = 0; polygon < tile.header->polyCount; ++polygon) {
      if (!(tile.polys[polygon].flags & areas)) continue;
      const dtPolyDetail& detail = tile.detailMeshes[polygon];
      for (int triangle = 0; triangle < detail.triCount; ++triangle) {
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
    throw Error("{}: {}", asset.Name(), error.what());
  }
}

const NavMesh& NavSurface::Current() {
  static const NavMesh kNoGround;
  const bool hasMesh = !runningSurfaces.empty() && runningSurfaces.back()->mesh;
  return hasMesh ? *runningSurfaces.back()->mesh : kNoGround;
}

void NavSurface::OnEnable() { runningSurfaces.push_back(this); }

void NavSurface::OnDisable() { std::erase(runningSurfaces, this); }

void RegisterNavComponents() { RegisterComponents<NavSurface, NavAgent, NavObstacle>(); }

}  // namespace dw
