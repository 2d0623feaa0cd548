// The linked polygons of a navigation mesh, and the searches over them. Only this folder needs it.
#pragma once

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <vector>

#include "engine/nav/nav_file.h"

namespace dw {

struct NavSpot {
  dtPolyRef polygon = 0;
  Vec3 position{0};

  explicit operator bool() const { return polygon != 0; }
};

// The polygons that a walk crosses, and where it ends.
struct NavRoute {
  std::vector<dtPolyRef> polygons;
  Vec3 end{0};
  bool complete = false;
};

class NavGraph {
 public:
  static constexpr int kLongestRoute = 1024;  // polygons

  explicit NavGraph(const NavFile& file);

  static dtQueryFilter Filter(int areas);
  const dtNavMesh& Mesh() const { return mesh_; }
  dtNavMeshQuery& Query() const { return query_; }

  NavSpot Nearest(Vec3 point, float radius, int areas) const;
  // Where a body that was put at this point should stand: straight above or below it if possible.
  NavSpot Snap(Vec3 point, int areas) const;
  Vec3 ClosestOn(dtPolyRef polygon, Vec3 point) const;
  // The polygons under a straight walk; none when something is in its way.
  std::vector<dtPolyRef> StraightWalk(NavSpot from, NavSpot to, int areas) const;
  // Leads as near to `to` as the ground allows.
  NavRoute FindRoute(NavSpot from, NavSpot to, int areas) const;

 private:
  void AddTile(const NavFile& file, size_t index);
  void EndAsNearAsPossible(NavRoute& route, Vec3 goal, int areas) const;

  dtNavMesh mesh_;
  mutable dtNavMeshQuery query_;  // holds the scratch memory of searches
};

}  // namespace dw
