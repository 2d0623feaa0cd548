/*
 * Implements merging, moving and recolouring of pieces, and the plain shapes used for collision.
 * Merging and transforming walk one table of member pointers, so all the layers of a piece move
 * together, and the lamps are handled beside it. Tessellation works on separate triangles and
 * splits them until their edges are short enough.
 */
#include "baker/scenery/piece.h"

namespace dw::baker {
namespace {

// Every Shape field of Piece has to be listed here. One left out would be dropped without an error
// whenever pieces are added or transformed.
constexpr Shape Piece::*kShapes[] = {
    &Piece::solid,    &Piece::detail,    &Piece::far,     &Piece::lettering, &Piece::water,
    &Piece::glow,     &Piece::collision, &Piece::barrier, &Piece::rock,      &Piece::cameraStop,
    &Piece::shotStop, &Piece::sightStop, &Piece::unlit};

Vertex Midway(Vertex a, const Vertex& b) {
  a.position = (a.position + b.position) / 2.f;
  a.colour = (a.colour + b.colour) / 2.f;
  a.normal = Normalised(a.normal + b.normal);
  a.light = (a.light + b.light) / 2.f;
  a.uv = (a.uv + b.uv) / 2.f;
  return a;
}

// Neighbours halve a shared edge alike, so no cracks open.
void Bisect(const Vertex& a, const Vertex& b, const Vertex& c, float longestEdge, Shape& out) {
  const float ab = distance(a.position, b.position);
  // Passing the corners round in order brings the longest edge to a-b and keeps the winding. The
  // comparison is strict, so equal edges do not rotate for ever.
  if (ab < distance(b.position, c.position) || ab < distance(c.position, a.position))
    return Bisect(b, c, a, longestEdge, out);
  // The longest edge is within the limit, hence so are the other two. The limit must be above zero
  // for the splitting to end.
  if (ab <= longestEdge) {
    out.corners.insert(out.corners.end(), {a, b, c});
    return;
  }
  const Vertex middle = Midway(a, b);
  Bisect(a, middle, c, longestEdge, out);
  Bisect(middle, b, c, longestEdge, out);
}

}  // namespace

Piece& Piece::operator+=(const Piece& other) {
  for (const auto shape : kShapes) this->*shape += other.*shape;
  lamps.insert(lamps.end(), other.lamps.begin(), other.lamps.end());
  return *this;
}

Piece Piece::Transformed(const Mat4& matrix) const {
  Piece out{.lamps = lamps};
  for (const auto shape : kShapes) out.*shape = (this->*shape).Transformed(matrix);
  // A lamp's position alone follows the matrix; scaling a piece leaves its other settings as they
  // were.
  for (Lamp& lamp : out.lamps) lamp.position = TransformPoint(matrix, lamp.position);
  return out;
}

Piece Piece::Edited(const std::function<void(Vertex&)>& edit) const {
  Piece out = *this;
  for (Shape* shape : {&out.solid, &out.detail, &out.far}) *shape = shape->Edited(edit);
  return out;
}

Piece Piece::Tinted(Rgb colour, float amount) const {
  return Edited([&](Vertex& v) { v.colour = mix(v.colour, colour, amount); });
}

Piece Obstacle(const Shape& shape) { return {.solid = shape, .collision = shape}; }

Piece Lump(const Shape& shape) { return {.solid = shape, .rock = shape}; }

Shape Block(Vec3 size, Rgb colour) { return Box(size, colour).At(kY * size.y / 2.f); }

Shape Column(float radius, float height, Rgb colour) {
  return Lathe({{radius, 0}, {radius, height}}, 6, colour);
}

Shape Slab(Vec3 from, Vec3 to, float height, float thickness, Rgb colour) {
  const Vec3 along = to - from, across = Normalised(cross(kY, along));
  // The unit-long block is remapped, with z from -.5 to .5 becoming 0 to 1 along the line. Feet at
  // different heights therefore give a sheared slab whose ends stay upright.
  return Block({thickness, height, 1}, colour).Warped([&](Vec3 p) {
    return from + along * (p.z + .5f) + across * p.x + kY * p.y;
  });
}

Shape Tessellated(const Shape& shape, float longestEdge) {
  Shape out;
  const std::vector<Vertex>& corners = shape.corners;
  for (size_t i = 0; i < corners.size(); i += 3)
    Bisect(corners[i], corners[i + 1], corners[i + 2], longestEdge, out);
  return out;
}

Bounds BoundsOf(const Shape& shape) {
  Bounds bounds;
  for (const Vertex& v : shape.corners) bounds.Include(v.position);
  return bounds;
}

Shape Glowing(const Shape& shape, float amount) {
  return shape.Edited([&](Vertex& v) { v.light.w = amount; });
}

}  // namespace dw::baker
