#include "baker/places/cemetery/graves.h"

#include <array>

#include "baker/places/cemetery/site.h"
#include "baker/scenery/lettering.h"

namespace dw::baker::cemetery {
namespace {

using namespace palette;

constexpr Rgb kCarved = Hex(0x2c3036), kFlame = Hex(0xffd080), kPit = Hex(0x0e1210);
constexpr float kGoldenAngle = 137.5f;

using Epitaph = std::array<std::string_view, 3>;
constexpr Epitaph kEpitaphs[] = {{"SLOW JIM", "DREW", "SECOND"},
                                 {"ADA PRUITT", "BACK", "SHORTLY"},
                                 {"ONE-ACE ED", "HAD", "FIVE"},
                                 {"DOC HALLAM", "JOINED HIS", "PATIENTS"},
                                 {"OLD MOSE", "THE MULE", "WAS AWAKE"},
                                 {"T. BARLOW", "SHORT FUSE", "LONG SLEEP"},
                                 {"WIDOW KANE", "HAD THE", "LAST WORD"},
                                 {"A STRANGER", "OWES FOR", "THIS STONE"},
                                 {"ELI STROUD", "BURIED 1871", "AND 1872"},
                                 {"HATTIE VALE", "GONE WHERE", "IT RAINS"},
                                 {"BIG WALT", "IT WAS", "LOADED"},
                                 {"J. MERCER", "STRUCK GOLD", "TOLD FOLKS"},
                                 {"LITTLE NED", "1866", "1873"},
                                 {"REV. COLE", "CALLED", "UPSTAIRS"},
                                 {"SAM TULLY", "PLEASE DO", "NOT KNOCK"}};

Shape Inscription(int seed, Vec3 top, float width) {
  Shape lines;
  for (const std::string_view line : kEpitaphs[seed % std::size(kEpitaphs)]) {
    lines += Lettering(line, {std::min(width, .07f * line.size()), .1f}, kCarved).At(top);
    top.y -= .17f;
  }
  return lines;
}

Piece Headstone(int seed, Rgb stone) {
  constexpr float kHalf = .4f, kThickness = .16f, kShoulder = .95f;
  const Outline tops[] = {{{.33f, .2f}, {.14f, .33f}, {-.14f, .33f}, {-.33f, .2f}},
                          {{.26f, .27f}, {0, .5f}, {-.26f, .27f}},
                          {{.24f, .02f}, {.2f, .2f}, {0, .3f}, {-.2f, .2f}, {-.24f, .02f}},
                          {{.2f, .04f}, {.08f, .22f}, {-.04f, .12f}, {-.24f, .34f}}};
  Outline outline = {{-kHalf, kShoulder}, {-kHalf, -.2f}, {kHalf, -.2f}, {kHalf, kShoulder}};
  for (const Vec2& p : tops[seed % std::size(tops)]) outline.push_back({p.x, p.y + kShoulder});
  Piece piece{.solid = Extrude(outline, kThickness, stone),
              .lettering = Inscription(seed, {0, .86f, -kThickness / 2 - .012f}, .68f),
              .collision = Block({2 * kHalf, 1.15f, kThickness})};
  piece.detail += Block({1, .4f, .34f}, stone * .85f).At(kY * -.22f);
  return piece;
}

Piece StoneCross(int seed, Rgb stone) {
  Piece cross{.solid = Cross(1.6f, .19f, stone).At(kY * 1.15f),
              .collision = Block({.4f, 1.7f, .3f})};
  cross.solid += Lathe({{.5f, -.2f}, {.48f, .22f}, {.26f, .48f}}, 4, stone * .9f);
  for (int i = 0; i < 8 && seed % 2; ++i)
    cross.detail +=
        Box({.29f, .07f, .1f}, stone).At(kY * .31f).Turned({0, 0, i * 45}).At(kY * 1.47f);
  return cross;
}

Shape Mound(Rgb colour) {
  return Lathe({{.62f, -.25f}, {.5f, .06f}, {.26f, .2f}}, 6, colour)
      .Scaled({1, 1, 1.9f})
      .Smoothed(.6f);
}

Shape Skull() {
  Shape skull = Ellipsoid({.11f, .11f, .13f}, 6, kBone).Smoothed().At(kY * .14f);
  skull += Block({.12f, .09f, .1f}, kBone).At(-kZ * .07f);
  return skull += Panel({.05f, .05f}, kInk, kInk).At({.042f, .14f, -.126f}).Mirrored();
}

// Thicker limbs keep the camera at a distance, and thinner ones it may pass close beside.
constexpr float kThickLimb = .15f;

struct Limb {
  Vec3 from, direction;
  float length, radius;
  int forks;
};

// Every limb is bent twice, and the twigs are only detail. Notes the forks, where a bird may sit.
void Grow(const Limb& limb, Dice& dice, Piece& tree, std::vector<Vec3>& perches) {
  const auto stray = [&] { return Vec3{dice(-1, 1), dice(-.6f, .6f), dice(-1, 1)}; };
  const auto at = [&](float t) {
    return limb.from + (limb.direction * t + stray() * .13f) * limb.length;
  };
  const Vec3 tip = at(1);
  const float tipRadius = limb.forks ? limb.radius * .62f : 0;
  const bool trunk = limb.from.y < 0;
  Rings rings = {{limb.from, Vec2(limb.radius * (trunk ? 1.7f : 1)), kDeadWood},
                 {at(.35f), Vec2(limb.radius * .85f), kDeadWood}};
  if (limb.forks) rings.push_back({at(.7f), Vec2(limb.radius * .72f), kDeadWood});
  rings.push_back({tip, Vec2(tipRadius), kDeadWood});
  (limb.forks ? tree.solid : tree.detail) += Loft(rings, limb.radius > .15f ? 5 : 3).Smoothed();
  // No leaves hide the camera's way among bare limbs, which would fill its view: the thick ones
  // stop it as walls do, and shots too, since what the camera cannot pass a bullet does not go
  // through; the thinner ones stop its line of sight, as posts do. The twigs at their ends are too
  // slight to matter.
  if (limb.forks) (limb.radius > kThickLimb ? tree.shotStop : tree.sightStop) += Loft(rings, 3);
  if (!limb.forks) {
    tree.far += Loft({rings.front(), rings.back()}, 3).Smoothed();
    return;
  }
  if (limb.forks == 1) perches.push_back(tip);
  const int count = trunk || dice(0, 1) < .3f ? 3 : 2;
  const float twist = dice(0, 360);
  for (int i = 0; i < count; ++i) {
    const Vec3 way =
        limb.direction + Raised(Heading(twist + 360.f * i / count), .15f) * dice(.7f, 1.15f);
    Grow({tip - limb.direction * tipRadius, normalize(way), limb.length * dice(.68f, .88f),
          tipRadius * .9f, limb.forks - 1},
         dice, tree, perches);
  }
}

Piece Tree(int seed, float girth, int forks, int crows) {
  Dice dice{seed};
  Piece tree{.collision = Column(girth, 2.5f)};
  std::vector<Vec3> perches;
  Grow({-kY * .4f, kY, 1.8f + girth * 3.2f, girth, forks}, dice, tree, perches);
  for (int i = 0; i < crows; ++i)
    tree += Crow().Placed(perches[i * 5 % perches.size()], dice(0, 360));
  return tree;
}

}  // namespace

Shape Weathered(const Shape& shape) {
  return shape.Edited([](Vertex& v) {
    const float damp = smoothstep(.9f, -.2f, v.position.y);
    const float patch = smoothstep(.1f, .7f, Noise(v.position * 1.7f));
    v.colour = mix(v.colour, kLichen * .85f, std::max(.6f * damp, .4f * patch));
  });
}

Shape Cross(float height, float thickness, Rgb colour) {
  Shape cross = Box({thickness, height, thickness * .8f}, colour);
  return cross += Box({height * .56f, thickness, thickness * .9f}, colour).At(kY * height * .2f);
}

Piece Halo(float radius, Rgb colour) {
  constexpr int kSides = 8;
  Shape disc;
  for (int i = 0; i < kSides; ++i) {
    const auto rim = [&](int k) { return Vertex{{Heading(360.f * k / kSides) * radius, 0}}; };
    disc.Triangle({{}, colour}, rim(i), rim(i + 1));
  }
  Piece halo;
  for (const float yaw : {0, 60, 120}) halo.glow += disc.TwoSided().Turned({0, yaw, 0});
  return halo;
}

Piece WoodenCross(int seed) {
  Dice dice{seed};
  const float height = dice(1.4f, 2.1f);
  const Rgb wood = mix(Hex(0x68625a), kBone * .9f, dice(0, 1) * dice(0, 1));
  Shape cross = Beam(-kY * .3f, kY * height, .11f, wood);
  cross += Box({height * .52f, .12f, .05f}, wood * 1.1f)
               .Turned({0, 0, dice(-9, 9)})
               .At({0, height * .72f, -.07f});
  return {.solid = Weathered(cross).Turned({dice(-13, 13), 0, dice(-15, 15)})};
}

Piece Grave(int seed) {
  Dice dice{seed};
  const Rgb stone = mix(kStone * 1.15f, kDarkStone, dice(0, .8f));
  const float kind = dice(0, 1);
  Piece grave = kind < .5f   ? Headstone(seed, stone)
                : kind < .7f ? StoneCross(seed, stone)
                             : WoodenCross(seed);
  grave.solid = Weathered(grave.solid);
  grave = grave.Turned({dice(-9, 9), 0, dice(-8, 8)}).Scaled(Vec3(dice(.9f, 1.15f)));
  grave.barrier = Block({.6f, 1.2f, .2f});
  const Shape ledger =
      Weathered(Box({.9f, .4f, 1.8f}, stone)).Turned({0, dice(-8, 8), dice(-4, 4)}).At(-kY * .08f);
  grave.solid +=
      (seed % 5 ? Mound(mix(kEarth * 1.2f, kLichen * .8f, dice(0, .8f))) : ledger).At(-kZ * 1.2f);
  return grave;
}

Piece Obelisk(int seed) {
  const float top = 3.6f + .6f * Hash(seed);
  const Shape stone = Lathe({{1, -.3f},
                             {1, .25f},
                             {.72f, .25f},
                             {.72f, 1.15f},
                             {.84f, 1.2f},
                             {.84f, 1.32f},
                             {.5f, 1.4f},
                             {.3f, top},
                             {0, top + .45f}},
                            4, kStone);
  return {.solid = Weathered(stone),
          .lettering = Inscription(seed, {0, .92f, -.525f}, .85f),
          .collision = Block({1.1f, 2.6f, 1.1f})};
}

Piece TableTomb(int seed) {
  Shape tomb = Block({2.5f, .5f, 1.3f}, kDarkStone).At(-kY * .3f);
  tomb += Block({2.15f, .9f, .95f}, kStone * .9f);
  for (const float z : {-.44f, .44f})
    tomb += Block({.2f, .9f, .2f}, kStone).At({1.03f, 0, z}).Mirrored();
  Shape lid = Box({2.5f, .18f, 1.25f}, kStone * 1.1f, .05f);
  lid += Cross(1.5f, .14f, kStone).Turned({90, 90, 0}).At(kY * .1f);
  const bool disturbed = seed % 2;
  tomb += lid.Placed({0, 1, disturbed ? .25f : 0}, disturbed ? 22 : 0);
  Piece piece{.solid = Weathered(tomb),
              .lettering = Inscription(seed, {0, .72f, -.49f}, 1.2f),
              .collision = Block({2.3f, 1.08f, 1.1f}),
              .barrier = Block({2.3f, 1.4f, 1.1f})};
  if (disturbed) {
    piece.solid += Glowing(Box({1.9f, .02f, .75f}, kSickly)).At(kY * .9f);
    piece += Halo(.9f, kSickly * .1f).At({.6f, 1, -.3f});
  }
  return piece;
}

// The ground is not cut, so the pit is a dark floor within a bank of spoil.
Piece OpenGrave(int seed) {
  constexpr int kSides = 12;
  constexpr Vec2 kProfile[] = {{1.9f, -.2f}, {1.35f, .3f}, {1.05f, .32f}, {.95f, .1f}, {0, .1f}};
  const Shape bank = Surface(kSides, 4, [&](float u, float v) {
    const int column = std::lround(u * kSides) % kSides, row = std::lround(v * 4);
    const Vec2 way = Heading(360.f * column / kSides + 15);
    const Vec2 square = way / std::max(abs(way.x), abs(way.y)) * Vec2(.55f, 1.1f);
    const Vec2 p =
        square * std::min(kProfile[row].x, 1.f) + way * std::max(kProfile[row].x - 1, 0.f) * .7f;
    return Vertex{Raised(p, kProfile[row].y + (row == 1 ? .1f * Hash(column, seed) : 0)),
                  v > .75f  ? kPit
                  : v > .5f ? kEarth * .45f
                            : kEarth * 1.2f};
  });
  Piece grave{.solid = bank.Mottled(.07f), .barrier = Block({1.2f, 1, 2.3f})};
  grave += WoodenCross(seed).At(kZ * 1.6f);
  grave.solid += Ellipsoid({.7f, .65f, 1.1f}, 7, kEarth * 1.25f).Displaced(.12f, 2).At(kX * 1.4f);
  if (seed % 2) {
    Shape spade = Beam({}, kY * 1.2f, .04f, kTimber);
    spade += Box({.22f, .3f, .02f}, kSteel * .7f);
    spade += Box({.18f, .04f, .04f}, kTimber).At(kY * 1.2f);
    grave.detail += spade.Turned({8, 30, -12}).At({1.4f, .68f, 0});
  } else {
    grave += Halo(1.2f, kSickly * .11f).At(kY * .35f);
  }
  return grave;
}

Piece Coffin(bool open) {
  constexpr Rgb kPine = Hex(0x70604e);
  const Outline outline = {{-.2f, -1}, {.2f, -1}, {.38f, .5f}, {.22f, 1}, {-.22f, 1}, {-.38f, .5f}};
  const auto slab = [&](float thickness, Rgb colour) {
    return Extrude(outline, thickness, colour).Turned({90, 0, 0});
  };
  Shape lid = slab(.06f, kPine * 1.15f).Scaled({1.1f, 1, 1.04f});
  lid += Cross(.7f, .06f, kBone).Turned({90, 0, 0}).At({0, .03f, .3f});
  Piece coffin{.solid = slab(.42f, kPine).At(kY * .2f), .barrier = Block({.7f, 1, 2})};
  coffin.solid += open ? lid.Turned({0, 8, -42}).At({.66f, .24f, 0}) : lid.At(kY * .44f);
  if (open) {
    coffin.solid += slab(.02f, kPit).Scaled({.84f, 1, .94f}).At(kY * .41f);
    coffin.detail += Skull().Turned({60, 0, 0}).At({0, .38f, .55f});
  }
  return coffin;
}

Piece Mourner() {
  constexpr Rgb kMarble = Hex(0xc8d0d0);
  const Shape plinth = Lathe(
      {{1.9f, -.3f}, {1.9f, .22f}, {1.1f, .22f}, {1, 1.5f}, {1.2f, 1.6f}, {1.2f, 1.8f}}, 4, kStone);
  Shape figure = Loft({{{0, 0, 0}, {.62f, .55f}, kMarble},
                       {{0, .5f, 0}, {.45f, .4f}, kMarble},
                       {{0, 1.3f, .03f}, {.3f, .25f}, kMarble},
                       {{0, 1.85f, -.04f}, {.4f, .25f}, kMarble},
                       {{0, 2.05f, -.1f}, {.18f, .18f}, kMarble},
                       {{0, 2.25f, -.2f}, {.23f, .25f}, kMarble},
                       {{0, 2.5f, -.2f}, {.08f, .12f}, kMarble}},
                      10, kY)
                     .Mottled(.06f);
  figure += Ellipsoid({.13f, .16f, .07f}, 6, kCarved).At({0, 2.22f, -.41f});
  Shape side = Loft({{{.36f, 1.82f, -.04f}, Vec2(.11f), kMarble},
                     {{.38f, 1.36f, -.22f}, Vec2(.14f), kMarble},
                     {{.04f, 1.72f, -.44f}, Vec2(.05f), kMarble}},
                    5);
  for (int i = 0; i < 6; ++i) {
    const float drop = 1.9f - .17f * i;
    side += Extrude({{0, .12f}, {-.14f, -.2f}, {0, -drop}, {.15f, -.2f}}, .07f,
                    kMarble * (i % 2 ? .88f : 1))
                .Turned({0, 0, 3 + i * 6})
                .At({.3f + .13f * i, 2.1f + .55f * sin(i * .42f), .3f + .025f * i});
  }
  figure += side.Mirrored();
  Piece mourner{.solid = Weathered(plinth),
                .collision = Block({1.5f, 4, 1.5f}),
                .barrier = Block({2.6f, 1, 2.6f})};
  mourner.solid += figure.At(kY * 1.8f);
  mourner.lettering += Lettering("REST", {.8f, .24f}, kCarved).At({0, 1.15f, -.76f});
  mourner.lettering += Lettering("IF YOU CAN", {1.15f, .16f}, kCarved).At({0, .82f, -.78f});
  return mourner += Candles().At({.7f, .22f, -1.05f});
}

Piece Candles() {
  Piece candles = Halo(.5f, kFlame * .1f).At(kY * .3f);
  for (int i = 0; i < 4; ++i) {
    const float top = .14f + .07f * i;
    Shape candle = Glowing(Lathe({{.035f, 0}, {.03f, top}}, 4, kCream), .5f);
    candle += Glowing(Lathe({{.022f, top + .01f}, {0, top + .11f}}, 3, kFlame));
    candles.solid += candle.At(Raised(Heading(i * kGoldenAngle) * .12f, 0));
  }
  candles.lamps.push_back({kY * .5f, 4, .7f});
  return candles;
}

Piece Bones(int seed) {
  Dice dice{seed};
  Shape bones = Skull().Turned({-15, 0, dice(-25, 25)});
  for (int i = 0; i < 3; ++i)
    bones += Tube({{.2f, .03f, 0}, {.3f, .05f, .4f}}, .025f, 3, kBone).Turned({0, dice(0, 360), 0});
  return {bones};
}

Piece Crow() {
  constexpr Rgb kFeathers = Hex(0x14161e);
  Shape crow = Loft({{{0, .04f, .36f}, {.06f, .01f}, kFeathers},
                     {{0, .14f, .14f}, {.06f, .05f}, kFeathers},
                     {{0, .22f, -.02f}, {.11f, .11f}, kFeathers},
                     {{0, .34f, -.11f}, {.05f, .06f}, kFeathers},
                     {{0, .42f, -.15f}, {.055f, .06f}, kFeathers}},
                    5)
                   .Smoothed();
  crow += Lathe({{.03f, 0}, {0, .14f}}, 3, kIron).Turned({-98, 0, 0}).At({0, .39f, -.17f});
  return {crow += Tube({{.035f, -.02f, 0}, {.035f, .15f, 0}}, .012f, 3, kFeathers).Mirrored()};
}

Piece Wisp() {
  Piece wisp = Halo(.65f, kSickly * .13f);
  wisp.solid += Glowing(Lathe({{0, -.08f}, {.07f, 0}, {0, .22f}}, 4, kSickly));
  return wisp;
}

Piece GnarledTree(int seed) { return Tree(seed, .36f + .07f * Hash(seed), 3, seed % 3); }

Piece HangingTree() {
  constexpr Rgb kRope = Hex(0x40342a);
  Piece tree = Tree(5, .85f, 4, 9);
  const Rings gallows = {{{0, 2.8f, 0}, Vec2(.45f), kDeadWood},
                         {{2, 4.6f, -.3f}, Vec2(.3f), kDeadWood},
                         {{4.4f, 4.8f, 0}, Vec2(.2f), kDeadWood},
                         {{6.4f, 5.6f, .3f}, Vec2(.02f), kDeadWood}};
  tree.solid += Loft(gallows, 5).Smoothed();
  tree.shotStop += Loft(gallows, 3);
  Shape noose = Tube({{0, 4.8f, 0}, {0, 3.2f, 0}}, .04f, 3, kRope);
  noose += Tube({{0, 3.25f, 0}, {0, 3, 0}}, .08f, 5, kRope);
  noose += Tube({{0, 3, 0}, {.17f, 2.72f, 0}, {.13f, 2.52f, 0}, {0, 2.46f, 0}}, .04f, 3, kRope)
               .Mirrored();
  tree.solid += noose.At(kX * 4.2f);
  return tree += Crow().At({3.2f, 4.95f, -.15f});
}

Piece Bramble(int seed) {
  Dice dice{seed};
  Shape canes;
  for (int i = 0; i < 9; ++i) {
    const float rise = dice(.5f, 1.2f);
    const Rgb bark = mix(kDeadWood, Hex(0x5c3c40), dice(0, 1));
    canes += Loft({{{0, -.1f, .1f}, Vec2(.035f), bark},
                   {{dice(-.2f, .2f), rise, .35f}, Vec2(.025f), bark},
                   {{dice(-.4f, .4f), rise * dice(.7f, 1.3f), .95f}, Vec2(0), bark}},
                  3)
                 .Smoothed()
                 .Turned({0, i * kGoldenAngle, 0});
  }
  return {.detail = canes};
}

}  // namespace dw::baker::cemetery
