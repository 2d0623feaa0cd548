// Hollows in solid rock, described by their shapes and meshed as one seamless skin.
#pragma once

#include "baker/places/path.h"
#include "baker/scenery/piece.h"

namespace dw::baker::mine {

// High and wide enough for a rider and the camera behind him.
constexpr float kTunnelHalfWidth = 4, kTunnelHeight = 6;

struct Cavern {
  Vec2 centre;
  Vec2 radius;
  float height;
};

// An ellipsoid about a point of the floor, which it cuts through.
struct Chasm {
  Vec2 centre;
  Vec3 radius;
  float yaw;
};

struct Pillar {
  Vec2 centre;
  float radius;  // at its waist
};

struct Cave {
  struct Hit {
    Vec3 position;
    Vec3 normal;
  };

  // Roughly the distance to the skin: negative in the air.
  float Depth(Vec3 point) const;
  // Where a ray from a point in the air meets the rock.
  Hit Cast(Vec3 from, Vec3 direction) const;
  bool InCavern(Vec2 point) const;
  // Flat facets that face the air, each in the colour of its centre and normal.
  Shape Skin(const Bounds& bounds, const std::function<Rgb(Vec3, Vec3)>& colour) const;

  std::function<float(Vec2)> floor;
  std::vector<Path> tunnels;
  std::vector<Cavern> caverns;
  std::vector<Chasm> chasms;
  std::vector<Pillar> pillars;
};

}  // namespace dw::baker::mine
