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
  // Each polygon's cost class is the room about its middle, the distance to the nearest edge of the
  // ground, in these steps. Only a filter with a berth tells the classes apart.
  static constexpr float kRoomStep = 0.1f;  // metres
  // What a metre of narrow ground costs a search with a berth.
  static constexpr float kNarrowCost = 8;

  explicit NavGraph(const NavFile& file);

  // With a berth, a polygon with less room than that about its middle is narrow.
  static dtQueryFilter Filter(int areas, float berth = 0);
  bool IsNarrow(dtPolyRef polygon, float berth) const;
  const dtNavMesh& Mesh() const { return mesh_; }
  dtNavMeshQuery& Query() const { return query_; }

  NavSpot Nearest(Vec3 point, float radius, int areas) const;
  // Where a body that was put at this point should stand: straight above or below it if possible.
  NavSpot Snap(Vec3 point, int areas) const;
  Vec3 ClosestOn(dtPolyRef polygon, Vec3 point) const;
  // The polygons under a straight walk; none when something is in its way, or when, with a berth,
  // it crosses narrow ground between its ends.
  std::vector<dtPolyRef> StraightWalk(NavSpot from, NavSpot to, int areas, float berth = 0) const;
  // Leads as near to `to` as the ground allows. With a berth it goes out of its way to keep off
  // narrow ground.
  NavRoute FindRoute(NavSpot from, NavSpot to, int areas, float berth = 0) const;

 private:
  void AddTile(const NavFile& file, size_t index);
  void MeasureRoom();
  void EndAsNearAsPossible(NavRoute& route, Vec3 goal, int areas) const;

  dtNavMesh mesh_;
  mutable dtNavMeshQuery query_;  // holds the scratch memory of searches
};

}  // namespace dw
