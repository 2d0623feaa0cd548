/*
 * Models the saloon's furniture, drinks and wall decorations from turned profiles, boxes, beams,
 * tubes and curved sheets. Shapes are geometry alone, while pieces can also hold glow, lamps,
 * lettering and the volumes that block the way. Small builders feed larger ones: the oil lamp goes
 * into the table, piano, chandelier and sconce, and the drinks onto the table and piano. Several
 * symmetrical things are built as their +x half and mirrored, with the parts on the centre line
 * added afterwards. Builders that take a seed repeat the same rolls for the same seed, so an
 * inserted roll changes those that follow it.
 */
#include "baker/places/bar/furniture.h"

#include "baker/places/bar/site.h"
#include "baker/places/indoors/glow.h"
#include "baker/scenery/lettering.h"
#include "baker/scenery/props.h"

namespace dw::baker::bar {
namespace {

using namespace palette;

constexpr Rgb kLampGlass = Hex(0xffe2a0), kGlass = Hex(0xb9c8c4);

// The font and the lit chimney of an oil lamp, 0.3 m tall.
Piece OilLamp(float halo) {
  // Only the halo is included, with no entry in lamps. The pieces that use it add their own, which
  // lets one lamp entry serve the chandelier's six flames or the piano's two.
  Piece lamp{.solid = Lathe({{.03f, 0}, {.07f, .05f}, {.03f, .1f}}, 5, kBrass),
             .glow = glow::Halo(halo, glow::kLamplight * .75f).At(kY * .18f)};
  lamp.solid +=
      Glowing(Lathe({{.03f, .1f}, {.07f, .17f}, {.035f, .25f}, {.03f, .31f}}, 6, kLampGlass));
  return lamp;
}

Shape Keyboard() {
  constexpr int kKeys = 35;
  constexpr float kKey = .04f;
  Shape keys = Box({kKeys * kKey, .03f, .17f}, kIvory);
  for (int i = 0; i + 1 < kKeys; ++i) {
    // No black key follows the third and seventh white keys of an octave. The others sit on the
    // joint after key i: for i = 0 that is (1 - 17.5) * .04 = -.66, one key in from the left end
    // at -.7.
    if (i % 7 == 2 || i % 7 == 6) continue;
    keys += Box({.022f, .02f, .1f}, kInk).At({(i + 1 - kKeys / 2.f) * kKey, .022f, .03f});
  }
  return keys;
}

}  // namespace

Shape Bottle(int seed) {
  constexpr Rgb kColours[] = {Hex(0xc9771e), Hex(0x3f7d3c), Hex(0x8a3a18),
                              Hex(0xd9b25a), Hex(0x7a1f2a), Hex(0x6f9fa8)};
  Dice dice{seed};
  // The upper bound stays below 6, so the cast yields an index from 0 to 5 and cannot run past the
  // six colours.
  const Rgb glass = kColours[int(dice(0, 5.99f))];
  const float r = dice(.04f, .056f), shoulder = dice(.16f, .24f);
  // The rings must rise. The lowest shoulder, .16, still puts the third ring at .11, above the one
  // at .05 that seven bottles in ten colour as a label. Total height is shoulder + .13, from .29
  // to .37.
  const Rings rings = {{{}, Vec2(r), glass},
                       {kY * .05f, Vec2(r), dice(0, 1) < .7f ? kIvory * .9f : glass},
                       {kY * (shoulder - .05f), Vec2(r), glass},
                       {kY * shoulder, Vec2(r), glass},
                       {kY * (shoulder + .05f), Vec2(.016f), glass * .8f},
                       {kY * (shoulder + .13f), Vec2(.015f), kOak}};
  return Glowing(Loft(rings, 5, kY).Smoothed(.6f), .2f);
}

Shape Tumbler() { return Glowing(Lathe({{.028f, 0}, {.038f, .085f}}, 5, kGlass), .15f); }

Shape BeerMug() {
  Shape mug = Glowing(Lathe({{.052f, 0}, {.048f, .13f}}, 6, Hex(0xd9932a)), .2f);
  mug += Lathe({{.05f, .13f}, {.056f, .15f}, {.03f, .17f}}, 6, kIvory);
  return mug += Tube({{.05f, .11f, 0}, {.095f, .075f, 0}, {.05f, .03f, 0}}, .01f, 3, kGlass);
}

Shape Spittoon() {
  Shape pot = Lathe({{.09f, 0}, {.16f, .09f}, {.08f, .2f}, {.15f, .27f}}, 8, kBrass).Smoothed(.7f);
  // A dark disc just above the rim, narrower than it, reads as the hollow of the pot.
  return pot += Lathe({{.09f, .27f}, {.09f, .274f}}, 8, kInk);
}

Piece Chair() {
  constexpr float kSeat = .44f;
  const Rgb wood = kOak * .8f;
  Shape half = Beam({.2f, 0, .2f}, {.16f, kSeat, .15f}, .04f, wood);
  half += Tube({{.2f, 0, -.24f}, {.18f, kSeat, -.19f}, {.21f, .92f, -.28f}}, .027f, 4, wood);
  half += Beam({.06f, kSeat, -.2f}, {.07f, .88f, -.28f}, .024f, wood);
  half += Beam({.185f, .18f, .18f}, {.19f, .18f, -.22f}, .022f, wood);
  Piece chair{.solid = half.Mirrored(), .barrier = Column(.16f, 1)};
  // The seat and the top rail cross the centre line, so they join after the mirroring; in the half
  // they would be doubled.
  chair.solid += Lathe({{.23f, kSeat - .04f}, {.26f, kSeat}}, 8, kOak);
  chair.solid +=
      Extrude({{-.25f, 0}, {.25f, 0}, {.24f, .09f}, {0, .13f}, {-.24f, .09f}}, .035f, kOak)
          .At({0, .84f, -.28f});
  return chair;
}

Piece Stool() {
  Piece stool{.solid = Lathe({{.19f, .68f}, {.21f, .73f}, {.15f, .77f}}, 8, kVelvet * .8f),
              .barrier = Column(.12f, 1)};
  Shape leg = Beam({.17f, 0, .17f}, {.1f, .7f, .1f}, .04f, kWalnut);
  // The foot rail spans one side, and four quarter turns close it into a square. Its ends must lie
  // on the legs: at y = .26 a leg has leaned in from .17 to .144.
  leg += Beam({.145f, .26f, .145f}, {-.145f, .26f, .145f}, .025f, kBrass);
  for (int i = 0; i < 4; ++i) stool.solid += leg.Turned({0, i * 90, 0});
  return stool;
}

Piece Table(int seed) {
  constexpr float kRadius = .66f;
  Dice dice{seed};
  Piece table{.solid = Lathe({{.1f, .14f}, {.06f, .3f}, {.11f, .5f}, {.06f, .72f}}, 6, kWalnut),
              .barrier = Column(kRadius, 1),
              .lamps = {{kY * 1.25f, 3.2f, .5f}}};
  table.solid +=
      Tessellated(Lathe({{kRadius - .04f, .71f}, {kRadius, .75f}, {kRadius - .01f, kTableHeight}},
                        14, kMahogany * 1.2f),
                  .7f);
  table.solid += Lathe({{.24f, kTableHeight}, {.24f, kTableHeight + .004f}}, 10, kCream * .9f);
  for (int i = 0; i < 4; ++i) {
    table.solid += Beam({0, .22f, 0}, {0, .02f, .42f}, .07f, kWalnut).Turned({0, i * 90, 0});
    // The first place always gets the bottle and takes no roll for the choice; the other three
    // toss between mug and tumbler.
    const Shape drink = i == 0 ? Bottle(seed) : dice(0, 1) < .5f ? BeerMug() : Tumbler();
    // Turning by 90 degrees a place plus at most 60 keeps neighbouring drinks at least 30 degrees
    // apart round the lamp.
    table.solid += drink.At({0, kTableHeight, dice(.3f, .5f)}).Turned({0, i * 90 + dice(0, 60), 0});
  }
  return table += OilLamp(.4f).At(kY * kTableHeight);
}

Piece Piano() {
  const Rgb wood = kMahogany * .85f;
  Shape half = Box({.08f, .2f, .36f}, wood, .02f).At({.76f, .78f, -.36f});
  half += Lathe({{.05f, 0}, {.03f, .2f}, {.06f, .5f}, {.04f, .68f}}, 6, wood).At({.74f, 0, -.46f});
  half += Frame({.34f, .34f}, .025f, kGilt).At({.52f, 1.1f, -.2f});
  half += Box({.04f, .02f, .12f}, kBrass).At({.08f, .05f, -.25f});
  // The block reaches from z = -.54, the front edge of the key bed, to .26 behind the case. The
  // stool at z = -.95 stays outside it.
  Piece piano{.solid = half.Mirrored(), .collision = Block({1.6f, 1.4f, .8f}).At(kZ * -.14f)};
  piano.solid += Tessellated(Block({1.6f, 1.38f, .4f}, wood), .9f);
  piano.solid += Box({1.7f, .05f, .5f}, wood * 1.2f, .015f).At(kY * 1.4f);
  piano.solid += Box({1.5f, .08f, .36f}, wood).At({0, .7f, -.36f});
  // Added whole after the mirroring, because the pattern of black keys is not symmetrical. Its
  // width of 1.4 fits between the cheeks, whose inner faces are at x = .72 on either side.
  piano.solid += Keyboard().At({0, .755f, -.44f});
  for (const float side : {-1, 1}) {
    piano.solid +=
        Panel({.22f, .3f}, kIvory, kIvory).Turned({14, side * 8, 0}).At({side * .115f, 1, -.27f});
    piano += OilLamp(.45f).At({side * .62f, 1.42f, 0});
  }
  piano.solid += BeerMug().At({.2f, 1.42f, -.08f});
  piano.lamps.push_back({{0, 1.9f, -.7f}, 4, .7f});
  return piano += Stool().Scaled({1.1f, .68f, 1.1f}).At(kZ * -.95f);
}

Piece Stove(float pipeHeight) {
  const std::vector<Vec2> belly = {{.34f, 0},     {.22f, .2f},  {.4f, .5f},    {.4f, .72f},
                                   {.24f, 1.05f}, {.33f, 1.1f}, {.33f, 1.15f}, {.09f, 1.2f}};
  Piece stove{.solid = Lathe(belly, 8, kIron * .9f).Smoothed(.4f),
              .glow = glow::Halo(.6f, Hex(0xc04810)).At({0, .6f, -.42f}),
              .collision = Column(.42f, 1.2f),
              .lamps = {{{0, .6f, -.8f}, 3.5f, .7f}}};
  // pipeHeight is measured from the floor, not from the top of the stove, so it must exceed 1.2.
  stove.solid += Tessellated(Tube({kY * 1.2f, kY * pipeHeight}, .09f, 6, kIron * .8f), 1.5f);
  // Three glowing bars make the grate. With eight sides, the flats of the .4 belly lie .4 * cos
  // 22.5 = .37 from the axis, the depth at which the bars are set.
  for (int i = -1; i <= 1; ++i)
    stove.solid += Glowing(Box({.05f, .18f, .02f}, Hex(0xff8a30))).At({i * .08f, .61f, -.37f});
  return stove;
}

Piece HatStand() {
  Piece stand{.solid = Lathe({{.24f, 0}, {.04f, .1f}, {.03f, 1.9f}}, 6, kWalnut),
              .barrier = Column(.15f, 2)};
  const std::vector<Vec2> hat = {{.21f, 0}, {.2f, .015f}, {.1f, .02f}, {.085f, .14f}};
  for (int i = 0; i < 3; ++i) {
    Shape peg = Beam({0, 1.6f, 0}, {0, 1.78f, .2f}, .025f, kWalnut);
    // The first peg stays bare. A hat is joined to its peg before the turn, so that it swings
    // round with it.
    if (i > 0)
      peg += Lathe(hat, 8, i == 1 ? kCream : kLeather).Turned({60, 0, 0}).At({0, 1.72f, .15f});
    stand.solid += peg.Turned({0, i * 120, 0});
  }
  return stand;
}

Piece PottedPalm() {
  Piece palm{.solid = Lathe({{.17f, 0}, {.29f, .35f}, {.24f, .48f}, {.28f, .52f}}, 8, kTeal),
             .barrier = Column(.28f, 1)};
  for (int i = 0; i < 11; ++i) {
    // Three tiers of fronds: i % 3 = 0 stands tall and close (reach .45, rise 1.5), and 2 spreads
    // low and wide (.79 and .8).
    const float reach = .45f + .17f * (i % 3), rise = 1.5f - .35f * (i % 3);
    const Shape frond = Surface(2, 5, [&](float u, float v) {
      // The width is zero at the root and the tip and greatest at v = .71. The height peaks near v
      // = .75, beyond which the frond droops.
      const float across = (u - .5f) * .26f * sin(v * v * kPi);
      return Vertex{{across, .5f + rise * sin(v * 2.1f) - abs(across) * .5f, reach * v * v},
                    kCactus * (.9f + .2f * u + .1f * Hash(i))};
    });
    // Steps of the golden angle keep successive fronds from lining up above one another.
    palm.solid += frond.TwoSided().Turned({0, i * 137.5f, 0});
  }
  return palm;
}

Piece Sofa() {
  const Rgb cloth = kVelvet * .75f;
  Shape half = Box({.2f, .5f, .72f}, cloth, .07f).At({.95f, .42f, -.38f});
  // The cushion spans x = 0 to .86, so that it and its mirror image meet in the middle as two
  // seats.
  half += Box({.86f, .22f, .62f}, cloth * 1.15f, .06f).At({.43f, .35f, -.42f});
  half += Box({.88f, .62f, .18f}, cloth, .06f).At({.43f, .72f, -.12f});
  half += Block({.08f, .2f, .6f}, kWalnut).At({.92f, 0, -.38f});
  half += Tube({{0, 1.1f, -.08f}, {.5f, 1.04f, -.08f}, {.95f, .94f, -.08f}}, .045f, 4, kGilt * .8f);
  return {.solid = half.Mirrored(), .barrier = Block({2.1f, 1, .75f}).At(kZ * -.38f)};
}

Piece Rug(Vec2 size, Rgb field, Rgb border) {
  // The count is odd, so that there is a middle cell and both edges lie equally far from it: 3.8 m
  // gives 10 * 2 + 1 = 21 cells, with 10 on either side. An even count would leave the far edge
  // without its border.
  const IVec2 cells = IVec2(size / .36f) * 2 + 1;
  return {Surface(cells.y, cells.x, [&](float v, float u) {
    const IVec2 cell = Vec2(u, v) * Vec2(cells), fromMiddle = abs(cell - cells / 2);
    const IVec2 margin = cells / 2 - fromMiddle;
    const int edge = std::min(margin.x, margin.y);
    // Diamonds repeat every 12 cells along the middle line: y = 0 and y = 12 both give 0, and y =
    // 6 gives 6, halfway between two. Distance 4 draws the outline, and below 2 is the heart.
    const int diamond = abs((fromMiddle.y + 6) % 12 - 6) + fromMiddle.x;
    const Rgb pattern = diamond == 4 ? mix(field, kCream, .55f) : diamond < 2 ? border : field;
    const Rgb colour = edge == 0 ? border : edge == 1 ? mix(field, kGilt, .6f) : pattern;
    return Vertex{{(u - .5f) * size.x, .015f, (v - .5f) * size.y}, colour};
  })};
}

Piece Chandelier(float chain) {
  constexpr float kRadius = .85f;
  constexpr int kLamps = 6;
  Piece chandelier = props::Wheel(kRadius).Turned({0, 0, 90}).Tinted(kWalnut, .5f);
  // `chain` is measured from the wheel, not from the hub where the stays meet, so the visible
  // chain runs from .9 up to it.
  chandelier.solid += Tube({kY * .9f, kY * chain}, .02f, 3, kInk);
  for (int i = 0; i < kLamps; ++i) {
    Piece arm = OilLamp(.6f).Scaled(Vec3(1.15f)).At({0, .03f, kRadius - .04f});
    // Every second arm carries a stay, which makes three, 120 degrees apart, all meeting the chain
    // at y = .9.
    if (i % 2) arm.solid += Tube({kZ * (kRadius - .15f), kY * .9f}, .012f, 3, kInk);
    chandelier += arm.Turned({0, i * 360 / kLamps, 0});
  }
  chandelier.lamps.push_back({kY * -.45f, 9.5f, 1});
  return chandelier;
}

Piece ShadedLamp(float chain) {
  Piece lamp{.solid = Glowing(Lathe({{.36f, 0}, {.24f, .15f}, {.05f, .24f}}, 10, kBaize), .6f),
             .glow = glow::Halo(.6f, glow::kLamplight * .6f).At(kY * -.1f),
             .lamps = {{kY * -.3f, 4.5f, 1}}};
  lamp.solid += Glowing(Lathe({{.04f, -.12f}, {.1f, -.05f}, {.33f, -.005f}}, 10, kLampGlass));
  lamp.solid += Tube({kY * .24f, kY * chain}, .012f, 3, kBrass * .7f);
  return lamp;
}

Piece Sconce() {
  Piece sconce = OilLamp(.65f).Scaled(Vec3(1.15f)).At(kZ * -.24f);
  // The bracket ends at z = -.24, right under the foot of the lamp.
  sconce.solid += Tube({{0, -.1f, 0}, {0, -.16f, -.14f}, {0, 0, -.24f}}, .016f, 4, kBrass);
  sconce.solid += Box({.12f, .28f, .04f}, kBrass * .8f, .015f).At(kY * -.08f);
  sconce.lamps.push_back({{0, .2f, -.5f}, 3.8f, .8f});
  return sconce;
}

Shape Frame(Vec2 size, float width, Rgb colour) {
  Shape frame = Box({width, size.y, width * 1.2f}, colour).At(kX * size.x / 2.f).Mirrored();
  // The rails are longer by `width` to cover the corners, and a little deeper than the uprights,
  // so that their faces do not coincide there. The outer size is therefore size + width.
  for (const float side : {-.5f, .5f})
    frame += Box({size.x + width, width, width * 1.4f}, colour).At(kY * size.y * side);
  return frame;
}

// Buttes at sunset.
Piece Landscape(Vec2 size, int seed) {
  Dice dice{seed};
  // Painted in a unit square and stretched to `size` at the end. The layers step toward the
  // viewer: sky, sun, three buttes, then the ground at -.014.
  Shape canvas = Panel({1, 1}, Hex(0xf6c070), seed % 2 ? Hex(0x5a86b0) : Hex(0xb0586a));
  // Narrowed beforehand so that the final stretch leaves the sun round: at 2 by 1 its width is
  // halved and then doubled.
  canvas += Lathe({{.1f, 0}, {.1f, .002f}}, 14, Hex(0xffe9a8))
                .Turned({-90, 0, 0})
                .Scaled({size.y / size.x, 1, 1})
                .At({.15f, -.04f, 0});
  for (int i = 0; i < 3; ++i) {
    // The top is never below -.05, so it stays above the shoulders at -.14. The feet at -.3 are
    // hidden by the ground, whose upper edge is at -.28.
    const float x = (i - 1) * .3f + dice(-.04f, .04f), top = dice(-.05f, .25f), w = dice(.04f, .1f);
    const std::vector<Vec2> butte = {{x - .16f, -.3f}, {x + .16f, -.3f}, {x + w, -.14f},
                                     {x + w, top},     {x - w, top},     {x - w, -.14f}};
    canvas += Extrude(butte, .004f, kRock * dice(.7f, 1.1f)).At(kZ * (-.004f - i * .002f));
  }
  canvas += Panel({1, .22f}, kRut * .8f, kSand).At({0, -.39f, -.014f});
  Piece picture{Glowing(canvas.Scaled({size, 1}).At(kZ * -.025f), .1f)};
  picture.solid += Frame(size, .09f, kGilt * .9f);
  return picture;
}

Piece Longhorns() {
  Piece trophy = props::CattleSkull().Scaled(Vec3(1.7f)).Turned({-65, 0, 0}).At({0, 0, -.05f});
  trophy.solid +=
      Extrude({{0, -.7f}, {.4f, -.2f}, {.36f, .36f}, {-.36f, .36f}, {-.4f, -.2f}}, .08f, kWalnut);
  return trophy;
}

Piece WallClock() {
  Shape clock = Box({.46f, 1.1f, .2f}, kWalnut, .04f).At(kY * -.25f);
  // A disc that stands out from the wall plane by z. The ivory dial is .01 prouder than the gilt
  // one, which leaves a gilt ring .05 wide, and the hands lie just before it at -.135.
  const auto disc = [](float radius, float z, Rgb colour) {
    return Lathe({{radius, 0}, {radius, z}}, 12, colour).Turned({-90, 0, 0});
  };
  clock += disc(.3f, .12f, kGilt * .8f);
  clock += disc(.25f, .13f, kIvory);
  clock += disc(.07f, .12f, kBrass).At(kY * -.6f);
  clock += Beam({0, 0, -.135f}, {0, .2f, -.135f}, .018f, kInk);
  // The short hand points about 150 degrees clockwise from the top, so the clock shows five.
  return {clock += Beam({0, 0, -.135f}, {.07f, -.12f, -.135f}, .022f, kInk)};
}

Piece Notice(std::string_view words, Vec2 size) {
  return Signboard(words, size, kInk, kOak, kIvory).At(kZ * -.04f);
}

Shape Drape(float width, float drop, float tie, Rgb colour) {
  // At least two folds, and the count is cut to a whole number: a width of -1.6 gives 5. Two
  // columns to a fold put the vertices exactly on crests and troughs.
  const int folds = std::max(2.f, abs(width) / .3f);
  const Shape cloth = Surface(folds * 2, 7, [&](float u, float v) {
    // The cloth narrows down to v = .7 and flares a little below: with a tie of .6 it keeps .4 of
    // its width there and .49 at the hem.
    const float gathered = 1 - tie * (smoothstep(0.f, .7f, v) - .15f * smoothstep(.7f, 1.f, v));
    const float fold = cos(u * folds * kTau);
    return Vertex{{u * width * gathered, -v * drop, -.1f - .07f * fold}, colour};
  });
  const Shape shaded =
      cloth.Edited([](Vertex& v) { v.colour *= v.position.z < -.1f ? 1.1f : .62f; });
  return shaded.TwoSided();
}

}  // namespace dw::baker::bar
