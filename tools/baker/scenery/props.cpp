/*
 * Builds the objects of camps, yards and roadsides from lathed, extruded, boxed and tubed shapes.
 * Small helpers make parts such as hoops, logs and braced trestles, and larger props are put
 * together from smaller ones: a wagon from a bed and wheels, a lamp post from a post and a
 * lantern. What is drawn and what blocks are mostly separate shapes matched by hand, so a change
 * of size usually has to be made in both. Variation comes from seeds or from hashes of an index or
 * a position, and nothing is kept between calls.
 */
#include "baker/scenery/props.h"

namespace dw::baker::props {
namespace {

using namespace palette;

constexpr Rgb kPine = Hex(0xbd9560), kPost = kDarkWood * 1.3f, kFlame = Hex(0xffd98a);
constexpr Rgb kFieldstone = Hex(0xa39480);

// Tints each stave of a lathed shape.
Shape Staved(const Shape& shape) {
  return shape.Edited([](Vertex& v) {
    // The angle of the normal is rounded to a whole number before hashing, so vertices that face
    // the same way round share a tint. With 20 sides, facets are .314 rad apart, or 2.8 steps, and
    // so get different numbers.
    v.colour *= 1 + .12f * Hash(std::lround(std::atan2(v.normal.x, v.normal.z) * 9));
  });
}

// An open band, facing outward.
Shape Hoop(Vec2 low, Vec2 high, int sides) {
  return Surface(sides, 1, [&](float u, float v) {
    const Vec2 ring = mix(low, high, v);
    const float angle = kTau * (u + .5f / sides);
    return Vertex{{ring.x * sin(angle), ring.y, ring.x * cos(angle)}, kIron};
  });
}

Vec3 Sagging(Vec3 from, Vec3 to, float t) {
  // t * (1 - t) is zero at both ends and at most 1/4, so the middle hangs by 5% of the span: 1 m
  // on a wire of 20 m.
  return mix(from, to, t) - kY * (distance(from, to) * .2f * t * (1 - t));
}

// With pale sawn ends.
Shape Log(Vec3 from, Vec3 to, float radius, Rgb bark) {
  const Vec3 axis = normalize(to - from);
  return Tube({from, to}, radius, 6, bark).Edited([&](Vertex& v) {
    // Only the end caps face along the axis; the sides are square to it and keep their bark. The
    // two ends must differ, or there is no axis to normalise.
    if (abs(dot(v.normal, axis)) > .9f) v.colour = kPine * 1.1f;
  });
}

// Four braced legs that close in towards the top.
Shape Trestle(float footHalf, float topHalf, float height, int stages, float leg) {
  const auto corner = [&](float y) {
    // A y below zero extends the same slope, so a leg stays straight where it enters the ground.
    const float half = mix(footHalf, topHalf, y / height);
    return Vec3(half, y, half);
  };
  const Vec3 flip(-1, 1, 1);
  Shape side = Beam(corner(-.3f), corner(height), leg, kPost);
  for (int stage = 0; stage < stages; ++stage) {
    // The stages share the height from .5 to .2 below the top. A trestle 10.2 high with two stages
    // is braced from .5 to 5.25 and from 5.25 to 10.
    const float low = mix(.5f, height - .2f, float(stage) / stages);
    const float high = mix(.5f, height - .2f, (stage + 1.f) / stages);
    side += Beam(corner(low), corner(high) * flip, leg * .46f, kTimber).Mirrored();
    side += Beam(corner(high), corner(high) * flip, leg * .64f, kTimber);
  }
  Shape trestle;
  // One side carries a single leg, so four quarter turns give four legs and no doubled ones.
  for (int i = 0; i < 4; ++i) trestle += side.Turned({0, i * 90, 0});
  return trestle;
}

Piece WagonBed(Rgb paint) {
  Shape side = PlankWall({3.2f, .6f}, .2f, paint * .9f, 3).Placed({.66f, .85f, 0}, -90);
  for (const float z : {-1.5f, -.5f, .5f, 1.5f})
    side += Beam({.68f, .8f, z}, {.68f, 1.5f, z}, .07f, kDarkWood);
  // These axles run from the middle to x = .86 and are completed by the mirroring below. Their
  // heights, .7 and .55, are the radii of the wheels that Wagon hangs on them, which is what puts
  // those wheels on the ground.
  side += Beam({0, .7f, -1}, {.86f, .7f, -1}, .1f, kDarkWood);
  side += Beam({0, .55f, 1.1f}, {.86f, .55f, 1.1f}, .1f, kDarkWood);
  Piece bed{.solid = Box({1.3f, .64f, 3.2f}, paint * .8f).At({0, 1.1f, 0}),
            .detail = side.Mirrored(),
            .collision = Block({1.5f, 1.2f, 3.2f}).At(kY * .22f),
            .barrier = Block({1.9f, 1.4f, 3.4f})};
  // The bed is really a closed box with its top at 1.42. This dark sheet lies directly on it and
  // stands in for a floor.
  bed.detail += Box({1.2f, .02f, 3.1f}, kDarkWood).At({0, 1.43f, 0});
  bed.solid += Box({1.2f, .08f, .45f}, kTimber).At({0, 1.62f, 1.5f});
  return bed;
}

// It sags between its hoops and is drawn in at each end.
Shape WagonCanvas() {
  const Shape canvas = Surface(10, 10, [](float u, float v) {
    const int row = std::lround(v * 10);
    // Odd rows are the hoops at full radius, even rows sag to .94, and the first and last rows
    // shrink to .55 to draw the ends in.
    const float r = row % 10 == 0 ? .55f : row % 2 ? 1 : .94f, angle = (u - .5f) * 4.1f;
    // Clamping v moves the end rows to .085 and .915, close to their neighbours at .1 and .9, so
    // the canvas closes steeply instead of tapering. The cosine makes it longer at the top than at
    // the sides.
    const float z = (Clamp(v, .085f, .915f) - .5f) * (3.3f + .35f * cos(angle));
    return Vertex{{.78f * r * sin(angle), 1.82f + .86f * r * cos(angle), z - .15f}, kCream};
  });
  return canvas.TwoSided();
}

}  // namespace

Piece Barrel() {
  // The profile turns inwards at the rim and drops .04, which leaves the lid sunk below the edge
  // of the staves.
  const std::vector<Vec2> profile = {{.27f, 0},    {.345f, .3f}, {.345f, .62f},
                                     {.27f, .92f}, {.24f, .92f}, {.24f, .88f}};
  Piece barrel{.detail = Staved(Lathe(profile, 10, kTimber)),
               .far = Lathe({{.33f, 0}, {.33f, .92f}}, 5, kTimber * .9f),
               .collision = Column(.34f, .92f)};
  // The bands follow the bulge about 1 cm outside it: at y = .17 the staves have a radius of .3125
  // and the hoop .322. If the profile changes, the hoops must follow or they sink into the wood.
  barrel.detail += Hoop({.322f, .17f}, {.34f, .24f}, 10);
  barrel.detail += Hoop({.34f, .68f}, {.322f, .75f}, 10);
  return barrel;
}

Piece Crate(float size) {
  Shape side = PlankWall({.94f, .96f}, .24f, kPine * .85f, 5).At({0, 0, -.46f});
  side += Box({.13f, 1, .13f}, kPine).At({.44f, .5f, -.44f});
  for (const float y : {.06f, .94f}) side += Panel({.76f, .12f}, kPine, kPine).At({0, y, -.495f});
  // The diagonal lies .01 behind the two rails, so they cover it where they cross and the surfaces
  // never share a plane.
  side += Panel({.11f, 1.08f}, kPine, kPine).Turned({0, 0, 45}).At({0, .5f, -.485f});
  Piece crate{.solid = Block({.9f, .98f, .9f}, kPine * .9f), .collision = Block(Vec3(1))};
  for (int i = 0; i < 4; ++i) crate.detail += side.Turned({0, i * 90, 0});
  // Everything is laid out for a crate of 1 m and scaled at the end, collision included.
  return crate.Scaled(Vec3(size));
}

Piece HayBale() {
  const Vec3 size(1.25f, .55f, .7f);
  Piece bale{.detail = Box(size, kStraw, .08f).Displaced(.025f, 3).Mottled(.05f).At(kY * .27f),
             .far = Box(size, kStraw).Mottled(.05f).At(kY * .27f),
             .collision = Block(size)};
  // The twine, seen at every distance.
  const Shape twine = Block({.03f, .57f, .73f}, kLeather).At(kX * .3f).Mirrored();
  bale.detail += twine;
  bale.far += twine;
  return bale;
}

Piece Woodpile(int seed) {
  Dice dice{seed};
  const Vec3 size(1.9f, .95f, 1);
  Piece pile{.far = Block(size * .9f, kTimber * .9f), .collision = Block(size)};
  for (int row = 0; row < 3; ++row) {
    for (int i = 0; i < 5 - row; ++i) {
      // Each row has one log fewer and shifts by half a spacing, so it rests in the gaps: the
      // first log of the second row is at x = -.57, midway between -.76 and -.38.
      const Vec3 centre{(i - 2 + row / 2.f) * .38f, .18f + row * .32f, dice(-.08f, .08f)};
      pile.detail += Log(centre - kZ * .5f, centre + kZ * .5f, .2f, kPost * dice(.85f, 1.2f));
    }
  }
  return pile;
}

Piece Sack(int seed) {
  const Rgb burlap = mix(kCream, kTimber, .35f + .2f * Hash(seed));
  const std::vector<Vec2> profile = {
      {.22f, 0}, {.3f, .15f}, {.27f, .45f}, {.07f, .62f}, {.12f, .72f}};
  // A sack is detail alone: it stops nothing and is not drawn from further away.
  return {.detail = Lathe(profile, 6, burlap).Scaled({1, 1, .8f}).Smoothed(.5f)};
}

Piece Stores(int seed) {
  Dice dice{seed};
  Piece stores = Crate(dice(.9f, 1.05f)).Turned({0, dice(-12, 12), 0});
  stores += Barrel().At({-.95f, 0, dice(-.2f, .2f)});
  stores += (seed % 2 ? Barrel() : Crate(.7f)).Placed({.98f, 0, dice(-.2f, .2f)}, dice(0, 40));
  stores += Sack(seed).Placed({dice(-.6f, .6f), 0, -.75f}, dice(0, 180));
  return stores;
}

Piece Bench() {
  Piece bench{.detail = Block({.08f, .42f, .36f}, kPost).At(kX * .7f).Mirrored(),
              .barrier = Block({1.7f, 1, .4f})};
  bench.detail += Beam({.7f, .4f, .18f}, {.7f, .92f, .26f}, .06f, kPost).Mirrored();
  bench.detail += Box({1.7f, .06f, .42f}, kTimber).At(kY * .45f);
  bench.detail += Box({1.7f, .2f, .04f}, kTimber).At({0, .8f, .2f});
  return bench;
}

Piece HitchingRail() {
  Piece rail{.detail = Tube({{1.1f, 0, 0}, {1.12f, 1.12f, 0}}, .07f, 5, kPost).Mirrored(),
             .barrier = Block({2.6f, 1, .15f})};
  rail.detail += Tube({{-1.4f, 1, -.08f}, {1.4f, 1.02f, -.08f}}, .055f, 5, kTimber);
  return rail;
}

Piece Trough() {
  // The collision keeps close to the real height for shots and the camera, while the barrier over
  // the same footprint rises to 1 to hold back feet.
  Piece trough{.detail = Block({1.8f, .42f, .55f}, Hex(0x6b9fb0)),
               .far = Block({1.9f, .5f, .65f}, kGreyWood * .9f),
               .collision = Block({2, .55f, .7f}),
               .barrier = Block({2, 1, .7f})};
  trough.detail += Block({.08f, .56f, .72f}, kTimber).At(kX * .92f).Mirrored();
  for (const float z : {-.3f, .3f}) {
    for (const float y : {.13f, .39f})
      trough.detail += Box({2, .25f, .06f}, kGreyWood * (.8f + y / 3)).At({0, y, z});
  }
  return trough;
}

Piece CattleSkull() {
  const Rgb bone = Hex(0xeee4cc);
  Shape half = Loft({{{.1f, .18f, .08f}, Vec2(.04f), bone * .85f},
                     {{.34f, .2f, .06f}, Vec2(.032f), bone * .8f},
                     {{.46f, .36f, -.02f}, Vec2(.004f), bone}},
                    4);
  half += Box(Vec3(.06f), kInk).At({.09f, .17f, -.04f});
  Shape skull = Loft({{{0, .04f, -.36f}, {.06f, .04f}, bone},
                      {{0, .12f, -.04f}, {.14f, .1f}, bone},
                      {{0, .14f, .13f}, {.12f, .09f}, bone}},
                     6);
  return {skull += half.Mirrored()};
}

Piece Lantern(bool lit) {
  // An unlit lantern still shines faintly at .3, but gives no light to its surroundings, as the
  // lamp is added only when it is lit.
  Piece lantern{Glowing(Lathe({{.08f, .04f}, {.12f, .28f}}, 4, kFlame), lit ? 1 : .3f)};
  lantern.detail += Lathe({{.17f, .28f}, {.03f, .39f}, {.01f, .6f}}, 4, kInk);
  lantern.detail += Lathe({{.05f, 0}, {.1f, .04f}}, 4, kInk);
  lantern.collision = Lathe({{.17f, 0}, {.17f, .4f}, {0, .6f}}, 4, {});
  // The lamp sits halfway up the glass, which runs from .04 to .28.
  if (lit) lantern.lamps.push_back({kY * .16f});
  return lantern;
}

Piece LampPost(bool lit) {
  Piece post{.solid = Beam(-kY * .2f, kY * 3.2f, .14f, kPost),
             .barrier = Column(.12f, 2),
             .sightStop = Column(.07f, 3.2f)};
  post.solid += Beam({0, 3, .1f}, {0, 3, -.75f}, .08f, kPost);
  post.detail += Beam({0, 2.5f, 0}, {0, 3, -.45f}, .05f, kPost);
  // The lantern is .6 tall, so at 2.38 its tip ends at 2.98, against the arm at 3.
  return post += Lantern(lit).At({0, 2.38f, -.65f});
}

Piece Campfire() {
  Piece fire{.barrier = Column(.6f, 1), .lamps = {{kY * .7f, 6}}};
  for (int i = 0; i < 8; ++i) {
    const Shape stone = Lathe({{.18f, -.03f}, {.11f, .17f}}, 5, kFieldstone * (.8f + Hash(i) / 9));
    fire.solid += stone.At(kZ * .55f).Turned({0, i * 45, 0});
  }
  for (int i = 0; i < 4; ++i) {
    fire.solid += Beam({0, .03f, .42f}, {0, .3f, 0}, .09f, kInk).Turned({0, i * 90 + 20, 0});
    const Shape flame = Lathe({{.05f, .1f}, {.13f, .25f}, {0, .6f + .15f * Hash(i)}}, 4,
                              i % 2 ? kFlame : Hex(0xff8a30));
    fire.solid += Glowing(flame).At(kZ * .09f).Turned({0, i * 90, 0});
  }
  return fire;
}

Piece Tent(Rgb canvas) {
  const std::vector<Vec2> outline = {{-1.5f, 0}, {1.5f, 0}, {1.3f, .6f}, {0, 2.1f}, {-1.3f, .6f}};
  Piece tent = Obstacle(Extrude(outline, 3.2f, canvas).Mottled(.03f));
  // The dark doorway is added after Obstacle has copied the canvas, so it is drawn but not
  // collided with: the tent is closed to walkers. At -1.61 it just clears the front of the canvas
  // at -1.6.
  tent.solid += Extrude({{-.55f, 0}, {.55f, 0}, {0, 1.75f}}, .02f, kInk).At(kZ * -1.61f);
  for (const float z : {-1.68f, 1.68f}) {
    tent.detail += Beam({0, 0, z}, {0, 2.35f, z}, .06f, kTimber);
    tent.detail += Tube({{0, 2.2f, z}, {0, 0, z * 1.8f}}, .012f, 3, kCream);
  }
  return tent;
}

Piece Wheel(float radius) {
  const auto rim = [&](int sides) {
    // Four steps of v go round the rim's square section: outer bottom, outer top, inner top, inner
    // bottom and back to the start. The thresholds fall between those steps, so rounding cannot
    // move a corner.
    return Surface(sides, 4, [&](float u, float v) {
      const float r = radius - (v > .3f && v < .8f ? .08f : 0);
      const float y = v > .1f && v < .6f ? .035f : -.035f;
      return Vertex{{r * sin(u * kTau), y, r * cos(u * kTau)}, v < .25f ? kIron : kOchre * .85f};
    });
  };
  Piece wheel{.detail = rim(14), .far = rim(7)};
  wheel.detail += Lathe({{.07f, -.12f}, {.11f, 0}, {.06f, .14f}}, 5, kDarkWood);
  // Each tube crosses the whole wheel, so six of them, 30 degrees apart, make twelve spokes. Their
  // ends stop .05 short of the radius, inside the rim, which is .08 deep.
  const Shape spokes = Tube({kZ * (.05f - radius), kZ * (radius - .05f)}, .026f, 3, kOchre * .85f);
  for (int i = 0; i < 6; ++i) wheel.detail += spokes.Turned({0, i * 30, 0});
  // The wheel is modelled lying flat about the y axis; this turn lays its axle along x.
  return wheel.Turned({0, 0, -90});
}

Piece Wagon(bool covered, Rgb paint) {
  Piece wagon = WagonBed(paint);
  for (const float x : {-.86f, .86f}) {
    wagon += Wheel(.7f).At({x, .7f, -1});
    wagon += Wheel(.55f).At({x, .55f, 1.1f});
  }
  wagon.detail += Beam({0, .6f, 1.1f}, {0, .08f, 3.9f}, .09f, kTimber);
  if (covered) {
    wagon.solid += WagonCanvas();
    // This reaches from 1.4 to 2.7, just over the top of the canvas at 2.68.
    wagon.collision += Block({1.6f, 1.3f, 3.1f}).At({0, 1.4f, -.15f});
  }
  return wagon;
}

Piece WreckedWagon() {
  Piece bed = WagonBed(kGreyWood);
  // The bed is about to be tilted, and its barrier would tilt with it. It is cleared here and an
  // upright one is added once the wreck has been turned.
  bed.barrier = {};
  for (const float z : {-1.3f, -.3f, .7f}) {
    std::vector<Vec3> hoop;
    // Points are 30 degrees apart, so seven make a full arch. The hoop at z = .7 gets four and
    // breaks off at its top.
    for (int i = 0; i < (z > 0 ? 4 : 7); ++i)
      hoop.push_back({.7f * cos(i * kPi / 6), 1.4f + 1.1f * sin(i * kPi / 6), z});
    bed.solid += Tube(hoop, .035f, 3, kPost);
  }
  for (const float z : {-1.f, 1.1f}) bed += Wheel(.62f).At({.86f, .65f, z});
  Piece wreck = bed.Turned({4, 0, 24}).At({.3f, -.38f, 0});
  // This wheel joins after the bed has been turned, so it lies almost flat on the ground instead
  // of sharing the tilt.
  wreck += Wheel(.7f).Turned({0, 0, 82}).At({-1.9f, .12f, .9f});
  wreck.barrier += Block({2, 1.2f, 3.3f});
  return wreck;
}

// The legs and braces are plain beams, their own collision, so that the camera stops at each of
// them; nobody walks in among them, since the barrier fills the space between the feet.
Piece WaterTower() {
  const Shape trestle = Trestle(2.2f, 1.48f, 10.2f, 2, .28f);
  Piece tower{.solid = trestle, .collision = trestle, .barrier = Block({4.5f, 2, 4.5f})};
  // One plain column stands in for the deck, the tank and the roof, which are never wider than it
  // except at the deck's corners.
  tower.collision += Column(2.4f, 5.8f).At(kY * 10.25f);
  Shape tank = Box({4.8f, .2f, 4.8f}, kPost);
  tank += Staved(Lathe({{2.05f, .05f}, {2.05f, 1.9f}, {2.05f, 3.8f}}, 20, Hex(0xa9764a)));
  for (const float y : {.4f, 1.8f, 3.2f}) tank += Hoop({2.09f, y}, {2.09f, y + .13f}, 20);
  tank += Staved(Lathe({{2.35f, 3.75f}, {.1f, 5.2f}, {.03f, 5.9f}}, 12, kRed * .85f));
  const Shape spout = Tube({{0, .4f, -2}, {0, .05f, -3}, {0, -1.6f, -3.5f}}, .13f, 6, kIron);
  tank += spout;
  tower.solid += tank.At(kY * 10.25f);
  // The spout reaches 3.5 out from the centre, well past the column's 2.4, so it needs collision
  // of its own.
  tower.collision += spout.At(kY * 10.25f);
  return tower;
}

Piece Windmill() {
  const Shape trestle = Trestle(1.4f, .25f, 9.5f, 3, .17f);
  Piece mill{.solid = trestle, .collision = trestle, .barrier = Block({3, 2, 3})};
  // The head is built round the origin with its shaft along z, so that blades can be turned about
  // it, and is lifted to 9.9 as a whole.
  Shape head = Beam(kZ * -.6f, kZ * 2.f, .1f, kIron);
  head +=
      Extrude({{1.2f, -.12f}, {2.7f, -.55f}, {2.45f, 0}, {2.7f, .55f}, {1.2f, .12f}}, .04f, kRed)
          .Turned({0, -90, 0});
  for (int i = 0; i < 14; ++i) {
    const Rgb tin = i % 2 ? kSteel : kCream;
    Shape blade;
    // One long edge of the blade lies further forward than the other, which pitches it by about 23
    // degrees at the tip.
    blade.Quad({{-.06f, .35f, -.03f}, tin}, {{-.28f, 1.8f, -.14f}, tin}, {{.28f, 1.8f, .1f}, tin},
               {{.06f, .35f, .03f}, tin});
    head += blade.TwoSided().Turned({0, 0, i * 360.f / 14}).At(kZ * -.6f);
  }
  // A hoop faces outwards only, so it is made two-sided to be seen from within the wheel as well.
  head += Hoop({1.25f, -.04f}, {1.25f, .04f}, 14).TwoSided().Turned({90, 0, 0}).At(kZ * -.6f);
  mill.solid += head.At(kY * 9.9f);
  const Shape platform = Box({1.3f, .08f, 1.3f}, kTimber).At(kY * 8.f);
  mill.solid += platform;
  mill.collision += platform;
  mill.solid += Beam({}, kY * 9.9f, .07f, kIron);
  return mill;
}

Piece Well() {
  const std::vector<Vec2> profile = {{1.05f, -.1f}, {1.05f, .3f}, {1.03f, .6f}, {1.1f, .62f},
                                     {1.1f, .9f},   {.78f, .9f},  {.78f, .35f}};
  Piece well{.solid = Lathe(profile, 10, kFieldstone).Mottled(.09f),
             .collision = Column(1.1f, .9f)};
  // The water lies inside the inner wall, just above the .35 where the wall's profile ends, so no
  // gap shows.
  well.solid += Lathe({{.78f, .36f}, {.78f, .4f}}, 10, Hex(0x2c4a58));
  well.solid += Beam({.95f, .8f, 0}, {.95f, 2.6f, 0}, .14f, kPost).Mirrored();
  // The order matters: one slope is tilted and moved aside, mirrored into a pair, and only then
  // turned so that the ridge runs over both posts.
  well.solid += Box({1.15f, .07f, 2.5f}, kRed)
                    .Turned({0, 0, -32})
                    .At({.46f, 2.65f, 0})
                    .Mirrored()
                    .Turned({0, 90, 0});
  well.detail += Log({-1.1f, 1.85f, 0}, {1.1f, 1.85f, 0}, .09f, kTimber);
  well.detail += Tube({kY * 1.85f, kY * 1.3f}, .015f, 3, kCream);
  well.detail += Staved(Lathe({{.12f, 1.05f}, {.17f, 1.32f}}, 7, kTimber));
  return well;
}

Piece TelegraphPole() {
  Piece pole{.solid = Lathe({{.12f, -.3f}, {.11f, 2}, {.08f, 7}}, 5, kPost),
             .barrier = Column(.13f, 2),
             .sightStop = Column(.1f, 7)};
  pole.solid += Box({1.7f, .1f, .1f}, kTimber).At({0, 6.5f, -.1f});
  pole.detail += Beam({0, 5.9f, -.1f}, {.5f, 6.5f, -.1f}, .04f, kIron).Mirrored();
  pole.detail += Lathe({{.05f, 0}, {.03f, .15f}}, 5, kTeal).At({.72f, 6.55f, -.1f}).Mirrored();
  return pole;
}

Piece Wire(Vec3 from, Vec3 to) {
  constexpr int kSteps = 8;
  std::vector<Vec3> path;
  for (int i = 0; i <= kSteps; ++i) path.push_back(Sagging(from, to, float(i) / kSteps));
  return {.detail = Tube(path, .012f, 3, kDarkWood)};
}

Piece Bunting(Vec3 from, Vec3 to) {
  const Rgb colours[] = {kScarlet, kCream * 1.1f, kBlue};
  // The count is cut to a whole number and the loop skips both ends: 10 m gives 18 parts and 17
  // flags. A span under 1.1 m gets the wire alone.
  const int count = distance(from, to) / .55f;
  Shape flags;
  for (int i = 1; i < count; ++i) {
    // Each flag takes .72 of its part, and both corners use the wire's own curve, so the flags
    // hang from it.
    const Vec3 a = Sagging(from, to, (i - .36f) / count), b = Sagging(from, to, (i + .36f) / count);
    const Vec3 tip = (a + b) / 2.f + Vec3(.06f * Hash(i, 1), -.46f, .16f * Hash(i));
    flags.Triangle({a, colours[i % 3]}, {b, colours[i % 3]}, {tip, colours[i % 3]});
  }
  Piece bunting = Wire(from, to);
  // Wire fills only the detail, so setting the solid here overwrites nothing.
  bunting.solid = flags.TwoSided();
  return bunting;
}

Piece Fence(const std::vector<Vec3>& feet) {
  Piece fence;
  // The seed comes from the first foot, so a fence looks the same whenever it is built in the same
  // place. There must be at least one foot.
  Dice dice{int(feet[0].x * 7 + feet[0].z)};
  for (size_t i = 0; i < feet.size(); ++i) {
    const Vec3 top{dice(-.08f, .08f), dice(1.2f, 1.4f), dice(-.08f, .08f)};
    fence.solid += Beam(feet[i] - kY * .2f, feet[i] + top, .13f, kTimber * .8f);
    // The first post has no neighbour behind it, so rails and barriers start from the second.
    if (i == 0) continue;
    for (const float y : {.5f, 1.f}) {
      const Vec3 from = feet[i - 1] + kY * (y + dice(-.08f, .08f));
      const Vec3 to = feet[i] + kY * (y + dice(-.08f, .08f));
      fence.solid += Tube({from, to}, .062f, 3, kGreyWood * dice(.85f, 1.1f));
    }
    fence.barrier += Slab(feet[i - 1], feet[i], 1.3f, .15f);
    // This is as high as the tallest post can be, 1.4, whereas the barrier needs only to stop
    // feet.
    fence.sightStop += Slab(feet[i - 1], feet[i], 1.4f, .15f);
  }
  return fence;
}

Piece Railing(Vec3 from, Vec3 to, Rgb colour) {
  // The collision starts .15 up and ends level with the barrier at 1, which leaves the gap under
  // the lower rail open to shots but not to feet.
  Piece railing{.solid = Beam(from + kY * .95f, to + kY * .95f, .1f, colour),
                .detail = Beam(from + kY * .15f, to + kY * .15f, .07f, colour),
                .collision = Slab(from + kY * .15f, to + kY * .15f, .85f, .1f),
                .barrier = Slab(from, to, 1, .1f)};
  // A railing of 3.2 m is cut into 10 parts of .32 and gets 9 balusters; none stands at either
  // end.
  const int count = distance(from, to) / .3f;
  for (int i = 1; i < count; ++i) {
    const Vec3 p = mix(from, to, float(i) / count);
    railing.detail += Tube({p + kY * .15f, p + kY * .95f}, .036f, 3, colour);
  }
  return railing;
}

}  // namespace dw::baker::props
