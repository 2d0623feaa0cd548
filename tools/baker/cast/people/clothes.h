// What is worn over shirt and trousers. All of it is laid on a Figure, so it fits any build.
#pragma once

#include "baker/cast/people/figure.h"

namespace dw::baker::people {

// How far off the trunk each layer lies.
constexpr float kOnShirt = .006f, kWaistcoatLayer = .012f, kCoatLayer = .024f, kOnCoat = .034f;

// A waistcoat, a jacket or the top of a coat: a shell that opens in a V.
struct Shell {
  Rgb cloth;
  float lift = kWaistcoatLayer;
  float hem = 1.04f;
  float gap = 2;          // half the opening at the belly, in degrees
  float opensAt = 1.22f;  // the height at which the V begins
  std::optional<Rgb> lapels, edging, buttons, yoke;
  Weave weave;
};
Shape Garment(const Figure& figure, const Shell& shell);

// A coat's skirts, down to `hem`. They are slit at the sides, for the holsters, and behind; a
// tailcoat has no front panels.
Shape CoatSkirts(const Figure& figure, Rgb cloth, float hem, bool frontPanels = true);
Shape Collar(const Figure& figure, Rgb cloth, float height, float gap = 30);
Shape FurCollar(const Figure& figure, Rgb fur);
// Cloth over the shoulders, which hangs to `front` before and behind. Its rows take `bands` from
// the hem upward. With a `gap` it is open in front.
Shape Cape(const Figure& figure, const std::vector<Rgb>& bands, float front, float gap = 0);

Shape Neckerchief(const Figure& figure, Rgb cloth);
Shape Scarf(const Figure& figure, Rgb cloth);
Shape StringTie(const Figure& figure, Rgb ribbon);
Shape Cravat(const Figure& figure, Rgb silk);

Shape Braces(const Figure& figure, Rgb strap, float from = kWaistline);
// Over the shoulder of `side` and down to the other hip; with cartridges if `rounds` is given.
Shape ShoulderBelt(const Figure& figure, int side, Rgb leather, float lift,
                   std::optional<Rgb> rounds = {});
Shape Waistband(const Figure& figure, Rgb cloth, float bottom, float top, float lift);
// Its bib reaches up to `top` and its skirt down to `hem`; either is left out if that is the waist.
Shape Apron(const Figure& figure, Rgb cloth, float top, float hem);
Shape SleeveGarters(const Figure& figure, Rgb ribbon);
Shape WatchChain(const Figure& figure, float lift);
// Tassels that hang from a line, trailing toward `drop`.
Shape Fringe(int count, Vec3 drop, const std::function<Vertex(float along)>& line);
// Faces +Z.
Shape Star(float radius, Rgb metal);

struct GunRig {
  Rgb leather, metal;
  int holsters = 2;
  bool cartridges = true;
};
Shape GunBelt(const Figure& figure, const GunRig& rig);
// Leather over the front and outside of each leg, with a flap `wing` wide down the seam.
Shape Chaps(const Figure& figure, Rgb leather, float wing, std::optional<Rgb> conchos = {});
// These are for the right leg.
Shape LegPatch(const Figure& figure, Vec2 heights, Vec2 bearings, Rgb cloth);
Shape LegStrap(const Figure& figure, float y, float slant, Rgb leather, float lift = .007f);

// One tier of a skirt, from the waist.
struct Skirt {
  Rgb cloth, hemColour;
  float front, back;         // the hem's heights
  float radius;              // at the hem
  float bustle = 0;          // metres
  float from = 0, to = 360;  // bearings
};
Shape Skirts(const Figure& figure, const Skirt& skirt);

}  // namespace dw::baker::people
