/*
 * Builds the meshes for markers.cpp from constants and the colours passed in, so the same code
 * bakes the same models. Veils are made of Veil's vertices, flat or turned about y by TurnedVeil,
 * and Translucent in markers.cpp later copies their uv.x into the alpha of the mesh's colours.
 * Solid things are stacked out of simple pieces that overlap a little rather than being cut to
 * fit. Glowing sets light.w on the solids it is given, whereas the hoard and the chest's metal set
 * it here. The chest's three builders share one set of measures.
 */
#include "baker/markers/models.h"

#include "baker/kit/palette.h"
#include "baker/kit/solids.h"

namespace dw::baker::marker_models {
namespace {

using namespace palette;

constexpr Rgb kGold = Hex(0xffc63a);
constexpr float kOffGround = .05f;

// Translucent reads the opacity back from uv.x after welding, so an edit that touches uv.x changes
// how clear the veil is.
Vertex Veil(Vec3 position, float opacity) {
  return {.position = position, .colour = Rgb(1), .uv = {opacity, 0}};
}

Vec3 Around(float turn, float radius, float height) {
  return {sin(turn * kTau) * radius, height, cos(turn * kTau) * radius};
}

struct Band {
  float radius, height, opacity;
};

// Joins each ring to the next with one quad per side. Column's 4 bands and 10 sides give 3 * 10 =
// 30 quads; a profile of fewer than two bands gives none.
Shape TurnedVeil(const std::vector<Band>& profile, int sides) {
  Shape veil;
  for (int side = 0; side < sides; ++side) {
    const auto at = [&](size_t band, int step) {
      const auto [radius, height, opacity] = profile[band];
      return Veil(Around(static_cast<float>(side + step) / sides, radius, height), opacity);
    };
    for (size_t i = 0; i + 1 < profile.size(); ++i) {
      veil.Quad(at(i, 0), at(i, 1), at(i + 1, 1), at(i + 1, 0));
    }
  }
  return veil;
}

// A lawman's star, raised to a point in the middle of either face, with a ball on each tip.
Shape Star(float radius, Rgb colour) {
  constexpr int kTips = 5;
  // Even corners are tips at the full radius, odd ones notches at .48 of it. Index 10 comes round
  // to index 0 and closes the outline.
  const auto corner = [&](int index) {
    const float angle = index * kPi / kTips;
    return Vec3(sin(angle), cos(angle), 0) * radius * (index % 2 ? .48f : 1);
  };
  Shape face, tips;
  for (int i = 0; i < 2 * kTips; ++i) {
    const Rgb facet = colour * (i % 2 ? 1 : .82f);
    face.Triangle({-kZ * radius * .28f, facet}, {corner(i), facet}, {corner(i + 1), facet});
    if (i % 2 == 0) tips += Ellipsoid(Vec3(radius * .11f), 6, colour).Smoothed().At(corner(i));
  }
  tips += face;
  // The outline lies in z = 0 and is the same left and right, so the half turn about y makes a
  // back that meets the front edge to edge.
  return tips += face.Turned({0, 180, 0});
}

Shape Coin() { return Lathe({{0, 0}, {.06f, 0}, {.06f, .018f}, {0, .018f}}, 8, kGold); }

Shape Drum(float radius, float bottom, float top, Rgb colour) {
  return Lathe({{0, bottom}, {radius, bottom}, {radius, top}, {0, top}}, 8, colour);
}

}  // namespace

Shape Halo() {
  constexpr int kSides = 24, kTeeth = 12;
  // The fourth and fifth rings share a place but not an opacity, so the light drops from 1 on the
  // ground to .55 at the foot of the wall without a gradient; the quads between them have no area.
  Shape halo = TurnedVeil({{.45f, kOffGround, 0},
                           {.86f, kOffGround, .35f},
                           {.87f, kOffGround, 1},
                           {1, kOffGround, 1},
                           {1, kOffGround, .55f},
                           {1, .35f, .2f},
                           {1, 1, 0}},
                          kSides);
  for (int tooth = 0; tooth < kTeeth; ++tooth) {
    const auto at = [&](float along, float radius) {
      return Veil(Around((tooth + along) / kTeeth, radius, kOffGround), 1);
    };
    halo.Triangle(at(-.2f, 1.07f), at(0, 1.3f), at(.2f, 1.07f));
  }
  // A dark rim, or a warm ring would be lost on sunlit sand.
  Shape rimmed =
      TurnedVeil({{1, kOffGround, .8f}, {1.08f, kOffGround, .7f}, {1.4f, kOffGround, 0}}, kSides)
          .Edited([](Vertex& vertex) { vertex.colour = Rgb(.2f); });
  return rimmed += halo;
}

Shape Column() { return TurnedVeil({{1, 0, .1f}, {1, .12f, .42f}, {1, .5f, .25f}, {1, 1, 0}}, 10); }

Shape Curtain() {
  constexpr int kColumns = 16, kRows = 4;
  const auto at = [](float column, float row) {
    const float across = column / kColumns, up = row / kRows;
    const float ray = static_cast<int>(column) % 2 ? 1 : .6f;
    // The edges are given high to low, so this is 1 within .3 of the middle and 0 at the ends.
    // Column 2 lies .375 from the middle and gets about .68.
    const float sides = smoothstep(.5f, .3f, abs(across - .5f));
    // Rays are absent at the foot and in full by half height: there, in the middle of the curtain,
    // an odd column has .25 and an even one .25 * .6 = .15.
    return Veil({across - .5f, up, 0}, sides * (1 - up) * (1 - up) * mix(1.f, ray, up * 2));
  };
  Shape curtain;
  for (int x = 0; x < kColumns; ++x) {
    for (int y = 0; y < kRows; ++y) {
      curtain.Quad(at(x, y), at(x, y + 1), at(x + 1, y + 1), at(x + 1, y));
    }
  }
  return curtain;
}

Shape Chevron() {
  Shape half;
  half.Quad(Veil({0, kOffGround, -.25f}, 1), Veil({0, kOffGround, .02f}, .6f),
            Veil({.5f, kOffGround, .37f}, .6f), Veil({.5f, kOffGround, .1f}, 1));
  return half.Mirrored();
}

Shape Rays() {
  // Has to stay even, or two rays of the same breadth would stand side by side where the circle
  // closes.
  constexpr int kRays = 12;
  Shape rays;
  for (int ray = 0; ray < kRays; ++ray) {
    const auto at = [&](float along, float radius, float opacity) {
      const float angle = (ray + along) * kTau / kRays;
      return Veil({sin(angle) * radius, cos(angle) * radius, 0}, opacity);
    };
    // Broad and narrow by turns.
    const float half = ray % 2 ? .12f : .22f;
    rays.Triangle(at(0, .05f, .9f), at(-half, 1, 0), at(half, 1, 0));
  }
  return rays.TwoSided();
}

Shape Glow() {
  constexpr int kSides = 16;
  constexpr std::array<std::pair<float, float>, 4> kBands{
      {{0, 1}, {.25f, .8f}, {.6f, .3f}, {1, 0}}};
  Shape glow;
  for (int side = 0; side < kSides; ++side) {
    for (size_t band = 0; band + 1 < kBands.size(); ++band) {
      const auto at = [&](size_t b, int step) {
        const float angle = (side + step) * kTau / kSides;
        const auto [radius, opacity] = kBands[b];
        return Veil({sin(angle) * radius, cos(angle) * radius, 0}, opacity);
      };
      glow.Quad(at(band, 0), at(band + 1, 0), at(band + 1, 1), at(band, 1));
    }
  }
  return glow.TwoSided();
}

Shape Pointer(Rgb colour) {
  Shape shape = Lathe({{0, 0}, {.2f, .26f}, {.08f, .24f}, {0, .24f}}, 4, colour);
  return shape += Star(.3f, colour).At({0, .6f, 0});
}

Shape DownArrow(Rgb colour) {
  Shape arrow = Lathe({{0, 0}, {.5f, .6f}, {0, .55f}}, 4, colour);
  return arrow += Lathe({{.17f, .55f}, {.22f, 1.1f}, {0, 1.1f}}, 4, colour * .85f);
}

Shape LootSack() {
  constexpr Rgb kBurlap = Hex(0xd9bc88);
  Shape sack = Lathe({{0, 0},
                      {.17f, .01f},
                      {.25f, .11f},
                      {.24f, .24f},
                      {.15f, .36f},
                      {.06f, .43f},
                      {.09f, .48f},
                      {.15f, .56f},
                      {0, .5f}},
                     9, kBurlap)
                   .Displaced(.018f, 9)
                   .Smoothed(.4f)
                   .Mottled(.06f);
  sack += Drum(.082f, .405f, .45f, kScarlet);
  for (const float side : {-1.f, 1.f}) sack += Star(.12f, kScarlet).At({0, .19f, side * .245f});
  for (int i = 0; i < 5; ++i) {
    // Hash depends on the index alone, which gives each coin its own tilt and each bake the same
    // one.
    sack += Coin().Turned({Hash(i) * 14, 0, 0}).At(Around(.12f + i * .17f, .3f, .02f));
  }
  return sack;
}

Shape WhiskyBottle() {
  constexpr Rgb kAmber = Hex(0xd9781c);
  Shape bottle = Lathe({{0, -.2f},
                        {.075f, -.2f},
                        {.082f, -.18f},
                        {.082f, .03f},
                        {.06f, .075f},
                        {.03f, .105f},
                        {.026f, .19f}},
                       8, kAmber)
                     .Smoothed(.5f);
  // Label and stripe are thin drums that stand .003 and .005 out from the glass. All have 8 sides,
  // so their flats run parallel; with different counts the glass's corners would poke through.
  bottle += Drum(.085f, -.14f, -.01f, Hex(0xfff3d6));
  bottle += Drum(.087f, -.095f, -.055f, kInk);
  return bottle += Drum(.032f, .17f, .225f, kScarlet);
}

Shape Cup() {
  constexpr Rgb kEnamel = Hex(0xe9e2cf), kCoffee = Hex(0x3b2416);
  Shape cup = Lathe({{0, 0}, {.03f, 0}, {.04f, .03f}, {.042f, .08f}, {.036f, .08f}, {.036f, .066f}},
                    8, kEnamel)
                  .Smoothed(.4f);
  // A radius of .037 against the inner wall's .036 closes the cup at the coffee's surface, so
  // nothing below it needs a shape.
  cup += Drum(.037f, .06f, .068f, kCoffee);
  cup += Tube({{.04f, .065f, 0}, {.066f, .05f, 0}, {.04f, .02f, 0}}, .008f, 3, kEnamel);
  return cup.Turned({90, 0, 0});
}

Shape PistolShell() {
  Shape shell = Drum(.016f, -.036f, .036f, Hex(0xb07414));
  return shell += Drum(.02f, -.042f, -.03f, kDarkWood);
}

namespace {

// A brass case with its rim and, seated in its mouth, a bullet with a rounded nose. The case's
// profile runs from the head up to the mouth; the bullet's from its heel, hidden in the case, to
// the tip. Both stand upright about the origin.
Shape Cartridge(const std::vector<Vec2>& caseProfile, const std::vector<Vec2>& bulletProfile,
                Rgb bullet) {
  constexpr Rgb kCaseBrass = Hex(0xc9922e);
  constexpr int kSides = 14;
  Shape round = Lathe(caseProfile, kSides, kCaseBrass).Smoothed(.6f);
  return round += Lathe(bulletProfile, kSides, bullet).Smoothed();
}

}  // namespace

// The bullet's heel lies at .01, below the mouth at .014, and its radius of .0152 fits inside the
// case's .016; a wider one would break through the brass.
Shape PistolRound() {
  constexpr Rgb kLead = Hex(0x8e9099);
  return Cartridge(
      {{0, -.036f}, {.0195f, -.036f}, {.0195f, -.031f}, {.016f, -.03f}, {.016f, .014f}, {0, .014f}},
      {{0, .01f},
       {.0152f, .01f},
       {.0152f, .022f},
       {.0138f, .032f},
       {.0105f, .041f},
       {.0055f, .047f},
       {0, .049f}},
      kLead);
}

Shape RifleRound() {
  constexpr Rgb kCopper = Hex(0xc46a3c);
  return Cartridge({{0, -.052f},
                    {.0185f, -.052f},
                    {.0185f, -.047f},
                    {.0145f, -.046f},
                    {.016f, -.042f},
                    {.0152f, .016f},
                    {.0105f, .026f},
                    {.0105f, .04f},
                    {0, .04f}},
                   {{0, .034f},
                    {.0098f, .034f},
                    {.0098f, .048f},
                    {.0085f, .06f},
                    {.0052f, .072f},
                    {.002f, .079f},
                    {0, .08f}},
                   kCopper);
}

Shape ShotgunShell() {
  Shape shell = Drum(.018f, -.025f, .045f, kScarlet);
  return shell += Drum(.02f, -.045f, -.02f, kGold);
}

namespace {

// ChestModel's hinge repeats these as numbers: .618 is the height and -.476 is minus half the
// depth. Change them together, or the lid comes off the body's back edge.
constexpr float kChestWidth = 1.2f, kChestDepth = .952f, kChestHeight = .618f;
constexpr float kLidRise = .3f;
constexpr Rgb kChestWood = Hex(0xc9a57c), kChestSeam = Hex(0x6e5038), kChestMetal = Hex(0x8f8a84);
// Set here because ChestModel does not pass its shapes through Glowing.
constexpr float kMetalGlow = .18f;
constexpr float kBandsAt = .41f;  // x of the two straps

Shape Metal(Shape shape) {
  return shape.Edited([](Vertex& vertex) { vertex.light.w = kMetalGlow; });
}

// The lid's cross-section, across z and up y, from the hinge round to the front.
std::vector<Vec2> LidArch(float grow) {
  constexpr int kSteps = 10;
  std::vector<Vec2> arch;
  for (int i = 0; i <= kSteps; ++i) {
    // Angle 0 is the hinge edge and pi the front, as LidSlice's quarter turn takes +x to -z.
    const float angle = kPi * i / kSteps;
    arch.push_back({cos(angle) * kChestDepth / 2 * grow, sin(angle) * kLidRise * grow});
  }
  return arch;
}

// Extruded along x, its hinge edge on the origin.
Shape LidSlice(float grow, float width, Rgb colour) {
  // Growth is about the middle of the arch's base, not about the hinge: at 1.04 the slice runs
  // from z = -.019 to .971 instead of 0 to .952.
  return Extrude(LidArch(grow), width, colour).Turned({0, 90, 0}).At({0, 0, kChestDepth / 2});
}

}  // namespace

Shape ChestBody() {
  // Open-topped, so that the lid shows a dark hold when it flies back.
  constexpr float kWall = .06f;
  Shape body = Box({kChestWidth, kWall, kChestDepth}, kChestWood, .01f).At({0, kWall / 2, 0});
  for (const float end : {-1.f, 1.f}) {
    body += Box({kChestWidth, kChestHeight, kWall}, kChestWood, .01f)
                .At({0, kChestHeight / 2, end * (kChestDepth - kWall) / 2});
    body += Box({kWall, kChestHeight, kChestDepth - 2 * kWall}, kChestWood, .01f)
                .At({end * (kChestWidth - kWall) / 2, kChestHeight / 2, 0});
  }
  body = body.Mottled(.05f);
  constexpr Rgb kHold = Hex(0x3a2619);
  for (const float end : {-1.f, 1.f}) {
    body += Box({kChestWidth - 2 * kWall, kChestHeight - .02f, .004f}, kHold)
                .At({0, kChestHeight / 2, end * (kChestDepth / 2 - kWall - .002f)});
    body += Box({.004f, kChestHeight - .02f, kChestDepth - 2 * kWall}, kHold)
                .At({end * (kChestWidth / 2 - kWall - .002f), kChestHeight / 2, 0});
  }
  for (const float seam : {.2f, .4f}) {
    body += Box({kChestWidth + .01f, .014f, kChestDepth + .01f}, kChestSeam).At({0, seam, 0});
  }
  // Gathered apart so that Metal's glow reaches the metal only and the wood keeps its own light.
  Shape metal;
  for (const float side : {-1.f, 1.f}) {
    metal += Box({.09f, kChestHeight + .01f, kChestDepth + .03f}, kChestMetal, .01f)
                 .At({side * kBandsAt, kChestHeight / 2, 0});
    // Corner caps and a handle at each end.
    for (const float end : {-1.f, 1.f}) {
      metal += Box({.07f, kChestHeight + .02f, .07f}, kChestMetal)
                   .At({side * (kChestWidth / 2 - .02f), kChestHeight / 2,
                        end * (kChestDepth / 2 - .02f)});
    }
    metal += Tube({{side * .62f, .44f, -.14f}, {side * .66f, .38f, 0}, {side * .62f, .44f, .14f}},
                  .018f, 4, kChestMetal);
  }
  metal += Box({kChestWidth + .03f, .07f, kChestDepth + .03f}, kChestMetal).At({0, .035f, 0});
  // The rim: four strips, leaving the hold open.
  for (const float end : {-1.f, 1.f}) {
    metal += Box({kChestWidth + .03f, .05f, kWall + .03f}, kChestMetal)
                 .At({0, kChestHeight - .025f, end * (kChestDepth - kWall) / 2});
    metal += Box({kWall + .03f, .05f, kChestDepth + .03f}, kChestMetal)
                 .At({end * (kChestWidth - kWall) / 2, kChestHeight - .025f, 0});
  }
  // The lock, on the front.
  metal += Box({.2f, .22f, .04f}, kChestMetal, .01f)
               .At({0, kChestHeight - .14f, kChestDepth / 2 + .02f});
  body += Metal(metal);
  return body +=
         Box({.035f, .07f, .02f}, kInk).At({0, kChestHeight - .15f, kChestDepth / 2 + .045f});
}

Shape ChestHoard() {
  constexpr Rgb kCoin = Hex(0xffd24a), kHeap = Hex(0xe8a82a);
  constexpr float kTop = kChestHeight - .03f;  // under the closed lid's rim
  Shape hoard = Ellipsoid({kChestWidth / 2 - .08f, .14f, kChestDepth / 2 - .08f}, 14, kHeap)
                    .At({0, kTop - .14f, 0});
  // The fixed seed makes each bake alike. The draws follow one another, so one more or one fewer
  // changes all that come after it.
  Dice dice{5};
  for (int i = 0; i < 26; ++i) {
    const float x = dice(-.42f, .42f), z = dice(-.3f, .3f);
    // What is left of the heap's height at this spot, as a square: at x = .26 and z = .2 it is
    // about 1 - .25 - .25 = .5, so the coin lies .14 * .707 = .099 above the heap's middle.
    const float inward = 1 - x * x / (.52f * .52f) - z * z / (.4f * .4f);
    // The far corners of the range fall outside the ellipse: x = .42 and z = .3 give about -.21,
    // whose root would be no number, hence the clamp.
    const float y = kTop - .14f + .14f * std::sqrt(std::max(0.f, inward));
    hoard += Lathe({{.065f, 0}, {.065f, .014f}}, 10, kCoin * dice(.9f, 1.1f))
                 .Turned({dice(-30, 30), dice(0, 360), dice(-30, 30)})
                 .At({x, y, z});
  }
  const Rgb gems[] = {kScarlet, Hex(0x3fa9f5), Hex(0x42c46a)};
  for (int i = 0; i < 4; ++i) {
    hoard +=
        Ellipsoid(Vec3(.05f), 4, gems[i % 3]).At({dice(-.35f, .35f), kTop + .01f, dice(-.2f, .2f)});
  }
  return hoard.Edited([](Vertex& vertex) { vertex.light.w = .55f; });
}

Shape ChestLid() {
  Shape lid = LidSlice(1, kChestWidth, kChestWood).Mottled(.05f);
  Shape metal;
  for (const float side : {-1.f, 1.f}) {
    // Slices grown past 1 stand out from the wood, by .012 at the crown for the straps; without
    // that the two surfaces would coincide.
    metal += LidSlice(1.04f, .09f, kChestMetal).At({side * kBandsAt, 0, 0});
    metal += LidSlice(1.03f, .06f, kChestMetal).At({side * (kChestWidth / 2 - .03f), 0, 0});
  }
  // Measured from the hinge, so the front is at the whole depth here and not at half of it as in
  // ChestBody.
  metal += Box({kChestWidth + .03f, .05f, .05f}, kChestMetal).At({0, .02f, kChestDepth});
  // The hasp that drops over the lock.
  metal += Box({.12f, .14f, .03f}, kChestMetal, .01f).At({0, -.02f, kChestDepth + .02f});
  lid += Metal(metal);
  return lid.Smoothed(.3f);
}

}  // namespace dw::baker::marker_models
