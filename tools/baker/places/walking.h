// Where one can walk in a place, and the markers that depend on it.
#pragma once

#include "baker/places/layout.h"
#include "engine/nav/nav_mesh.h"

namespace dw::baker {

// What stops shots and the camera: the terrain and the pieces' collision.
Shape CollisionOf(const Layout& layout);

// The file of the ground that can be reached from the entrance.
std::string NavMeshOf(const Layout& layout, const Shape& collision);

struct SettledMarkers {
  std::vector<Marker> markers;
  std::vector<std::string> problems;
};
// Sets the layout's markers onto the ground, and adds those of its fields.
SettledMarkers SettleMarkers(const Layout& layout, const NavMesh& ground, const Shape& collision);

}  // namespace dw::baker
