/*
 * Builds the mine's props, each as a Piece about its own origin, mostly standing on y = 0 with the
 * front toward -Z. A piece carries separate shapes for what is drawn, what is solid, what stops
 * shots and what keeps walkers off, and these often differ on purpose. Small helpers give timber,
 * nuggets and ore, and larger pieces take in smaller ones, such as lanterns, carts and tools.
 * Seeds drive the variation, so the same arguments give the same piece.
 */
#include "baker/places/mine/works.h"

#include "baker/places/indoors/glow.h"
#include "baker/places/path.h"
#include "baker/scenery/lettering.h"
#include "baker/scenery/nature.h"
#include "baker/scenery/props.h"

namespace dw::baker::mine {
namespace {

using namespace palette;

constexpr Rgb kProp = Hex(0x77553a), kRust = Hex(0x8a4a30);
// Shared by Track and Cart; the wheels fit the rails only while both use it.
constexpr float kHalfGauge = .5f;

Shape Baulk(Vec3 from, Vec3 to, float thickness, float tint = 1) {
  // The finer mesh is for drawing; collision shapes use a plain Beam between the same points.
  return Tessellated(Beam(from, to, thickness, kProp * tint), 2.8f);
}

Shape Nugget(float size, Rgb colour) {
  // Four sides and two points make an octahedron, tilted so that it does not sit square.
  return Lathe({{0, -size}, {size, 0}, {0, size}}, 4, colour).Turned({25, 0, 20});
}

// A mound of broken stone with gold in it.
Shape Ore(Vec3 radius, int seed) {
  Dice dice{seed};
  Shape ore = Ellipsoid(radius, 8, kStone * .85f).Displaced(radius.y * .2f, 3).Mottled(.12f);
  for (int i = 0; i < 14; ++i) {
    // Turns of 137.5 degrees spread the nuggets without visible rows. The upward part is at least
    // .4, so none lands on the underside.
    const Vec3 way = normalize(Raised(Heading(i * 137.5f), dice(.4f, 2)));
    const Shape nugget = Nugget(dice(.06f, .14f), kGold).Turned({0, dice(0, 90), 0}).Mottled(.22f);
    // At .94 of the radius a nugget sits partly sunk in the stone.
    ore += Glowing(nugget, .6f).At(way * radius * .94f);
  }
  return ore;
}

Vec3 RightOf(const std::vector<Vec3>& line, size_t i) {
  // Looks from the point before to the point after, held within the line at both ends. The line
  // needs two distinct points to have a direction. The cross with kY keeps the result level on a
  // slope.
  const Vec3 ahead = line[std::min(i + 1, line.size() - 1)] - line[i - (i > 0)];
  return Normalised(cross(kY, ahead));
}

// Pines against the sky, facing -Z and standing on y = 0.
Shape ForestView(Vec2 size) {
  constexpr Rgb kMist = Hex(0xf4f6d2);
  Shape view = Panel(size, kMist, Hex(0xd4ecf0)).At(kY * size.y / 2.f);
  for (int i = 0; i < 8; ++i) {
    // Stepping by 3 modulo 8 visits the places 0, 3, 6, 1, 4, 7, 2, 5, so the taller, later trees
    // are spread across the view.
    const float x = (i * 3 % 8 / 7.f - .5f) * (size.x - 1), height = 1.7f + i * .2f;
    const Rgb green = mix(kMist, Hex(0x5f9a58), .25f + i * .07f);
    for (int tier = 0; tier < 3; ++tier) {
      const float half = .5f - tier * .11f, y = .9f + height * tier * .24f;
      // Each tree stands .004 before the last, which keeps them from sharing a plane. The ground
      // strip at -.04 lies before them all and covers their feet.
      const float z = -.004f * (i + 1);
      view.Triangle({{x - half, y, z}, green}, {{x, y + height * .45f, z}, green},
                    {{x + half, y, z}, green});
    }
  }
  return view += Panel({size.x, 1}, Hex(0xf0dcae), Hex(0xb9d488)).At({0, .5f, -.04f});
}

}  // namespace

Piece HangingLantern(float range, float chain) {
  Piece lantern = props::Lantern(true).Scaled(Vec3(1.25f));
  lantern.glow = glow::Halo(1.3f, glow::kLamplight * .85f).At(kY * .2f);
  // Set after the scaling, so the range stays as the caller gave it.
  lantern.lamps = {{kY * .2f, range, 2}};
  // Lowered before the chain is added: the origin is the hook, and the chain hangs from it down to
  // -chain.
  lantern = lantern.At(kY * (-.75f - chain));
  lantern.solid += Tube({{}, kY * -chain}, .018f, 3, kInk);
  return lantern;
}

Piece LanternPost() {
  // Starts below the ground so that no gap shows on an uneven floor.
  Piece post{.solid = Baulk(-kY * .3f, kY * 3.7f, .18f),
             .collision = Beam(-kY * .3f, kY * 3.7f, .18f, {}),
             .barrier = Column(.12f, 2)};
  post.solid += Beam({0, 3.5f, .15f}, {0, 3.5f, -.95f}, .11f, kProp);
  post.solid += Beam({0, 2.9f, 0}, {0, 3.5f, -.55f}, .07f, kProp);
  return post += HangingLantern(10).At({0, 3.48f, -.85f});
}

// The posts, the cap and the braces under it are their own collision, so that the camera of one
// who walks the gallery stops at them; the barrier at each foot already keeps walkers off.
Piece TimberSet(int seed) {
  constexpr float kCap = kSetHeadroom + .15f, kLean = .25f;
  Dice dice{seed};
  const Vec3 capLeft{-3.7f, kCap + dice(-.08f, .08f), 0},
      capRight{3.7f, kCap + dice(-.08f, .08f), 0};
  Piece set{.solid = Baulk(capLeft, capRight, .42f),
            .collision = Beam(capLeft, capRight, .42f, {})};
  for (const float side : {-1, 1}) {
    // The foot stands .25 outside the half width and the head .25 inside, so each post leans in by
    // .5.
    const float foot = side * (kSetHalfWidth + kLean), head = side * (kSetHalfWidth - kLean);
    // The head ends at the height of the cap without its tilt; that is at most .08 off, which the
    // thick cap hides.
    const Vec3 postFoot{foot, -.5f, 0}, postHead{head, kCap, dice(-.04f, .04f)};
    set.solid += Baulk(postFoot, postHead, .38f, dice(.85f, 1.1f));
    const Shape brace =
        Beam({head + side * .1f, kCap - 1.2f, 0}, {head - side * 1.1f, kCap, 0}, .22f, kProp * .9f);
    set.solid += brace;
    set.collision += Beam(postFoot, postHead, .38f, {});
    set.collision += brace;
    const Shape strap = Box({.44f, .12f, .44f}, kIron).At({mix(foot, head, .78f), kCap - 1.25f, 0});
    set.detail += strap;
    set.collision += strap;
    set.barrier += Column(.25f, 2).At(kX * foot);
    // Lagging holds back the loose rock behind some posts.
    for (int i = seed % 3 ? 4 : 0; i < 4; ++i) {
      // Only seeds that divide by 3 get here; for the others the loop starts at its end. The four
      // boards step inward by .04 each, to follow the leaning post.
      set.solid += Box({.07f, .3f, dice(2.4f, 3.4f)}, kProp * dice(.8f, 1.15f))
                       .Turned({dice(-3, 3), 0, 0})
                       .At({foot + side * (.12f - i * .04f), .5f + i * .45f, dice(-.3f, .3f)});
    }
  }
  for (const float x : {-2.f, -.7f, .7f, 2.f}) {
    const Shape board = Box({.35f, .08f, dice(2, 3)}, kProp * dice(.7f, 1)).At({x, kCap + .28f, 0});
    set.solid += board;
    set.collision += board;
  }
  return set;
}

Piece Portal() {
  constexpr Vec2 kGate{4.4f, 4.2f}, kWall{10, 7.5f};
  // The collision closes the gate as well as the wall, because the forest behind it is only a flat
  // panel.
  Piece portal{
      .solid = Tessellated(PlankWall(kWall, .4f, kProp * .85f, 2), 1.5f).At({0, -.3f, .1f}),
      .unlit = ForestView(kGate),
      .collision = Block({kWall, .4f}).At({0, -.3f, .2f}),
      .lamps = {{{0, 2.2f, -2}, 11, 1.2f}}};
  // One post is given and Mirrored adds its twin across x = 0, as in the other symmetric pieces
  // here.
  portal.solid += Baulk({kGate.x / 2, -.3f, -.15f}, {kGate.x / 2, kGate.y, -.15f}, .42f).Mirrored();
  portal.solid += Baulk({-2.9f, kGate.y, -.15f}, {2.9f, kGate.y, -.15f}, .48f);
  portal += Signboard("WAY OUT", {2, .5f}, kInk, kProp, kCream).At({0, kGate.y + .1f, -.46f});
  // Short, or the camera of one who arrives would stand in them and show their edges.
  for (const float y : {1.6f, 2.8f, 4.f})
    portal.glow += glow::Shaft({-2.6f, y, -.3f}, {2.6f, y, -.3f}, Vec3(0, -1, -.42f) * y,
                               glow::kDaylight * .12f);
  portal.glow += glow::Pool(5, glow::kDaylight * .45f).Scaled({.7f, 1, 1.4f}).At({0, .2f, -1});
  return portal;
}

Piece CaveIn(std::string_view warning) {
  Piece fall{.barrier = Block({9, 2, .4f})};
  for (int i = 0; i < 12; ++i) {
    // Four rows of three, each row 1.4 higher, .4 farther back and .4 to the side. Boulder 7 is in
    // row 2, at x = 0 + .8.
    const int row = i / 3;
    fall += rocks::Boulder(1.6f, i, kStone)
                .At({(i % 3 - 1) * 2.4f + row * .4f, row * 1.4f + .4f * Hash(i),
                     1.9f + row * .4f + .4f * Hash(i, 2)});
  }
  for (int i = 0; i < 3; ++i) {
    // Just in front of the posts of the timber set added below, whose faces are at about -.19.
    // Each plank is .01 farther out than the one under it.
    fall.solid += Box({7, .3f, .07f}, kGreyWood * (.9f + .1f * Hash(i)))
                      .Turned({0, 0, 7 * Hash(i, 4)})
                      .At({0, .7f + i * .75f, -.24f - i * .01f});
  }
  fall += Signboard(warning, {2, .6f}, kRed, kProp, kCream).Turned({0, 0, -6}).At({0, 1.8f, -.36f});
  fall += HangingLantern().At({1.4f, kSetHeadroom, -.1f});
  return fall += TimberSet(1);
}

Piece Track(const std::vector<Vec3>& line) {
  Piece track;
  for (size_t i = 0; i < line.size(); ++i) {
    // Taken from the position, so sleepers differ along the line and yet come out the same in each
    // bake.
    const int seed = line[i].x * 31 + line[i].z * 17;
    const Shape sleeper =
        Block({1.6f + .15f * Hash(seed), .16f, .26f}, kProp * (.75f + .12f * Hash(seed, 1)));
    track.detail +=
        sleeper.Placed(line[i] - kY * .09f, YawOf(Plan(RightOf(line, i))) - 90 + 4 * Hash(seed, 2));
    // A rail piece spans two points, so the first point gets only its sleeper.
    if (i == 0) continue;
    for (const float side : {-kHalfGauge, kHalfGauge}) {
      // Each end uses the sideways direction of its own point, so neighbouring pieces meet without
      // gaps in a bend.
      const auto edge = [&](size_t at, float across, float y, Rgb colour) {
        return Vertex{line[at] + RightOf(line, at) * (side + across) + kY * y, colour};
      };
      // The profile is open below, where nobody sees it. Face 1 is the top, worn to bright steel;
      // the sides are rusty.
      constexpr Vec2 kProfile[] = {{-.05f, .05f}, {-.04f, .15f}, {.04f, .15f}, {.05f, .05f}};
      for (int face = 0; face < 3; ++face) {
        const Vec2 a = kProfile[face], b = kProfile[face + 1];
        const Rgb colour = face == 1 ? kSteel : kRust * .7f;
        track.solid.Quad(edge(i - 1, a.x, a.y, colour), edge(i, a.x, a.y, colour),
                         edge(i, b.x, b.y, colour), edge(i - 1, b.x, b.y, colour));
      }
    }
  }
  return track;
}

Piece Trestle(const std::vector<Vec3>& line, float width, float drop) {
  constexpr int kBentEvery = 4;
  constexpr float kDeck = .14f, kTier = 3, kRideable = 4;
  Piece trestle;
  const auto at = [&](size_t i, float side, float y) {
    // Below the deck the legs spread by .1 for each unit down: with a width of 5.6 they stand 2.65
    // from the middle at the top and 3.65 at -10.
    return line[i] + RightOf(line, i) * side * (width / 2 - .15f - std::min(y, 0.f) * .1f) + kY * y;
  };
  for (size_t i = 1; i < line.size(); ++i) {
    const Vec3 from = line[i - 1] - kY * kDeck, to = line[i] - kY * kDeck;
    for (int plank = 0; plank < 2; ++plank) {
      // Two planks to each step, each covering .46 of it, which leaves narrow gaps.
      const Shape board =
          Slab(mix(from, to, plank * .5f), mix(from, to, plank * .5f + .46f), kDeck,
               width + .2f * Hash(i, plank), kProp * (1.05f + .14f * Hash(plank, i)));
      trestle.solid += Tessellated(board, 3.5f);
    }
    // Runs a tenth past both points, so that neighbouring slabs overlap and leave no crack.
    trestle.collision += Slab(mix(from, to, -.1f), mix(from, to, 1.1f), kDeck, width);
    for (const float side : {-1, 1}) {
      trestle.solid += Beam(at(i - 1, side, -.3f), at(i, side, -.3f), .3f, kProp * .8f);
      // A narrow trestle carries carts only and goes without railing and barrier.
      if (width < kRideable) continue;
      trestle.solid += Beam(at(i - 1, side, 1.05f), at(i, side, 1.05f), .11f, kProp);
      if (i % 2) trestle.solid += Beam(at(i, side, 0), at(i, side, 1.2f), .15f, kProp * .9f);
      trestle.barrier += Slab(at(i - 1, side, 0), at(i, side, 0), 1.1f, .15f);
    }
  }
  // The bents stop shots and the camera of one who rides beneath them, but not him.
  const auto brace = [&](Vec3 from, Vec3 to) {
    const Shape timber = Beam(from, to, .15f, kProp * .85f);
    trestle.solid += timber;
    trestle.shotStop += timber;
  };
  for (size_t i = 1; i < line.size(); i += kBentEvery) {
    for (const float side : {-1, 1}) {
      trestle.solid += Baulk(at(i, side, -drop), at(i, side, -.2f), .3f);
      trestle.shotStop += Beam(at(i, side, -drop), at(i, side, -.2f), .3f, {});
      // Braces go down in tiers of 3 while a whole tier fits: a drop of 10 gets three, 6.5 gets
      // two. Doing this for both sides makes crosses.
      for (float y = -.4f; y - kTier > -drop; y -= kTier)
        brace(at(i, side, y), at(i, -side, y - kTier));
      // The last bent has no neighbour to brace against; the test also keeps i + 2 and i + 4
      // within the line.
      if (i + kBentEvery < line.size()) {
        brace(at(i, side, -2.2f), at(i + 2, side, -.3f));
        brace(at(i + kBentEvery, side, -2.2f), at(i + 2, side, -.3f));
      }
    }
    // Stops 1 short of the deck's level, so it blocks the way between the legs without reaching
    // those who cross above.
    trestle.barrier += Slab(at(i, -1, -drop), at(i, 1, -drop), drop - 1, .3f);
  }
  return trestle;
}

Piece Cart(int seed) {
  const Rgb paint = seed % 2 ? kRust : Hex(0x56666a);
  const auto ring = [](float y, float grown, Rgb colour) {
    return Ring{kY * y, Vec2(.42f, .68f) + grown, colour, {}, 8};
  };
  // The rings climb the outside, turn over the lip and go a little way down inside, where dark ink
  // makes the tub look deep.
  const Rings tub = {ring(.34f, 0, paint),     ring(.95f, .14f, kIron), ring(.95f, .18f, kIron),
                     ring(1.05f, .18f, kIron), ring(1.05f, .1f, kInk),  ring(.9f, .08f, kInk)};
  Piece cart{.solid = Loft(tub, 12, kY).Mottled(.04f), .collision = Block({1.15f, 1.1f, 1.7f})};
  const Shape wheel =
      Lathe({{.25f, 0}, {.2f, .03f}, {.2f, .09f}, {.06f, .07f}, {.05f, .13f}}, 8, kIron * 1.2f);
  for (const float z : {-.42f, .42f}) {
    // With the hub at .44 the tread covers .47 to .53, on a rail top that spans .46 to .54, and
    // the flange runs on the inner side.
    cart.solid += wheel.Turned({0, 0, -90}).At({kHalfGauge - .06f, .22f, z}).Mirrored();
    cart.detail += Beam({.43f, .36f, z * .7f}, {.57f, .96f, z * .7f}, .06f, kIron).Mirrored();
  }
  cart.solid += Box({.6f, .12f, 1.7f}, kDarkWood).At(kY * .3f);
  // Seeds that divide by 3 give an empty cart.
  if (seed % 3) cart.solid += Ore({.48f, .3f, .72f}, seed).At(kY * .95f);
  return cart;
}

Piece PowderStore(int seed) {
  Piece box{.solid = Box({1, .5f, .6f}, kRed, .02f).At(kY * .25f),
            .collision = Block({1, .5f, .6f})};
  for (const float yaw : {0, 180})
    box.lettering +=
        Lettering("POWDER", {.8f, .2f}, kCream).At({0, .26f, -.31f}).Turned({0, yaw, 0});
  Piece store = props::Barrel().At({1.45f, 0, .1f});
  // Two boxes side by side and a third on top, each turned a little by its own hash.
  for (const Vec3& at : {Vec3(-.52f, 0, 0), Vec3(.52f, 0, 0), Vec3(-.1f, .5f, 0)})
    store += box.Placed(at, 9 * Hash(seed, at.x * 10));
  return store;
}

Piece PropStack(int seed) {
  Dice dice{seed};
  Piece stack{.collision = Block({2.8f, 1, 1})};
  for (int i = 0; i < 9; ++i) {
    stack.solid +=
        Box({dice(2.6f, 3), .31f, .3f}, kProp * dice(.85f, 1.3f))
            .Placed({dice(-.15f, .15f), .16f + i / 3 * .33f, (i % 3 - 1) * .34f}, dice(-2, 2));
  }
  return stack;
}

Piece OreHeap(int seed) {
  // The ore is centred on the ground, so only its upper half shows. The barrier is wider than the
  // solid core and keeps feet off the sloping edge.
  return {.solid = Ore({1.5f, 1.05f, 1.2f}, seed),
          .collision = Column(.9f, 1),
          .barrier = Column(1.2f, 1)};
}

Piece Tools() {
  Shape pick = Beam({}, kY * 1.05f, .045f, kTimber * 1.2f);
  // One arm of the head, tapering to a point; Mirrored gives the other.
  pick += Loft({{{0, 1.03f, 0}, Vec2(.04f), kSteel},
                {{.2f, 1, 0}, Vec2(.03f), kSteel},
                {{.38f, .9f, 0}, Vec2(.004f), kSteel}},
               4)
              .Mirrored();
  Shape shovel = Beam(kY * .3f, kY * 1.35f, .04f, kTimber * 1.2f);
  shovel +=
      Extrude({{0, 0}, {.14f, .1f}, {.14f, .36f}, {-.14f, .36f}, {-.14f, .1f}}, .02f, kSteel * .8f);
  Piece tools = props::Barrel();
  tools.detail += pick.Turned({18, 0, 0}).At({0, 0, -.6f});
  // Leaned first and then swung about the barrel's axis. The other way round it would turn on the
  // spot.
  tools.detail += shovel.Turned({16, 0, 0}).At({0, 0, -.58f}).Turned({0, 75, 0});
  return tools;
}

Piece Bedroll() {
  Piece bed{Box({.85f, .12f, 1.9f}, kRed * .9f, .04f).At(kY * .05f)};
  bed.solid += Tube({{-.4f, .17f, .8f}, {.4f, .17f, .8f}}, .13f, 6, kCream);
  return bed;
}

Piece Headframe() {
  constexpr float kHeight = 8.4f, kFoot = 2.1f, kHead = 1;
  const auto corner = [](float y, float side) {
    // The half width shrinks from 2.1 at the ground to 1 at the top and is 1.55 halfway. Heights
    // below 0 carry the same slope on.
    const float half = mix(kFoot, kHead, y / kHeight);
    return Vec3(half * side, y, half);
  };
  // A face has a single leg, on its right corner; the four turns below supply the rest without
  // doubling any.
  Shape face = Baulk(corner(-.3f, 1), corner(kHeight, 1), .36f);
  for (const float y : {2.8f, 5.6f}) {
    face += Baulk(corner(y, -1), corner(y, 1), .24f);
    face += Beam(corner(y, -1), corner(y + 2.8f, 1), .15f, kProp * .85f).Mirrored();
  }
  Piece frame{.solid = Block({2.8f, .2f, 2.8f}, kProp).At(kY * kHeight),
              .collision = Block({3.4f, 1, 3.4f})};
  // The legs and braces stop the camera; the barrier round the collar keeps walkers out of them.
  for (int i = 0; i < 4; ++i) {
    frame.solid += face.Turned({0, i * 90, 0});
    frame.collision += face.Turned({0, i * 90, 0});
    frame.solid +=
        PlankWall({3.5f, 1}, .33f, kProp, i).At(kZ * -1.75f).TwoSided().Turned({0, i * 90, 0});
  }
  // Wider than the feet, which span 4.2.
  frame.barrier = Block({4.4f, 1.2f, 4.4f});
  // A nearly black slab inside the collar stands for the dark of the shaft.
  frame.unlit = Block({3.4f, .3f, 3.4f}, kInk * .3f);
  // Set off the centre, so that the rope from its rim hangs down the middle of the shaft.
  frame += props::Wheel(1.3f).Scaled({3, 1, 1}).Turned({0, 90, 0}).At({1.25f, kHeight + 1.1f, 0});
  // The rope ends at 3.3, where the two bars of the bucket's handle meet; these heights have to
  // change together.
  frame.solid += Tube({kY * (kHeight + 1.1f), kY * 3.3f}, .035f, 4, kCream * .7f);
  frame.solid += Lathe({{.45f, 1.8f}, {.65f, 2.6f}, {.58f, 2.6f}}, 8, kRust);
  frame.solid += Beam({.6f, 2.6f, 0}, kY * 3.3f, .04f, kIron).Mirrored();
  frame.solid += Ore({.55f, .3f, .55f}, 5).At(kY * 2.6f);
  frame += Signboard("SHAFT 2", {2, .55f}, kInk, kProp, kCream).At({0, 3.3f, -1.9f});
  for (const float side : {-1, 1}) frame += HangingLantern(12).At({side * 1.6f, 5.6f, -1.9f});
  return frame;
}

Piece OreBin() {
  Shape side = PlankWall({3, 2}, .33f, kProp * 1.1f, 6).At({0, 2.2f, -1.5f});
  // One corner post for each side, so the four turns give four posts.
  side += Baulk({1.5f, -.2f, -1.5f}, {1.5f, 4.4f, -1.5f}, .3f, .85f);
  side += Beam({-1.5f, 2.2f, -1.5f}, {1.5f, 2.2f, -1.5f}, .26f, kProp * .85f);
  side += Beam({-1.5f, .2f, -1.5f}, {1.5f, 2.2f, -1.5f}, .13f, kProp * .85f);
  Piece bin{.solid = Ore({1.4f, .8f, 1.4f}, 2).At(kY * 4.1f),
            .collision = Block({3, 2, 3}).At(kY * 2.2f),
            .barrier = Block({3.2f, 2, 3.2f})};
  for (int i = 0; i < 4; ++i) bin.solid += side.Turned({0, i * 90, 0});
  bin.solid += Box({2.9f, .1f, 2.9f}, kDarkWood).At(kY * 2.25f);
  bin.solid += Box({.9f, .25f, 1.5f}, kRust).Turned({-32, 0, 0}).At({0, 2.05f, -2});
  bin += Signboard("LUCKY STRIKE CO.", {2.7f, .55f}, kInk, kProp, kGold).At({0, 3.5f, -1.62f});
  // Stands crosswise under the mouth of the chute.
  return bin += Cart(1).Placed({0, 0, -2.7f}, 90);
}

Piece Scaffold(int seed) {
  constexpr float kDeck = 3, kHalf = 1.9f, kHalfDepth = .8f;
  // Only the +x half is built. The diagonals cross the middle, so mirroring them makes an X on
  // each long side.
  Shape half;
  for (const float z : {-kHalfDepth, kHalfDepth}) {
    half += Baulk({kHalf, -.3f, z}, {kHalf, kDeck + 1.9f, z}, .2f);
    half += Beam({kHalf, .4f, z}, {-kHalf, kDeck - .2f, z * 1.05f}, .1f, kProp * .85f);
    half += Beam({0, kDeck - .1f, z}, {kHalf + .3f, kDeck - .1f, z}, .18f, kProp);
  }
  half += Beam({0, kDeck + 1, -kHalfDepth}, {kHalf, kDeck + 1, -kHalfDepth}, .09f, kProp);
  // The frame and the deck stop shots and the camera; the barrier keeps walkers out from under
  // them.
  Piece scaffold{.solid = half.Mirrored(),
                 .barrier = Block({kHalf * 2, 2, kHalfDepth * 2 + .8f}),
                 .shotStop = half.Mirrored()};
  // Eleven planks, .38 apart and .35 wide, reach from about -2.08 to 2.08, just over the frame at
  // 1.9.
  for (int i = -5; i <= 5; ++i) {
    const Shape plank =
        Block({.35f, .06f, 2 + .15f * Hash(seed, i)}, kProp * (1.1f + .15f * Hash(i)))
            .At({i * .38f, kDeck, 0});
    scaffold.solid += plank;
    scaffold.shotStop += plank;
  }
  Shape ladder = Beam(kX * .26f, {.26f, 3.9f, 0}, .07f, kTimber * 1.2f).Mirrored();
  for (float y = .3f; y < 3.8f; y += .36f)
    ladder += Beam({-.26f, y, 0}, {.26f, y, 0}, .045f, kTimber * 1.2f);
  scaffold.solid += ladder.Turned({11, 0, 0}).At({-1, 0, -1.65f});
  // Odd seeds get tools, even ones a crate, set on top of the planks.
  scaffold += (seed % 2 ? Tools() : props::Crate(.75f)).At({.8f, kDeck + .06f, .2f});
  scaffold.solid += Beam({kHalf, kDeck + 1.7f, 0}, {kHalf, kDeck + 1.7f, -1.8f}, .1f, kProp);
  return scaffold += HangingLantern(11).At({kHalf, kDeck + 1.65f, -1.7f});
}

Piece Crystals(float size, int seed) {
  Dice dice{seed};
  Shape cluster;
  for (int i = 0; i < 7; ++i) {
    // Everything is built for a tallest prism of length 1, and the scaling at the end brings it to
    // size. The first prism is that one; six shorter ones lean out around it.
    const float length = i == 0 ? 1 : dice(.35f, .75f), radius = .05f + length * .08f;
    const Shape prism =
        Lathe({{radius * .7f, -.2f}, {radius, length * .78f}, {0, length}}, 5, kTurquoise);
    const Shape shaded = prism.Edited([&](Vertex& v) {
      // Shaded while the prism is still upright, so the facets and the fade from base to tip turn
      // along with it.
      const float facet = .8f + .25f * dot(v.normal, Vec3(.8f, .6f, 0));
      v.colour = mix(Hex(0x14608a), Hex(0x8affea), Clamp01(v.position.y / length)) * facet;
    });
    // Moved before it is turned, so the prisms lean away from a common root, one in each sixth of
    // the circle.
    cluster +=
        shaded.At(kZ * (i ? .1f : 0)).Turned({i ? dice(20, 52) : 6, i * 60 + dice(0, 30), 0});
  }
  // Shots and the camera meet the round of the prisms; the bed they grow from lies too low to come
  // between them and anyone.
  const Bounds prisms = BoundsOf(cluster);
  cluster = Glowing(cluster, .9f);
  const Shape bed = Ellipsoid({.36f, .3f, .36f}, 6, Hex(0x22606e)).Displaced(.07f, 5).Mottled(.2f);
  cluster += Glowing(bed, .55f).At(kY * -.14f);
  const Piece crystals{.solid = cluster,
                       .glow = glow::Halo(1.25f, kTurquoise * .3f).At(kY * .45f),
                       .shotStop = Ellipsoid(prisms.Size() * .8f, 6, {}).At(prisms.Centre())};
  return crystals.Scaled(Vec3(size));
}

// The tallest spike is its own collision. The others stop shots and the camera but not feet, for
// their feet spread out beyond the barrier, where walkers pass through them.
Piece Dripstone(float size, int seed) {
  Dice dice{seed};
  Piece spikes;
  for (int i = 0; i < 3; ++i) {
    // The three spikes measure 1, .7 and .4 of the size, and the shorter are thinner too: at size
    // 2 the radii are .4, .32 and .23.
    const float length = size * (1 - i * .3f), radius = .12f + length * .14f;
    // The root goes .5 below the origin, to be buried in the floor, or in the roof when the piece
    // is hung upside down.
    const std::vector<Vec2> profile = {{radius * 1.9f, -.5f},
                                       {radius * .85f, length * .2f},
                                       {radius * .55f, length * .62f},
                                       {0, length}};
    const Shape spike =
        Lathe(profile, 5, kStone * dice(1, 1.2f))
            .Turned({dice(-4, 4), 0, 0})
            .Placed(Raised(Heading(dice(0, 360)) * (i ? size * .25f : 0), 0), dice(0, 360));
    spikes.solid += spike;
    (i ? spikes.shotStop : spikes.collision) += spike;
  }
  return spikes;
}

Piece GoldLump(int seed) {
  // Has no collision or barrier of its own, so it blocks nobody.
  return {.solid = Ore({.85f, .65f, .65f}, seed),
          .glow = glow::Halo(.9f, kGold * .16f).At(kY * .4f)};
}

}  // namespace dw::baker::mine
