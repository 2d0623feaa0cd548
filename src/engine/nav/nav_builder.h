// Makes the file that a NavMesh loads. It touches no shared state, so any thread may call it, and
// the same input gives the same bytes.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/base/maths.h"
#include "engine/nav/nav_area.h"

namespace dw {

struct NavTriangle {
  Vec3 a, b, c;  // cross(b - a, c - a) points out of the face
  NavArea area = NavArea::Default;
};

// Changes the area of all the ground inside it. Later volumes win, but none makes ground walkable.
struct NavVolume {
  std::vector<Vec2> outline;  // x and z of a simple polygon
  float bottom = -kInfinity;
  float top = kInfinity;
  NavArea area = NavArea::NotWalkable;
};

struct NavGeometry {
  // Everything solid: what is too steep to stand on, or faces down, is an obstacle.
  std::vector<NavTriangle> triangles;
  std::vector<NavVolume> volumes;
  // When there are any, only the ground that can be reached from one of them is kept.
  std::vector<Vec3> seeds;
  // Limits the mesh to this part of the ground plane, unless it is empty.
  Bounds limits;

  void Add(std::span<const Vec3> positions, std::span<const uint32_t> indices,
           NavArea area = NavArea::Default, const Mat4& transform = Mat4(1));
};

struct NavSettings {
  float agentRadius = 0.3f;
  float agentHeight = 1.9f;
  float highestStep = 0.45f;
  float steepestSlope = 45;  // degrees
  float cellSize = 0.15f;    // the time taken grows with its inverse square
};

// Throws an Error when nothing is walkable, or a seed is not within 2 m of walkable ground.
std::string BuildNavMesh(const NavGeometry& geometry, const NavSettings& settings = {});

}  // namespace dw
