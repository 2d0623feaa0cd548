/*
 * Makes the smaller timber, iron and stone pieces that furnish the jail, its quarry and its
 * fences. A piece gathers visible shapes in `solid`, and where needed simpler volumes in
 * `barrier`, `sightStop` or `collision`, which are often much plainer than what is seen. Bars is
 * the shared part: the wagon here and the doors, gates and windows of the buildings are made from
 * it. Variation comes from Hash and from Dice seeded by the caller, and no state is kept between
 * calls.
 */
#include "baker/places/cell/site.h"
#include "baker/places/cell/structures.h"
#include "baker/scenery/buildings.h"
#include "baker/scenery/props.h"

namespace dw::baker::cell {
namespace {

using namespace palette;
using badlands::kPole;

constexpr Rgb kRust = Hex(0x84482e), kRope = Hex(0xb59b68);

// Hangs from its origin, so the caller places it at the beam. The loop ends .44 below `drop`: from
// the scaffold's beam at 5.9, a drop of 1.5 puts it at 3.96, or 1.86 above the deck.
Shape Noose(float drop) {
  Shape noose = Tube({{}, kY * -drop}, .03f, 3, kRope);
  noose += Tube({kY * (.25f - drop), kY * -drop}, .055f, 4, kRope);
  return noose += Tube({{}, {.16f, -.26f, 0}, {0, -.44f, 0}, {-.16f, -.26f, 0}, {}}, .03f, 3, kRope)
                      .At(kY * -drop);
}

}  // namespace

// A grille standing on y = 0 and centred on x. Callers shift it by half its width when they need a
// hinge at one edge.
Piece Bars(Vec2 size) {
  constexpr float kGap = .22f;
  // Cut to a whole number, with at least two gaps: a width of 1.2 gives 5 gaps of .24 and so 6
  // bars.
  const int gaps = std::max(2.f, size.x / kGap);
  // One filled block serves as barrier and sight stop, so the gaps between the bars count as
  // closed for both.
  const Shape grille = Block({size, .1f});
  Piece bars{.barrier = grille, .sightStop = grille};
  for (int i = 0; i <= gaps; ++i) {
    const float x = (float(i) / gaps - .5f) * size.x;
    bars.solid += Tube({kX * x, {x, size.y, 0}}, .032f, 3, mix(kIron, kRust, .4f + .4f * Hash(i)));
  }
  for (const float up : {.08f, .5f, .92f})
    bars.solid += Block({size.x, .07f, .05f}, kRust * .8f).At(kY * size.y * up);
  return bars;
}

Piece Scaffold() {
  constexpr float kDeck = 2.1f, kBeam = 5.9f;
  constexpr Vec2 kHalf{2.8f, 1.6f};
  Piece scaffold = buildings::Boards(kHalf.x * 2 + .4f, .3f, {0, kDeck, -kHalf.y - .2f},
                                     {0, kDeck, kHalf.y + .2f}, kGreyWood, 5);
  // Only the half at positive x is built, and Mirrored supplies the other. A brace that ends at x
  // = 0 thus meets its twin in the middle.
  Shape frame = Beam({kHalf.x - .2f, 0, .3f}, {kHalf.x - .2f, kBeam, .3f}, .28f, kPole);
  frame += Beam({kHalf.x - .2f, kBeam - 1.1f, .3f}, {kHalf.x - 1.2f, kBeam, .3f}, .16f, kPole);
  for (const float z : {-kHalf.y, kHalf.y}) {
    frame += Beam({kHalf.x, 0, z}, {kHalf.x, kDeck, z}, .24f, kPole);
    frame += Beam({kHalf.x, .2f, z}, {0, kDeck - .2f, z}, .14f, kPole * .85f);
    // Runs from one side to the other, so the two rounds of the loop cross in an X.
    frame += Beam({kHalf.x, .2f, z}, {kHalf.x, kDeck - .2f, -z}, .13f, kPole * .85f);
    frame += Box({kHalf.x, .26f, .2f}, kPole).At({kHalf.x / 2, kDeck - .18f, z});
  }
  scaffold.solid += frame.Mirrored();
  scaffold.solid += Box({kHalf.x * 2 + .6f, .3f, .3f}, kPole).At({0, kBeam, .3f});
  for (const int i : {-1, 0, 1})
    scaffold.solid += Noose(1.5f + .3f * Hash(i)).At({i * 1.2f, kBeam, .3f});
  scaffold.solid += Box({1, .95f, .06f}, kGreyWood * .8f).At({0, kDeck - .55f, -.3f});
  const Vec3 head(kHalf.x + .2f, kDeck, 0), foot(kHalf.x + 2.8f, 0, 0);
  // Eight treads at the ninths between head and foot leave out both ends, where the deck and the
  // ground are. Each is about .23 lower than the last.
  for (int step = 1; step < 9; ++step)
    scaffold.solid += Box({.32f, .06f, 1.2f}, kGreyWood).At(mix(head, foot, step / 9.f));
  for (const float z : {-.6f, .6f})
    scaffold.solid += Beam(head + kZ * z, foot + kZ * z, .16f, kPole);
  // Assigned, not added, so it replaces whatever the boards brought. The second block covers the
  // steps from x = 2.8 to 5.6, which closes the stair as well as the deck.
  scaffold.barrier = Block({kHalf.x * 2, 1.5f, kHalf.y * 2});
  scaffold.barrier += Block({2.8f, 1.5f, 1.2f}).At(kX * (kHalf.x + 1.4f));
  return scaffold;
}

Piece PrisonWagon() {
  constexpr float kFloorTop = 1.25f, kCage = 1.5f;
  Piece wagon = Obstacle(Block({1.7f, .6f, 3.3f}, kGreen * .9f).At(kY * (kFloorTop - .6f)));
  for (const float side : {-1, 1}) {
    wagon += Bars({3.2f, kCage}).Placed({side * .8f, kFloorTop, 0}, 90);
    wagon += props::Wheel(.7f).At({side, .7f, -1});
    wagon += props::Wheel(.55f).At({side, .55f, 1.15f});
  }
  // The rear grille has its edge on the hinge at x = -.8 and stands 65 degrees open.
  wagon += Bars({1.6f, kCage}).At(kX * .8f).Placed({-.8f, kFloorTop, -1.6f}, 65);
  wagon += Obstacle(Block({1.7f, kCage, .1f}, kGreen * .9f).At({0, kFloorTop, 1.6f}));
  wagon.solid += Box({1.95f, .16f, 3.7f}, kRust, .06f).At(kY * (kFloorTop + kCage + .06f));
  wagon.solid += Block({1.5f, .4f, .6f}, kLeather).At({0, 1.2f, 1.95f});
  wagon.solid += Beam({0, .65f, 1.6f}, {.3f, .05f, 4.2f}, .11f, kPole);
  // Has to stay after the parts above, whose own barriers, the open door's among them, it replaces
  // with one plain box. The sight stops of the bars are kept.
  wagon.barrier = Block({2.1f, 1.5f, 3.6f});
  return wagon;
}

Piece Sweatbox() {
  Piece box = Obstacle(Block({1.3f, 1.9f, 1.3f}, kRust));
  box.solid += Lathe({{1.05f, 1.9f}, {0, 2.2f}}, 4, kIron * 1.3f);
  for (const float y : {.2f, 1.f, 1.75f})
    box.solid += Block({1.35f, .09f, 1.35f}, kIron).At(kY * y);
  box.solid += Panel({.5f, .14f}, kInk, kInk).At({0, 1.45f, -.66f});
  return box;
}

Piece Pillory() {
  Piece pillory = Obstacle(Block({2.2f, .25f, 1.6f}, kLimestone * .85f));
  pillory.solid += Beam({.8f, 0, 0}, {.8f, 1.9f, 0}, .16f, kPole).Mirrored();
  pillory.solid += Box({1.6f, .5f, .08f}, kGreyWood).At(kY * 1.5f);
  // The middle hole has twice the radius of the outer two. The tubes are .1 long in a board of
  // .08, so their dark ends stand .01 proud and show on both faces.
  for (const float x : {-.45f, 0.f, .45f})
    pillory.solid += Tube({{x, 1.5f, -.05f}, {x, 1.5f, .05f}}, x ? .06f : .12f, 8, kInk);
  // Replaces the barrier of the stone base, leaving just the narrow frame to block the way.
  pillory.barrier = Block({1.8f, 1.5f, .3f});
  return pillory;
}

Piece BallAndChain() {
  // The radius is .18 but the centre is at .16, so the ball sinks a little into the ground. The
  // piece is given a solid and nothing else.
  Shape iron = Ellipsoid(Vec3(.18f), 8, kIron).Smoothed().At(kY * .16f);
  return {iron += Tube({{.1f, .2f, 0}, {.3f, .03f, .1f}, {.6f, .03f, -.1f}, {.9f, .03f, .15f}},
                       .025f, 3, kRust)};
}

Piece Flagpole() {
  Piece pole = Obstacle(Lathe({{.8f, 0}, {.7f, .5f}}, 6, kLimestone * .85f));
  pole.solid += Lathe({{.1f, 0}, {.05f, 10}}, 5, kCream);
  // `u` runs out from the pole and `v` up the cloth. The length varies with `v`, which makes the
  // outer edge ragged, and the droop grows with the square of x: nearly 1 at x = 2.1.
  pole.solid += Surface(7, 5, [](float u, float v) {
                  const float x = u * (2.1f + .5f * Hash(v * 5.01f));
                  return Vertex{{x, 8.5f + v * 1.3f - .22f * x * x, .16f * sin(x * 4 + v)},
                                u < .15f ? kCream : kOchre};
                }).TwoSided();
  return pole;
}

Piece Crane() {
  // The load hangs straight below the tip, on the opposite side of the mast from the two legs at z
  // = 4. A change to kTip has to be followed in kLoad, or the rope will slant.
  constexpr Vec3 kHead{0, 10, 0}, kTip{0, 8.4f, -6.5f}, kLoad{0, 3.6f, -6.5f};
  Piece crane = Obstacle(Beam({}, kHead, .4f, kPole));
  crane += Obstacle(Block({1.6f, .6f, 1.6f}, kLimestone * .85f));
  crane.solid += Beam(kY * .9f, kTip, .3f, kPole * 1.15f);
  for (const float x : {-3.6f, 3.6f}) crane += Obstacle(Beam({x, -.2f, 4}, kHead, .26f, kPole));
  crane.solid += Tube({kHead, kTip}, .04f, 3, kRope);
  crane.solid += Tube({kTip, kLoad + kY * 1.9f}, .04f, 3, kRope);
  // Works as a mirrored pair because kLoad lies on x = 0.
  crane.solid += Tube({kLoad + kY * 1.9f, kLoad + Vec3(.8f, 1, 0)}, .04f, 3, kRope).Mirrored();
  crane.solid += Box({1.8f, 1.1f, 1.1f}, kLimestone, .06f).At(kLoad + kY * .5f);
  crane.solid += Tube({{-.5f, 1.3f, .5f}, {.5f, 1.3f, .5f}}, .26f, 7, kRope);
  return crane += props::Wheel(.8f).At({.6f, 1.4f, .5f});
}

Piece Staging() {
  constexpr float kBay = 2.6f, kLift = 2.5f, kHalf = kBay * 1.5f;
  Piece staging{.barrier = Block({kHalf * 2, 1.5f, 1.6f})};
  // Posts at -3.9, -1.3, 1.3 and 3.9. The bound has 1 to spare, so that rounding in the float
  // steps cannot lose the last pair.
  for (float x = -kHalf; x < kHalf + 1; x += kBay) {
    for (const float z : {-.8f, .8f})
      staging.solid +=
          Beam({x, -.3f, z}, {x, kLift * 2 + 1.2f + .3f * Hash(x, z * 2), z}, .14f, kPole);
    // There is one bay fewer than there are pairs of posts, so the last pair starts no diagonal.
    if (x < kHalf - 1) staging.solid += Beam({x, 0, -.85f}, {x + kBay, kLift, -.85f}, .1f, kPole);
  }
  for (const float y : {kLift, kLift * 2}) {
    staging += buildings::Boards(kHalf * 2 + .5f, .4f, {0, y, -.9f}, {0, y, .9f}, kTimber, y);
    staging.solid += Box({kHalf * 2 + .7f, .16f, .12f}, kPole).At({0, y - .12f, -.88f});
  }
  staging.solid += badlands::Ladder({1.3f, 0, -2.2f}, {1.3f, kLift * 2 + .8f, -.9f});
  return staging += props::Barrel().At({-2.4f, kLift, 0});
}

Piece SawnSteps() {
  constexpr float kSide = 1.9f, kCourse = 1.15f;
  Piece steps;
  for (int row = 0; row < 3; ++row) {
    for (int column = -2; column <= 2; ++column) {
      // Rows climb by one course towards +z, give or take what Hash rounds to. In the front row a
      // -1 cancels the single course, and the block of no height is skipped.
      const int courses = row + 1 + std::round(Hash(column, row, 4));
      if (courses == 0) continue;
      steps += Obstacle(Block({kSide - .08f, courses * kCourse, kSide - .08f},
                              kLimestone * (.95f + .06f * Hash(column, row)))
                            .At(Vec3(column, 0, row - 1) * kSide));
    }
  }
  return steps;
}

Piece StoneStack(int seed) {
  constexpr Vec3 kBlock{1.5f, 1.02f, 1.05f};
  Dice dice{seed};
  Piece stack{.barrier = Block({3, 1.5f, 1})};
  for (const Vec2& at : {Vec2(-.8f, 0), {.8f, 0}, {dice(-.7f, .7f), 1}}) {
    // The third block, at level 1, lies on the other two and is built for even seeds only.
    if (at.y > 0 && seed % 2) break;
    const Mat4 placement = Placement({at.x, at.y * kBlock.y, dice(-.15f, .15f)}, dice(-7, 7));
    // Roughened before it is placed, and sunk by .04 so that no gap shows beneath. The collision
    // below uses the same placement but keeps the block's flat faces.
    stack.solid += Box(kBlock, kLimestone * dice(.86f, 1), .07f)
                       .At(kY * (kBlock.y / 2 - .04f))
                       .Displaced(.03f, 2)
                       .Transformed(placement);
    stack.collision += Block(kBlock).Transformed(placement);
  }
  return stack;
}

Piece Rubble(float radius, int seed) {
  const Rgb brick = badlands::AdobeWall().brick;
  Dice dice{seed};
  Piece heap{Lathe({{radius * .7f, -.05f}, {radius * .35f, .16f}, {0, .22f}}, 8, Hex(0xc4a070))
                 .Displaced(.08f, 1)};
  // The number of bricks follows the radius: 1.2 gives 20 and 1.8 gives 29.
  for (int i = 0; i < radius * 16; ++i) {
    // An even spread of distances, not of area, crowds the bricks towards the middle, where they
    // also lie higher: .28 at the centre against .02 at the rim.
    const float out = dice(0, 1);
    heap.solid += Box({.46f, .17f, .24f}, mix(brick, kLimestone, dice(0, .6f)))
                      .Turned({dice(-25, 25), dice(0, 180), dice(-20, 20)})
                      .At(Raised(Heading(dice(0, 360)) * out * radius, mix(.28f, .02f, out)));
  }
  return heap;
}

// Expects the feet in order, already at ground height. No feet give an empty piece, and a single
// foot gives a post without wire.
Piece WireFence(const std::vector<Vec3>& feet) {
  Piece fence;
  // A point on post i at height y. The lean grows with y, and because the wires use the same
  // function as the posts, they meet them however they tilt.
  const auto up = [&](int i, float y) {
    return feet[i] + Vec3(.1f * Hash(i), 1, .08f * Hash(i, 1)) * y;
  };
  for (size_t i = 0; i < feet.size(); ++i) {
    fence.solid += Beam(up(i, -.3f), up(i, 1.9f + .2f * Hash(i, 2)), .15f, kPole);
    fence.sightStop += Column(.1f, 2.1f).At(feet[i]);
    if (i == 0) continue;
    // The barrier spans the whole gap, but only the posts stop sight, so one can see through the
    // wire.
    fence.barrier += Slab(feet[i - 1], feet[i], 1.6f, .2f);
    for (const float y : {.6f, 1.1f, 1.6f}) {
      const Vec3 from = up(i - 1, y), to = up(i, y);
      // The middle of the wire is .08 lower than its ends, for the sag.
      fence.solid += Tube({from, (from + to) / 2.f - kY * .08f, to}, .018f, 3, kRust * .7f);
    }
  }
  return fence;
}

}  // namespace dw::baker::cell
