/*
 * Models what people have built in the forest, and the bear's den, each as a Piece about its own
 * origin with its front towards -Z. The helpers at the top make parts such as roofs, timber frames
 * and rails, which the larger pieces merge. What is drawn is kept apart from the plain blocks that
 * stop bodies, and low cover has a barrier somewhat larger than its collision. Symmetric things
 * are built as one half, side or face and then mirrored or turned, so a change to that part shows
 * in every copy.
 */
#include "baker/places/forest/structures.h"

#include "baker/places/forest/flora.h"
#include "baker/places/path.h"
#include "baker/scenery/buildings.h"
#include "baker/scenery/lettering.h"
#include "baker/scenery/props.h"

namespace dw::baker::forest {
namespace {

using namespace palette;

constexpr Rgb kPeeled = Hex(0xa87c50), kShakes = Hex(0x75604a), kRust = Hex(0x7c4a34);
constexpr Rgb kDarkness = Hex(0x0a0908), kBone = Hex(0xe4dcc4);

// Its ridge lies along X.
Piece Roof(Vec2 size, float eaves, float rise, Rgb colour, int seed) {
  Piece roof{Log({-size.x / 2 - .2f, eaves + rise, 0}, {size.x / 2 + .2f, eaves + rise, 0}, .13f)};
  for (const int side : {0, 1}) {
    // Runs up the front slope, from the eaves at t = 0 to the ridge at t = 1. The back slope is
    // the same one turned half round.
    const auto at = [&](float t) { return Vec3(0, eaves + rise * t, -size.y / 2 * (1 - t)); };
    // Two courses of boards to a slope. Each starts .08 above the line, so the lower edge of the
    // upper course laps over the top of the one below.
    for (const float t : {0.f, .5f}) {
      roof += buildings::Boards(size.x, .45f, at(t) + kY * .08f, at(t + .5f), colour, ++seed)
                  .Turned({0, side * 180, 0});
    }
    // The eaves stand out beyond the walls, at the height of a rider's camera.
    roof.collision += buildings::UnderRoof(size.x, at(0), at(1)).Turned({0, side * 180, 0});
  }
  return roof;
}

// Centred on its hub, with its axle along Z.
Shape WaterWheel(float radius) {
  constexpr int kPaddles = 14;
  // Half the side of a polygon with kPaddles sides around a circle of this radius: .57 for a
  // radius of 2.5. Rim boards twice as long therefore close the ring without gaps.
  const float half = radius * std::tan(kPi / kPaddles);
  Shape section = Box({.07f, .6f, 1.1f}, kTimber).At(kY * (radius - .1f));
  for (const float z : {-.5f, .5f}) {
    section += Box({2 * half, .26f, .08f}, kDarkWood * 1.2f).At({0, radius - .15f, z});
    section += Beam(kZ * z, {0, radius - .2f, z}, .08f, kTimber);
  }
  // Reaches 3 m forward, which in Sawmill takes the axle from the wheel at z = 6 to the back wall
  // at 3.1.
  Shape wheel = Log(-kZ * 3.f, kZ * .9f, .21f);
  for (int i = 0; i < kPaddles; ++i) wheel += section.Turned({0, 0, 360.f * i / kPaddles});
  return wheel;
}

Piece SawBench() {
  constexpr int kTeeth = 20;
  Outline blade;
  // Two points to a tooth, and teeth 18 degrees apart. An even i gives the root at .8 and an odd
  // one the tip at .95, only 3 degrees further on, so one flank is steep and the other long.
  for (int i = 0; i < 2 * kTeeth; ++i)
    blade.push_back(Heading(-360.f * (i / 2) / kTeeth - i % 2 * 3) * (i % 2 ? .95f : .8f));
  Piece bench{.solid = Box({8.5f, .2f, 1.3f}, kTimber).At(kY * .8f),
              .collision = Block({8.5f, 1, 1.3f}),
              .barrier = Block({8.5f, 1.3f, 1.3f})};
  for (const float x : {-3.8f, -1.3f, 1.3f, 3.8f})
    bench.solid += Block({.25f, .7f, 1.1f}, kDarkWood).At(kX * x);
  bench.solid += Extrude(blade, .03f, kSteel * 1.25f).At({.4f, 1.2f, 0});
  // The log ends at x = -.4, just inside the blade, whose teeth reach to .4 - .95 = -.55: it is
  // being cut.
  bench.solid += Log({-4.6f, 1.3f, 0}, {-.4f, 1.3f, 0}, .42f, kRedBark);
  bench.solid += Box({2.8f, .14f, .6f}, kSapwood).At({2.9f, .98f, -.2f});
  bench.solid += Lathe({{1.1f, 0}, {.5f, .3f}, {0, .42f}}, 7, kSapwood).At({.6f, 0, -1.1f});
  return bench;
}

// Two posts and a cap that hold up a tunnel.
Shape TimberSet(float half, float height, float thickness, Rgb colour) {
  // One post leans inwards by .15 and starts .3 below the ground, so uneven soil shows no gap.
  // Post and brace are mirrored before the cap is added, since the cap spans both sides.
  Shape side = Beam({half + .15f, -.3f, 0}, {half, height, 0}, thickness, colour);
  side += Beam({half, height - .9f, 0}, {half - .9f, height, 0}, thickness * .55f, colour * .9f);
  return side.Mirrored() +=
         Box({2 * half + 1.3f, thickness, thickness * 1.1f}, colour).At(kY * height);
}

Shape Rails(float from, float to) {
  Shape rails = Beam({.45f, .12f, from}, {.45f, .12f, to}, .07f, kIron * 1.3f).Mirrored();
  // A sleeper every .75 m, each slightly askew.
  for (float z = from + .3f; z < to; z += .75f)
    rails += Block({1.4f, .08f, .2f}, kDarkWood * 1.2f).Placed(kZ * z, 4 * Hash(z * 9));
  return rails;
}

}  // namespace

Piece Sawmill() {
  constexpr float kEaves = 3.7f, kRise = 2;
  // The roof is larger than the shed on all sides, so that its eaves overhang the posts.
  Piece mill = Roof({12, 7.4f}, kEaves - .2f, kRise + .3f, Hex(0x8e4e38), 3);
  for (const float x : {-5.3f, -1.9f, 1.9f, 5.3f}) {
    // TimberSet spans X, so a quarter turn lays each truss across the shed. The post added above
    // it carries the ridge.
    Shape truss = TimberSet(2.9f, kEaves - .15f, .26f, kPeeled);
    truss += Beam(kY * kEaves, kY * (kEaves + kRise), .2f, kPeeled);
    mill.solid += truss.Placed(kX * x, 90);
    // Columns are needed only at the front. The back posts stand against the wall, which has its
    // own block.
    mill.collision += Column(.2f, kEaves).At({x, 0, -3});
  }
  mill.solid += PlankWall({10.6f, kEaves}, .3f, kTimber, 5).TwoSided().At(kZ * 3.1f);
  mill.collision += Block({10.6f, kEaves, .2f}).At(kZ * 3.1f);
  mill += SawBench();
  mill += Signboard("TALL TIMBER CO.", {4.6f, .75f}, kGreen, kCream, kCream).At({0, 3.5f, -3.85f});
  mill += props::Lantern(true).At({-1.9f, 2.6f, -1.5f});
  mill.solid += WaterWheel(2.5f).At({2, 1.5f, 6});
  // With its hub 1.5 up and a radius of 2.5 the wheel reaches from -1 to 4, and the block covers
  // just that height.
  mill.collision += Block({4.6f, 5, 1.2f}).At({2, -1, 6});
  return mill;
}

Piece LogCabin(Vec2 size, int seed) {
  // Heights are counted in courses of logs: seven up to the eaves at 2.66 and four more to the
  // ridge. The logs are .44 thick and so overlap within a course of .38, leaving no chinks.
  constexpr float kCourse = .38f, kEaves = 7 * kCourse, kRise = 4 * kCourse;
  Dice dice{seed};
  const Vec2 half = size / 2.f;
  Piece cabin = Roof(size + 1.3f, kEaves - .25f, kRise + .55f, mix(kShakes, kMoss, .3f), seed);
  for (float y = 0; y < kEaves + kRise - .3f; y += kCourse) {
    // Below the eaves the end walls reach .4 past the corners. Above them the logs shorten evenly
    // to nothing at the ridge, which makes the gable: halfway up it they are half as long.
    const float reach = y < kEaves ? half.y + .4f : half.y * (1 - (y - kEaves) / kRise);
    for (const float side : {-1, 1}) {
      cabin.solid += Log({side * half.x, y, -reach}, {side * half.x, y, reach}, .22f,
                         kPeeled * dice(.7f, .95f));
      // The front and back walls stop at the eaves. The margin of .1 matters because y is a
      // running sum, and rounding could leave it a hair below kEaves.
      if (y > kEaves - .1f) continue;
      // These logs lie half a course higher than those of the end walls, so the two sets interlock
      // at the corners.
      const Vec3 middle(0, y + kCourse / 2, side * half.y), end = kX * (half.x + .4f);
      cabin.solid += Log(middle - end, middle + end, .22f, kPeeled * dice(.7f, .95f));
    }
  }
  cabin += buildings::Door(kDarkWood, kTimber).At({-half.x * .4f, 0, -half.y - .2f});
  cabin += buildings::Window({.9f, .8f}, kTimber, true).At({half.x * .45f, 1.5f, -half.y - .2f});
  cabin += Obstacle(Lathe({{.95f, -.3f}, {.85f, 2}, {.5f, 2.8f}, {.45f, 5.4f}}, 4, kGranite)
                        .Mottled(.06f)
                        .At(kX * (half.x + .6f)));
  // One block fills the whole cabin, so nobody can enter it. It is sunk by .5 to hold on sloping
  // ground.
  cabin.collision += Block({size.x + .5f, kEaves + 1, size.y + .5f}).At(-kY * .5f);
  return cabin;
}

Piece LogPile(int rows, int seed) {
  constexpr float kRadius = .3f, kHalf = 2.1f;
  Dice dice{seed};
  const float depth = (rows + 1) * 2 * kRadius, height = rows * kRadius * 1.75f;
  // The pile narrows upwards, so bodies are stopped at 70% of its depth, while the barrier takes
  // the full depth and .3 more height.
  Piece pile{.collision = Block({2 * kHalf, height, depth * .7f}),
             .barrier = Block({2 * kHalf, height + .3f, depth})};
  for (int row = 0; row < rows; ++row) {
    // The lowest row has rows + 1 logs and each one above it has one fewer, lying in the grooves
    // of the row below. With two rows the logs lie at z = -.6, 0 and .6, then at -.3 and .3.
    for (int i = 0; i <= rows - row; ++i) {
      const Vec3 middle(dice(-.3f, .3f), kRadius * (.9f + 1.7f * row),
                        kRadius * (2 * i - rows + row));
      pile.solid += Log(middle - kX * kHalf, middle + kX * kHalf, kRadius * dice(.95f, 1.12f),
                        mix(kBark, kRedBark, dice(0, 1)));
    }
  }
  for (const float z : {-depth / 2, depth / 2})
    pile.detail += Beam({1.4f, -.1f, z}, {1.4f, 1, z * 1.1f}, .1f, kPeeled).Mirrored();
  return pile;
}

Piece PlankStack(int seed) {
  Dice dice{seed};
  Piece stack{.collision = Block({3, 1, 1.1f}), .barrier = Block({3, 1.3f, 1.1f})};
  for (int layer = 0; layer < 5; ++layer) {
    // A bearer of .08 and a plank of .12 make exactly one layer of .2, so the five layers fill the
    // collision's height of 1.
    const float y = layer * .2f;
    stack.detail += Block({.1f, .08f, 1.25f}, kBark).At({1, y, 0}).Mirrored();
    for (const float z : {-.28f, .28f})
      stack.solid +=
          Block({3, .12f, .52f}, kSapwood * dice(.78f, 1)).At({dice(-.15f, .15f), y + .08f, z});
  }
  return stack;
}

Piece Sawbuck() {
  Piece buck{.solid = Log({-1.5f, 1, 0}, {1.5f, 1, 0}, .24f), .barrier = Block({2.6f, 1.2f, .8f})};
  // Each leg leans across the middle, so a pair crosses about .68 up and the log rests in the
  // fork.
  for (const float z : {-.5f, .5f})
    buck.solid += Beam({.8f, 0, z}, {.8f, 1.15f, -z * .7f}, .09f, kPeeled).Mirrored();
  buck.detail += Box({.015f, .18f, 1.6f}, kSteel).At({.2f, 1.25f, 0});
  for (const float z : {-.8f, .8f})
    buck.detail += Beam({.2f, 1.15f, z}, {.2f, 1.55f, z}, .04f, kRed);
  return buck;
}

Piece ChoppingBlock() {
  Piece block = Stump(1);
  block.detail += Beam({0, .82f, 0}, {.65f, 1.25f, 0}, .045f, kSapwood);
  // The head spans the stump's top at kStumpHeight, so the axe looks driven in.
  block.detail += Box({.14f, .26f, .04f}, kSteel).Turned({0, 0, 30}).At({.04f, .78f, 0});
  for (int i = 0; i < 4; ++i)
    block.detail += Log({.8f, .1f, -.2f}, {.9f, .1f, .25f}, .11f).Turned({0, i * 67, 0});
  return block;
}

Piece CookingFire() {
  Piece fire = props::Campfire();
  // The poles run slightly past the centre, so their tips cross instead of meeting in one point.
  // The chain and the pot hang below on the axis.
  for (int i = 0; i < 3; ++i)
    fire.solid += Beam(kZ * .85f, {0, 1.8f, -.1f}, .05f, kDarkWood).Turned({0, i * 120, 0});
  fire.detail += Beam(kY * 1.6f, kY * .95f, .015f, kInk);
  fire.solid += Lathe({{.1f, .68f}, {.22f, .8f}, {.17f, 1}}, 7, kIron);
  return fire;
}

Piece PeltFrame(Rgb fur) {
  // Only the right half of the pelt. The outline begins and ends at x = 0, so the mirrored halves
  // meet without a slit.
  const Outline side = {{0, .35f},    {.3f, .5f},    {.72f, .35f},  {.45f, .85f},
                        {.42f, 1.3f}, {.72f, 1.75f}, {.22f, 1.62f}, {0, 1.85f}};
  Shape half = Extrude(side, .03f, fur);
  half += Beam({.85f, -.2f, 0}, {.8f, 2.1f, 0}, .07f, kPeeled);
  for (const float y : {.28f, 1.85f}) half += Beam(kY * y, {1, y, 0}, .06f, kPeeled);
  return {.solid = half.Mirrored().Turned({8, 0, 0}), .barrier = Block({1.8f, 2, .3f})};
}

Piece Pen() {
  constexpr float kRadius = 3;
  Piece pen;
  // The stakes leave the 120 degrees around -Z open. They stand about .42 m apart on the circle,
  // and each block is .45 wide, so the blocks close the chinks between them.
  for (int bearing = -120; bearing <= 120; bearing += 8) {
    const Vec3 foot = Raised(Heading(bearing) * kRadius, 0);
    const float top = 2.3f + .25f * Hash(bearing);
    pen.solid +=
        Lathe({{.19f, -.3f}, {.18f, top}}, 5, kBark * (1.2f + .15f * Hash(bearing, 1))).At(foot);
    pen.solid += Lathe({{.18f, top}, {0, top + .4f}}, 5, kSapwood).At(foot);
    pen.collision += Block({.45f, 2.3f, .3f}).Placed(foot, bearing);
  }
  return pen;
}

Piece LogBridge(float length) {
  constexpr float kHalfWidth = 1.35f, kCamber = .65f;
  constexpr int kSpans = 6;
  // The line one walks along, arched by half a sine wave. The -.05 makes up for the logs: laid .12
  // lower with a radius of .17, they have their tops at exactly 0 at both ends.
  const auto deck = [&](float t) {
    return Vec3(0, kCamber * sin(t * kPi) - .05f, length * (t - .5f));
  };
  Piece bridge;
  // Rounded down, so the spacing comes out at .3 or slightly more, still under the logs' thickness
  // of .34. A length of 10 gives 33 steps and 34 logs.
  const int logs = length / .3f;
  for (int i = 0; i <= logs; ++i) {
    const Vec3 middle = deck(float(i) / logs) - kY * .12f,
               end = kX * (kHalfWidth + .2f + .1f * Hash(i));
    bridge.solid += Log(middle - end, middle + end, .17f, kPeeled * (.9f + .12f * Hash(i, 1)));
  }
  Piece side;
  for (int i = 0; i < kSpans; ++i) {
    const Vec3 from = deck(float(i) / kSpans), to = deck((i + 1.f) / kSpans), out = kX * kHalfWidth;
    bridge.collision += Slab(from - kY * .2f, to - kY * .2f, .22f, 2 * kHalfWidth + .3f);
    // Posts stand at the inner joints only. The first and last spans get no rail, which leaves the
    // way on and off the bridge wide.
    if (i > 0) side.solid += Log(from + out - kY * 2.f, from + out + kY * 1.2f, .11f);
    if (i == 0 || i == kSpans - 1) continue;
    side.solid += Log(from + out + kY, to + out + kY, .07f, kPeeled);
    side.detail += Log(from + out, to + out + kY, .05f, kPeeled);
    // One plain slab stands in for the open railing, both as a barrier and for sight.
    const Shape rail = Slab(from + out, to + out, 1.2f, .1f);
    side.barrier += rail;
    side.sightStop += rail;
  }
  bridge += side;
  // A half turn serves for the other side, because the arch is the same from either end.
  return bridge += side.Turned({0, 180, 0});
}

Piece LookoutTower() {
  constexpr float kFloor = 12;
  // A corner of the tower, 2.6 m from the axis at the ground and 1.5 at the floor. The line runs
  // on beyond both, so the legs go into the soil and up to the roof.
  const auto leg = [](float y) { return Vec3(1, 0, -1) * mix(2.6f, 1.5f, y / kFloor) + kY * y; };
  const auto across = [](Vec3 p) { return p * Vec3(-1, 1, 1); };
  // One face owns one leg, so four quarter turns give four legs and none twice.
  Piece face{.solid = Log(leg(-1), leg(kFloor + 2.5f), .19f, kPeeled),
             .collision = Column(.25f, 4).At(leg(0))};
  // The steps equal the braces' rise of 3.1, so the crosses join up and the last ends at 11.9,
  // just under the floor.
  for (const float y : {2.6f, 5.7f, 8.8f}) {
    face.solid += Beam(leg(y), across(leg(y)), .14f, kTimber);
    face.solid += Beam(leg(y), across(leg(y + 3.1f)), .1f, kTimber).Mirrored();
  }
  face.solid += PlankWall({4, 1.1f}, .28f, kRed, 2).TwoSided().At({0, kFloor, -2});
  Piece tower{Block({4.3f, .2f, 4.3f}, kDarkWood).At(kY * (kFloor - .2f))};
  for (int i = 0; i < 4; ++i) tower += face.Turned({0, i * 90, 0});
  tower.solid += Lathe({{3.5f, kFloor + 2.4f}, {0, kFloor + 4.2f}}, 4, kShakes);
  // The ladder leans with the front face and stays about half a metre before it.
  const auto rung = [](float y) { return Vec3(.3f, y, mix(-3.1f, -2.1f, y / kFloor)); };
  tower.solid += Beam(rung(-.3f), rung(kFloor), .07f, kPeeled).Mirrored();
  for (float y = .4f; y < kFloor; y += .45f)
    tower.detail += Beam(rung(y), across(rung(y)), .05f, kPeeled);
  return tower;
}

Piece MineMouth() {
  constexpr float kHalf = 2.1f, kHeight = 3.9f, kDepth = 4.6f;
  Piece mouth{TimberSet(kHalf, kHeight, .5f, kTimber)};
  // The deeper frames get darker, down to about a quarter of the colour at 2.8, and lead the eye
  // into the black panel behind them.
  for (const float z : {1.4f, 2.8f})
    mouth.solid += TimberSet(kHalf, kHeight, .4f, kTimber * (1 - z * .27f)).At(kZ * z);
  Shape side =
      Slab({kHalf + 1.5f, -.3f, .3f}, {kHalf + 1.5f, -.3f, kDepth}, 6.4f, 2.5f, kDarkWood * .6f);
  // Taken before the planks and the brace join side, so the collision holds only the plain mass of
  // the wall. The brace gets its own below.
  mouth.collision += side.Mirrored();
  side += PlankWall({2.6f, 4.2f}, .35f, kGreyWood * .8f, 4).At({kHalf + 1.5f, 0, .25f});
  const Vec3 braceFoot{kHalf + 1.6f, -.2f, -1.6f}, braceTop{kHalf + 1.2f, 3.8f, .2f};
  side += Log(braceFoot, braceTop, .17f, kPeeled);
  mouth.solid += side.Mirrored();
  mouth.collision += Beam(braceFoot, braceTop, .34f, {}).Mirrored();
  mouth += Obstacle(
      Block({2 * kHalf + 1, 2, kDepth}, kDarkWood * .5f).At({0, kHeight + .2f, kDepth / 2 + .3f}));
  mouth.solid += PlankWall({9.4f, 2}, .35f, kGreyWood * .85f, 7).At({0, kHeight + .25f, .22f});
  mouth += buildings::Boards(10, .5f, {0, 5.9f, -.9f}, {0, 6.6f, 2}, kRust, 2);
  // The tunnel ends here. Being unlit, the panel stays black in any light, and the block just
  // behind it stops whoever walks in.
  mouth.unlit +=
      Panel({2 * kHalf + 1, kHeight + 1}, kDarkness, kDarkness).At({0, kHeight / 2, 3.1f});
  mouth.collision += Block({2 * kHalf + 1, kHeight, .3f}).At(kZ * 3.3f);
  // The front set of timbers and the roof over it stand out before the walls.
  for (const float x : {-kHalf, kHalf}) mouth.collision += Column(.36f, kHeight).At(kX * x);
  mouth.collision += Block({2 * kHalf + 1.3f, .55f, .6f}).At(kY * (kHeight - .28f));
  mouth.collision += buildings::UnderRoof(10, {0, 5.9f, -.9f}, {0, 6.6f, 2});
  mouth += Signboard("LAST CHANCE MINE", {5.2f, .95f}, kDarkWood, kOchre, kCream)
               .Turned({0, 0, 2})
               .At({0, 4.95f, 0});
  for (const float x : {-kHalf, kHalf}) mouth += props::Lantern(true).At({x, 2.4f, -.45f});
  mouth.solid += Rails(-9, 3);
  return mouth;
}

Piece OreCart() {
  // Four steps around make the lathe's round tub square; the scaling then makes it longer than
  // wide.
  const Shape tub = Lathe({{.6f, .35f}, {.78f, 1.1f}, {.84f, 1.1f}, {.84f, 1.18f}}, 4, kRust);
  Piece cart{.solid = tub.Scaled({.85f, 1, 1.3f}), .collision = Block({1, 1.2f, 1.5f})};
  for (const float z : {-.4f, .4f})
    cart.solid += Tube({{.4f, .33f, z}, {.52f, .33f, z}}, .2f, 8, kIron).Mirrored();
  for (int i = 0; i < 5; ++i) {
    // Lumps 0 and 3 are brass, the colour of ore, among the grey ones.
    cart.solid += Ellipsoid(Vec3(.27f), 4, i % 3 ? kGranite * .7f : kBrass)
                      .Turned({i * 40, i * 70, 0})
                      .At({.2f * Hash(i), 1.2f, .24f * (i - 2)});
  }
  return cart;
}

Piece BearDen() {
  Piece den = Crag(2, 4.4f, 5).At(kX * -3.3f);
  den += Crag(2.2f, 3.8f, 8).At(kX * 3.4f);
  // Laid across the two crags as a lintel, while the next boulder closes the back.
  den += MossyBoulder(2, 4).Scaled({2.3f, .7f, 1.7f}).At({0, 3.2f, .6f});
  den += MossyBoulder(3.4f, 9).At(kZ * 4.2f);
  // Wider than the gap between the crags, so its edges are buried in the rock.
  den.unlit += Panel({4.4f, 3.6f}, kDarkness, kDarkness).At({0, 1.5f, .6f});
  den.collision += Block({4.4f, 3.4f, .3f}).At(kZ * .7f);
  den += props::CattleSkull().Placed({1.6f, 0, -3.6f}, 30);
  for (int i = 0; i < 5; ++i) {
    const float z = -3 - .17f * i;
    // Mirrored about x = 0 before it is moved, so that each pair of ribs closes around one spine.
    // The other order would throw the two halves apart.
    den.detail += Tube({{.3f, 0, z}, {.36f, .25f, z}, {.08f, .48f, z}}, .025f, 3, kBone)
                      .Mirrored()
                      .At(-kX * 1.4f);
    den.detail += Beam({1, .04f, 0}, {1.3f, .04f, .4f}, .05f, kBone).Placed(-kZ * 4.f, i * 80);
  }
  return den;
}

}  // namespace dw::baker::forest
