/*
 * Builds the sky as one mesh of coloured directions around the eye: rings of points from below the
 * horizon to straight overhead, then a small disc toward the sun unless its colour is fully clear.
 * Both parts append to the same mesh.
 */
#include "engine/render/sky.h"

#include "engine/render/image.h"

namespace dw {
namespace {

constexpr uint32_t kColumns = 48;
constexpr uint32_t kRings = 20;
constexpr float kLowestPitch = -2;
constexpr float kRingCrowding = 1.6f;  // the colour changes fastest near the horizon
constexpr uint32_t kSunSides = 24;
constexpr float kSunRadius = 0.024f;  // radians

void AddDome(MeshData& mesh, const Atmosphere& atmosphere) {
  for (uint32_t ring = 0; ring <= kRings; ++ring) {
    // The power draws the rings together low down: ring 10 of 20 lies at about 28 degrees, where
    // even steps would put it at 44.
    const float pitch = Lerp(kLowestPitch, 90.f, std::pow(1.f * ring / kRings, kRingCrowding));
    for (uint32_t column = 0; column < kColumns; ++column) {
      const Vec3 direction = FromEuler({-pitch, 360.f * column / kColumns, 0}) * kForward;
      mesh.positions.push_back(direction);
      mesh.colours.push_back(
          ToPixel(ring == 0 ? atmosphere.fogColour : atmosphere.SkyColour(direction)));
      if (ring == kRings) continue;
      const uint32_t here = ring * kColumns + column;
      // The last column joins back to the first, so no seam of doubled points is needed.
      const uint32_t next = ring * kColumns + (column + 1) % kColumns;
      mesh.indices.insert(mesh.indices.end(),
                          {here, here + kColumns, next, next, here + kColumns, next + kColumns});
    }
  }
}

void AddSun(MeshData& mesh, const Atmosphere& atmosphere) {
  const auto first = static_cast<uint32_t>(mesh.positions.size());
  const Quat facing = LookRotation(atmosphere.toSun);
  for (uint32_t side = 0; side < kSunSides; ++side) {
    const float angle = kTau * side / kSunSides;
    mesh.positions.push_back(facing * Vec3(Vec2(std::cos(angle), std::sin(angle)) * kSunRadius, 1));
    mesh.colours.push_back(ToPixel(Lerp(atmosphere.sunCore, kWhite, 0.6f)));
    // A fan around the disc's first point, 22 triangles for 24 sides. Indices count from `first`,
    // since the dome's points come before.
    if (side >= 2) mesh.indices.insert(mesh.indices.end(), {first, first + side - 1, first + side});
  }
}

}  // namespace

MeshData SkyDome(const Atmosphere& atmosphere) {
  MeshData mesh;
  AddDome(mesh, atmosphere);
  if (atmosphere.sunCore.a > 0) AddSun(mesh, atmosphere);
  return mesh;
}

}  // namespace dw
