// Bedded rock, for the canyon's walls and the jail's quarry. The beds lie level through a whole
// place, so a wall, an arch and a lone pillar all show the same bands at the same heights.
#pragma once

#include "baker/places/terrain.h"

namespace dw::baker::badlands {

struct Bed {
  float top;      // it begins where the one below ends
  float setback;  // of its face, from the foot of the wall
  Rgb colour;
  int formation = 0;  // the beds of one formation share their buttresses and clefts
};
using Beds = std::vector<Bed>;

struct RockMass {
  Rect area;  // the rock ends within it
  float cell;
  Beds beds;
  Rgb ledge;  // of whatever faces the sky
  // About how many metres deep in the rock a point of this bed is; negative in the open.
  std::function<float(Vec3, const Bed&)> depth;
  float reach = 14;  // no collision is kept above this height
  float roughness = 1;
};

// Any form that the depth describes, with its ledges, overhangs and caves.
Piece Carve(const RockMass& mass);

// Cuts a shape along the beds and gives each slice its bed's colour.
Shape Banded(const Shape& shape, const Beds& beds);

// A weathered pillar under a cap of harder stone.
Piece Hoodoo(float radius, float height, int seed, const Beds& beds);
// An angular fallen block, about `size` in radius.
Piece FallenBlock(float size, int seed, Rgb colour);

}  // namespace dw::baker::badlands
