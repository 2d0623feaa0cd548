// The walkable ground. A scene holds its baked mesh (see nav_builder.h) in a component,
//
//   "NavSurface": {"mesh": "Places/Village.nav"}
//
// and the game asks NavSurface::Current(). Meshes lie in world space, wherever that node is.
#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/base/maths.h"
#include "engine/nav/nav_area.h"
#include "engine/scene/component.h"

namespace dw {

class NavGraph;

struct NavPoint {
  Vec3 position;
  NavArea area;
};

struct NavPath {
  // From the start to the end, both on the mesh. Empty when either is far from any ground.
  std::vector<Vec3> corners;
  // False when the corners only lead as near to the goal as one can get.
  bool complete = false;

  float Length() const;
};

// One thread at a time may use a mesh.
class NavMesh {
 public:
  // A mesh with no ground, on which nothing is found.
  NavMesh();
  // Throws an Error for damaged bytes.
  explicit NavMesh(std::string_view bytes);
  ~NavMesh();

  // The nearest point of those areas that is no farther than `radius`.
  std::optional<NavPoint> Nearest(Vec3 point, float radius, int areas = kAllAreas) const;
  // Both ends are first snapped to the mesh. Obstacles are not considered. With a berth it is a
  // way for something broad: it keeps out of ground with less room than that where it can, even at
  // several times the length, and its corners stand that far from the edge where there is room.
  NavPath FindPath(Vec3 from, Vec3 to, int areas = kAllAreas, float berth = 0) const;
  // The way for something that goes only over the areas `keptTo`, between ends that may lie on
  // other ground of `areas`, such as a horse's between a porch and a room. It walks from the start
  // to the first ground of its own, keeps to that ground, and stops where the walk to the goal
  // last leaves it. Where the walk never comes onto such ground, the walk is the way. `complete`
  // says whether the walk reaches the goal.
  NavPath FindPathKeptTo(Vec3 from, Vec3 to, int areas, int keptTo, float berth = 0) const;
  // Three points a triangle, for maps and for debugging.
  std::vector<Vec3> Triangles(int areas = kAllAreas) const;

  // Null when there is no ground.
  const std::shared_ptr<const NavGraph>& Graph() const { return graph_; }

 private:
  std::shared_ptr<const NavGraph> graph_;
};
using NavMeshPtr = std::shared_ptr<const NavMesh>;

// The path of an asset, with its extension.
template <>
struct FieldTraits<NavMeshPtr> {
  static constexpr bool kRequired = true;
  static void Read(NavMeshPtr& mesh, const Json& json, FieldContext& context);
};

class NavSurface final : public Component {
 public:
  NavMeshPtr mesh;

  // The mesh of the surface that was enabled last; one with no ground when none is running.
  static const NavMesh& Current();

  void Describe(Fields& fields) override { fields("mesh", mesh); }

 private:
  void OnEnable() override;
  void OnDisable() override;
};

void RegisterNavComponents();

}  // namespace dw
