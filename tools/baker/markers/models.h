#pragma once

#include "baker/kit/shape.h"

namespace dw::baker::marker_models {

// --- Veils of light. They are white, to be tinted by their material, and carry their opacity in
// uv.x.

// A spur's rowel of radius 1 on the ground, inside a wall that fades out by height 1.
Shape Halo();
// Radius 1 and height 1.
Shape Column();
// One unit wide and high in the plane z = 0, fading to its top and sides.
Shape Curtain();
// Lies on the ground, one unit wide, and points along -z.
Shape Chevron();

// Flat, facing -z, of radius 1: rays that fan out from the middle, and a soft round glow.
Shape Rays();
Shape Glow();

// --- Solid things

// A star over an arrowhead that points down at the origin.
Shape Pointer(Rgb colour);
Shape DownArrow(Rgb colour);
Shape LootSack();
// Centred on the origin.
Shape WhiskyBottle();
// A coffee cup whose top faces +z, as the drinking hand holds it; its base is at the origin.
Shape Cup();
// Larger than life, or they would never be seen.
// A spent case, as a gun throws it out.
Shape PistolShell();
Shape ShotgunShell();
// Whole cartridges, upright about the origin, as the shop shows them.
Shape PistolRound();
Shape RifleRound();

// The shop's chest, in two parts: the body stands on the origin, 0.618 high and 0.952 deep; the
// lid is hinged along its own x axis and reaches from there to z = 0.952. Both are pale, to be
// tinted by the material of the chest's metal; the front is +z.
Shape ChestBody();
Shape ChestLid();
// Gold and gems heaped in the body's hold, in their own colours whatever the chest's metal.
Shape ChestHoard();

}  // namespace dw::baker::marker_models
