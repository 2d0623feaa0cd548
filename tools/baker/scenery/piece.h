// A piece of scenery: what is seen of it, what it stops, and the light that it gives. Unless it
// says otherwise, a piece stands on y = 0 at the origin and shows its front to -Z.
#pragma once

#include "baker/kit/palette.h"
#include "baker/kit/solids.h"
#include "engine/nav/nav_builder.h"
#include "engine/render/environment.h"

namespace dw::baker {

struct Piece {
  Shape solid;      // drawn at every distance
  Shape detail;     // drawn only from near by
  Shape far;        // drawn instead of the detail from further away
  Shape lettering;  // see lettering.h
  Shape water;
  Shape unlit;      // in its own colours, whatever the light and haze
  Shape glow;       // added to the picture, so black is invisible: halos and shafts of light
  Shape collision;  // a few plain faces that stop shots, the camera and feet, and are walked on
  Shape barrier;    // stops feet only: rails, bars and thickets
  // Collision and barrier both, as it is drawn, once placed where it rises higher than a step out
  // of the ground; a lower one is only seen, and stepped over.
  Shape rock;
  // Stops the camera only, which would otherwise back into leaves, boughs and falling water that a
  // rider, a shot or a path goes through.
  Shape cameraStop;
  // Stops shots and the camera, but not feet, and no path is made from it: timber that riders pass
  // under, and stone that spreads out past where walkers go.
  Shape shotStop;
  // Stops the camera's line of sight only: bars, rails, posts and pickets, as high as they are
  // drawn. They are thin enough for the camera to pass close beside, and to look past while one
  // crosses the view for a moment.
  Shape sightStop;
  std::vector<Lamp> lamps;

  Piece& operator+=(const Piece& other);
  Piece Transformed(const Mat4& matrix) const;
  Piece At(Vec3 offset) const { return Transformed(Translation(offset)); }
  Piece Turned(Vec3 degrees) const { return Transformed(Rotation(degrees)); }
  Piece Placed(Vec3 position, float yaw) const { return Transformed(Placement(position, yaw)); }
  Piece Scaled(Vec3 factor) const { return Transformed(glm::scale(Mat4(1), factor)); }
  // Edits the solid, the detail and the far version alike.
  Piece Edited(const std::function<void(Vertex&)>& edit) const;
  // Moves every colour this far towards another.
  Piece Tinted(Rgb colour, float amount) const;
};

// A shape simple enough to be its own collision.
Piece Obstacle(const Shape& shape);

// Feet and hooves step over whatever rises no higher than this.
constexpr float kHighestStep = NavSettings{}.highestStep;

// A rock standing on y = 0, which stops what it should by its own outline (see Piece::rock).
Piece Lump(const Shape& shape);

// Plain shapes for collision and barriers, standing on y = 0.
Shape Block(Vec3 size, Rgb colour = {});
Shape Column(float radius, float height, Rgb colour = {});
// An upright slab along the line between two feet.
Shape Slab(Vec3 from, Vec3 to, float height, float thickness, Rgb colour = {});

// Light is baked into vertices, so a wall or a floor near lamps needs edges of a metre or so.
Shape Tessellated(const Shape& shape, float longestEdge);
Bounds BoundsOf(const Shape& shape);

// Makes a surface shine by itself: flames, lit windows, ore.
Shape Glowing(const Shape& shape, float amount = 1);

}  // namespace dw::baker
