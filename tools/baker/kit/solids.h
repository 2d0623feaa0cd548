// The modelling kit. Every shape comes out flat-shaded; follow with Smoothed() where wanted.
#pragma once

#include "baker/kit/shape.h"

namespace dw::baker {

struct Ring {
  Vec3 centre;
  Vec2 radius;  // sideways, then front-to-back
  Rgb colour;   // of the band from this ring to the next
  Skin skin;
  float power = 2;  // 2 is an ellipse, 4 a rounded rectangle
  float egg = 0;    // widens the ring at angle 0 and narrows it opposite
};
using Rings = std::vector<Ring>;

// A capped tube through the rings. They follow the spine, or all face `axis` if one is given.
Shape Loft(const Rings& rings, int sides, Vec3 axis = {});

// A grid over u, v in [0, 1], facing cross(du, dv). Each cell takes the colour at its centre.
Shape Surface(int columns, int rows, const std::function<Vertex(float u, float v)>& point);

// The point `lift` above a loft whose rings face `axis`: clothes and tack fit by construction.
// Angle 0 is the front of an upright loft and the underside of one lying along +Z.
Vertex OnLoft(const Rings& rings, Vec3 axis, float along, float degrees, float lift, Rgb colour);

Shape Lathe(const std::vector<Vec2>& radiusAndHeight, int sides, Rgb colour);
// An anticlockwise outline in XY, given thickness about z = 0.
Shape Extrude(const std::vector<Vec2>& outline, float thickness, Rgb colour);
Shape Box(Vec3 size, Rgb colour, float bevel = 0);
Shape Ellipsoid(Vec3 radius, int sides, Rgb colour);
Shape Tube(const std::vector<Vec3>& path, float radius, int sides, Rgb colour);
Shape Beam(Vec3 from, Vec3 to, float thickness, Rgb colour);
// A rectangle centred on the origin, facing -Z.
Shape Panel(Vec2 size, Rgb bottom, Rgb top);
// Lapped horizontal planks facing -Z, centred on x = 0 and standing on y = 0.
Shape PlankWall(Vec2 size, float plankHeight, Rgb paint, int seed);

}  // namespace dw::baker
