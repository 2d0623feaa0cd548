#pragma once

#include "engine/nav/nav_builder.h"

namespace dw::test {

inline void AddQuad(NavGeometry& geometry, Vec3 a, Vec3 b, Vec3 c, Vec3 d,
                    NavArea area = NavArea::Default) {
  geometry.triangles.push_back({a, b, c, area});
  geometry.triangles.push_back({a, c, d, area});
}

inline void AddFloor(NavGeometry& geometry, Rect floor, float height,
                     NavArea area = NavArea::Default) {
  const auto [low, high] = floor;
  AddQuad(geometry, {low.x, height, low.y}, {low.x, height, high.y}, {high.x, height, high.y},
          {high.x, height, low.y}, area);
}

// A yard 40 m square about the origin. A wall stands along x = 0 from z = -20 to 10. In the
// north-east a ramp rises along x, from 4 to 12, to a deck 3 m up that can be walked under.
inline NavGeometry Yard() {
  NavGeometry yard;
  AddFloor(yard, {{-20, -20}, {20, 20}}, 0);
  AddQuad(yard, {0, 0, -20}, {0, 3, -20}, {0, 3, 10}, {0, 0, 10});
  AddQuad(yard, {4, 0, 14}, {4, 0, 18}, {12, 3, 18}, {12, 3, 14});
  AddFloor(yard, {{12, 14}, {18, 18}}, 3, NavArea::Jump);
  return yard;
}

}  // namespace dw::test
