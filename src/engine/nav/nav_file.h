// A navigation mesh as stored: square tiles of convex polygons, each with finer triangles that give
// the height of the ground. Only this folder needs it.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/maths.h"

namespace dw {

struct NavTile {
  static constexpr int kMostCorners = 6;
  static constexpr uint16_t kNone = 0xffff;
  static constexpr uint16_t kTileEdge = 0x8000;  // in `neighbours`, with the side in its low bits
  static constexpr float kHeightUnit = 0.01f;

  struct Polygon {
    std::array<uint16_t, kMostCorners> corners;  // kNone after the last
    std::array<uint16_t, kMostCorners> neighbours;

    int CornerCount() const;
  };
  // A polygon's share of the detail. Its first vertices repeat the corners.
  struct Detail {
    uint32_t firstVertex, vertexCount, firstTriangle, triangleCount;
  };

  IVec2 place;
  Bounds bounds;
  std::vector<glm::u16vec3> corners;  // from bounds.low, in cells across and kHeightUnit up
  std::vector<Polygon> polygons;
  std::vector<uint16_t> areaMasks;  // by polygon; 0 for one that was dropped
  std::vector<Detail> details;      // by polygon
  std::vector<Vec3> detailVertices;
  std::vector<glm::u8vec4> detailTriangles;  // three vertices, and which edges are the polygon's

  bool HasSoundDetail(size_t polygon) const;
};

struct NavFile {
  // A polygon's reference has this many bits for its tile and its number together.
  static constexpr int kReferenceBits = 22;

  Vec3 origin;
  float cellSize = 0;
  float tileSize = 0;
  float highestStep = 0;
  std::vector<NavTile> tiles;

  // Checks every count and index, and throws an Error that says what is wrong.
  static NavFile Read(std::string_view bytes);
  std::string Write() const;
};

}  // namespace dw
