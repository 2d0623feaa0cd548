// What grows and lies in the mountains. A seed picks one of countless individuals.
#pragma once

#include "baker/scenery/piece.h"

namespace dw::baker::forest {

constexpr Rgb kBark = Hex(0x6b4a34), kRedBark = Hex(0x83543c), kSapwood = Hex(0xe0bc80);
constexpr Rgb kMoss = Hex(0x5e7f40), kGranite = Hex(0x888a96), kMeadow = Hex(0x758c48);

struct ConiferKind {
  float height;
  float bare;    // the part of the height that has no boughs
  float spread;  // of the lowest boughs
  float girth;   // the trunk's radius
  int tiers;
  Rgb needles, bark;
};
// The boughs of grown trees begin above the camera of a rider.
constexpr ConiferKind kSpruce{15, .31f, 2.7f, .28f, 8, Hex(0x35654a), kBark};
constexpr ConiferKind kBlueFir{12, .37f, 2.1f, .22f, 7, Hex(0x4a7a6c), kBark};
constexpr ConiferKind kRedPine{19, .52f, 3, .4f, 6, Hex(0x52803c), kRedBark};
constexpr ConiferKind kSapling{2.6f, .1f, .95f, .05f, 4, Hex(0x5a8c48), kBark};
constexpr ConiferKind kGiantPine{32, .38f, 6, 1.5f, 11, Hex(0x447440), kRedBark};

Piece Conifer(const ConiferKind& kind, int seed);
// A few cones, for where nobody can walk.
Piece DistantConifer(int seed, int tiers);
Piece Aspen(int seed);
Piece Bush(int seed);
Piece Fern(int seed);
Piece Flowers(int seed, Rgb petal);
Piece Reeds(int seed);
Piece Toadstools(int seed);

// With pale sawn ends.
Shape Log(Vec3 from, Vec3 to, float radius, Rgb bark = kBark);
// Its top is kStumpHeight up.
constexpr float kStumpHeight = .7f;
Piece Stump(int seed);
// Lies along X with its roots in the air: cover for a crouching gunman.
Piece FallenTrunk(int seed);
Piece MossyBoulder(float size, int seed);
// A pillar of granite. Cliffs are rows of them.
Piece Crag(float radius, float height, int seed);
Piece SnowyPeak(float radius, float height, int seed);

}  // namespace dw::baker::forest
