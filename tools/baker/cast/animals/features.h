// The small parts of an animal. Those that come in pairs are made for the right side.
#pragma once

#include "baker/cast/animals/hide.h"
#include "baker/rig/bundles.h"

namespace dw::baker::animals {

constexpr Rgb kNoseBlack = Hex(0x1b1616), kIvory = Hex(0xf4ecd6);

// A horn, claw or tooth that tapers to a point at the end of its path.
Shape Spike(const std::vector<Vec3>& path, float radius, int sides, Rgb root, Rgb tip);

struct EyeStyle {
  Vec2 size;  // half its length and height
  Rgb iris;
  float slant = 15;      // degrees that the outer corner is raised
  float forward = .35f;  // 0 looks straight out of the hide; a hunter's looks ahead
  float frown = 1;       // how far the brow comes down over it
};
Shape Eye(const Vertex& socket, const EyeStyle& style, Detail detail);

struct EarStyle {
  Vec3 root, tip, facing;
  float width;
  float roundness;  // 0 is a triangle, 1 a half disc
  float waist = 1;  // its width at the root, as a fraction
  Vec3 tones;       // of its back, rim and tip
  Rgb lining;
};
Shape EarShape(const EarStyle& style, Detail detail);

Shape Nose(Vec3 centre, Vec3 radius, Rgb colour, Detail detail);
// A skull and lower jaw, with a tongue, dark lips and, if `fang` has a length, teeth. The lips
// start at section `corner` of the skull.
Shape Jaws(const Hide& skull, const Hide& jaw, float corner, float fang, Detail detail);

struct PawStyle {
  int toes = 4;
  float radius;  // of a toe
  float claw;    // its length
  Rgb clawColour = Hex(0x2b2422);
};
// A leg, paler on its inner side by so many tones, with toes round the front of its lowest cut.
Shape LegShape(const Hide& leg, float innerPaleness, const PawStyle& paw, Detail detail);

}  // namespace dw::baker::animals
