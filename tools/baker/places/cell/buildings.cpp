/*
 * Builds the jail's larger structures as pieces in their own space, with the front towards -z and
 * the ground at y = 0. Small helpers make the tiled roofs, barred windows, arch and bell gable,
 * and the public functions join these to adobe walls and to the grilles that Bars supplies. The
 * longest chain is the cell block: CellBlock asks CellRow for a storey, and CellRow asks
 * CellFittings for what stands in a doorway. Nothing is remembered between calls, and where a
 * finished piece stands and which way it is turned is left to the caller.
 */
#include "baker/scenery/buildings.h"
#include "baker/places/cell/structures.h"
#include "baker/scenery/lettering.h"
#include "baker/scenery/props.h"

namespace dw::baker::cell {
namespace {

using namespace palette;
using badlands::AdobeHouse, badlands::AdobeWall, badlands::kPole;

constexpr Rgb kPlaster = Hex(0xe2d2b2), kTile = Hex(0xb0603f), kFadedTeal = Hex(0x5f9490);
constexpr Rgb kGloom = Hex(0x3a302c);
constexpr float kStorey = 3.5f;

// Ridged courses that fall from z = `run` to the eaves at the origin. Some have slipped.
Shape TileRoof(float width, float run, float rise, int seed) {
  constexpr float kCourse = .42f;
  // The count is cut to a whole number and the courses then widen to fill the roof: 9.2 / .42
  // gives 21 courses of about .438 each.
  const int courses = width / kCourse;
  // A plain slab under the tiles, which shows where a course has slipped. Its profile is drawn
  // along x, and the turn makes it climb along z.
  Shape roof =
      Extrude({{0, -.16f}, {run, rise - .16f}, {run, rise - .04f}, {0, -.04f}}, width, kPole)
          .Turned({0, -90, 0});
  for (int i = 0; i < courses; ++i) {
    const float x = ((i + .5f) / courses - .5f) * width, half = width / courses / 2;
    // The share of the slope, counted from the eaves, that this course no longer covers. Noise up
    // to .35 adds nothing, so only some courses slip far.
    const float lost = std::max(0.f, Noise({i * .4f, seed, 0}) - .35f) + .03f * Hash(i, seed);
    const Rgb tint = mix(kTile, kPlaster, .14f + .14f * Hash(i, seed, 1));
    // `side` is -1, 0 or 1 across the course, and `up` goes from 0 at the eaves to 1 at the top.
    // The middle line is lifted by .13 to make the ridge.
    const auto at = [&](float side, float up) {
      return Vertex{{x + side * half, up * rise + (side ? 0 : .13f), up * run - .1f}, tint};
    };
    roof.Quad(at(-1, lost), at(-1, 1), at(0, 1), at(0, lost));
    roof.Quad(at(0, lost), at(0, 1), at(1, 1), at(1, lost));
    // Closes the lower end, which would otherwise be open under the ridge.
    roof.Triangle(at(-1, lost), at(0, lost), at(1, lost));
  }
  return roof;
}

// A dark, barred slit to set on a wall.
Piece BarredWindow(Vec2 size) {
  Piece window = Bars(size).At(kZ * -.08f);
  // Bars comes with a barrier because it also serves as doors and cages. On a wall it is not
  // wanted and is cleared, while the sight stop stays.
  window.barrier = {};
  window.solid += Panel(size, kGloom, kGloom * .6f).At({0, size.y / 2, -.04f});
  window.solid += Box({size.x + .5f, .18f, .22f}, kPole).At(kY * (size.y + .08f));
  return window;
}

// A curved gable with a bell in it, standing on y = 0.
Piece BellGable() {
  // One half of the outline: out along the base, up the stepped edge to the top at index 8, then
  // down round the bell's opening, which reaches from y = 1 to 2.75.
  const std::vector<Vec2> half = {{0, 0},       {3.4f, 0},     {3.4f, .5f},   {2.4f, .7f},
                                  {1.7f, 1.3f}, {1.35f, 2.2f}, {1.35f, 2.8f}, {.8f, 3.4f},
                                  {0, 3.65f},   {0, 2.75f},    {.45f, 2.6f},  {.65f, 2.2f},
                                  {.65f, 1},    {0, 1}};
  Shape gable = Extrude(half, .7f, kPlaster);
  // Tiles the edge from point 2 to point 8 only, so these indices must follow any change to the
  // outline. The warp stretches a beam from .16 to .88 in depth, which overhangs the .7 wall by
  // .09 on both faces.
  for (int i = 2; i < 8; ++i) {
    gable += Beam({half[i], 0}, {half[i + 1], 0}, .16f, kTile).Warped([](Vec3 p) {
      return p * Vec3(1, 1, 5.5f);
    });
  }
  Piece piece{gable.Mirrored()};
  // The bell is already round, so it is added after the mirroring and not doubled by it.
  piece.solid += Lathe({{.42f, 1.45f}, {.28f, 1.7f}, {.22f, 2.1f}, {.04f, 2.25f}, {.04f, 2.7f}}, 8,
                       Hex(0x5e7a66));
  return piece;
}

// The wall above a round arch, from its springing at y = 0.
Shape Arch(float radius, float height, float depth) {
  constexpr int kStones = 7;
  std::vector<Vec2> half = {{radius + .01f, height}, {0, height}};
  Shape stones;
  // Seven arcs have eight ends, so the loop runs once more for the outline than for the stones,
  // and the break skips the eighth stone.
  for (int i = 0; i <= kStones; ++i) {
    // The curve rises only .7 of the radius: with the gatehouse's 2.7 the crown is 1.89 above the
    // springing.
    half.push_back(Heading(90.f * i / kStones) * Vec2(radius, radius * .7f));
    const float angle = 90.f * (i + .5f) / kStones;
    if (i == kStones) break;
    stones += Box({.5f, .62f, depth + .16f}, kTile * (1.08f + .1f * Hash(i)))
                  .Turned({0, 0, -angle})
                  .At({Heading(angle) * (Vec2(radius, radius * .7f) + .25f), 0});
  }
  return (stones += Extrude(half, depth, kPlaster * .98f)).Mirrored();
}

Piece CellFittings(int number, bool open) {
  constexpr float kLeaf = 1.2f, kHeight = 2.5f;
  Piece fittings = Bars({kLeaf, kHeight}).At(kX * -kLeaf / 2.f);
  // The grille is first shifted so that its edge lies on the origin, then placed at x = 1.2. That
  // edge is therefore the hinge when the leaf swings by -105 degrees.
  fittings += Bars({kLeaf, kHeight}).At(kX * -kLeaf / 2.f).Placed(kX * kLeaf, open ? -105 : 0);
  fittings.solid += Block({.8f, .12f, 2}, kGreyWood).At({-1.1f, .45f, 2.7f});
  fittings.solid += Lathe({{.15f, 0}, {.2f, .32f}}, 6, kIron).At({1.1f, 0, 3.3f});
  fittings.lettering +=
      Lettering(std::to_string(number), {number > 9 ? .45f : .25f, .36f}, kRed * .8f)
          .At({-kCellWidth / 2 + .3f, 2.05f, -.31f});
  return fittings;
}

// `open` is an index counted from the low x end, not a painted number: with firstNumber 15 and
// open 1, it is cell 16 that stands open. An index outside the row leaves all cells shut.
Piece CellRow(int cells, int firstNumber, int open, float height) {
  const float half = cells * kCellWidth / 2;
  AdobeWall front{.height = height, .plaster = kPlaster, .decay = .22f};
  Piece row;
  for (int i = 0; i < cells; ++i) {
    const float middle = (i + .5f) * kCellWidth;
    // Openings are measured from the start of the wall but fittings from the middle of the row,
    // hence `middle` here and `middle - half` below.
    front.openings.push_back({{middle - 1.2f, 0}, {middle + 1.2f, 2.5f}});
    row += CellFittings(firstNumber + i, i == open).At({middle - half, 0, .25f});
    // Partitions stand between neighbours, so seven cells get six.
    if (i == 0) continue;
    row += Obstacle(Block({.3f, height - .5f, kCellDepth - .8f}, kPlaster * .7f)
                        .At({i * kCellWidth - half, 0, kCellDepth / 2}));
  }
  row.solid +=
      Tessellated(Panel({half * 2 - 1, height - .5f}, kPlaster * .55f, kGloom * 1.6f), 2.5f)
          .At({0, height / 2 - .25f, kCellDepth - .56f});
  // The house is centred on its origin, and half its depth brings the front to z = 0. It is built
  // last because `front` must first hold all its openings.
  return row += AdobeHouse({half * 2, kCellDepth}, front).At(kZ * kCellDepth / 2.f);
}

// The walk before the upper cells, on posts.
Piece Gallery(int cells) {
  constexpr float kOut = -1.7f;
  const float half = cells * kCellWidth / 2;
  Piece gallery =
      buildings::Boards(half * 2, .4f, {0, kStorey, kOut}, {0, kStorey, 0}, kGreyWood, 2);
  gallery.solid += Box({half * 2, .26f, .16f}, kPole).At({0, kStorey - .15f, kOut});
  for (int i = 0; i <= cells; ++i) {
    const Vec3 foot(i * kCellWidth - half, 0, kOut);
    gallery.solid += Beam(foot, foot + kY * (2 * kStorey - .6f), .2f, kPole);
    // The barrier is needed only at ground level and is 2 high, while the sight stop follows the
    // post for its whole 6.4.
    gallery.barrier += Column(.15f, 2).At(foot);
    gallery.sightStop += Column(.1f, 2 * kStorey - .6f).At(foot);
    // The last post has no bay after it, and bays 1, 5 and so on are left without a railing. Only
    // the railing's solid is taken, so any barrier it carries is left behind.
    if (i == cells || i % 4 == 1) continue;
    const Vec3 from = foot + kY * kStorey;
    gallery.solid += props::Railing(from, from + kX * kCellWidth, kFadedTeal).solid;
  }
  gallery.solid += TileRoof(half * 2 + .6f, 2.2f, .8f, 4).At({0, 2 * kStorey - .65f, kOut - .3f});
  return gallery;
}

}  // namespace

Piece Gatehouse() {
  constexpr float kRadius = 2.7f, kSpringing = 3.4f, kTop = 7.2f, kDepth = 3.4f;
  // The towers take the width that the passage leaves, so the whole stays kGatehouseWidth across
  // and meets the walls that BuildWalls starts at half that width.
  constexpr Vec2 kTower{kGatehouseWidth / 2 - kRadius, 4.8f};
  Piece gate;
  for (const float side : {-1, 1}) {
    const float x = side * (kRadius + kTower.x / 2);
    gate += AdobeHouse(kTower, {.height = 8.2f + side * .01f, .plaster = kPlaster}).At(kX * x);
    for (const float yaw : {0, 180}) {
      // The window is moved to the front face before it is turned about the tower's middle, so a
      // yaw of 180 puts it on the rear face.
      for (const float y : {2.f, 5.2f})
        gate += BarredWindow({.8f, 1.2f}).At({0, y, -kTower.y / 2}).Placed(kX * x, yaw);
    }
    gate += props::Lantern().At({side * (kRadius + .45f), 2.7f, -kTower.y / 2 - .25f});
  }
  gate += Obstacle(Arch(kRadius, kTop - kSpringing, kDepth).At(kY * kSpringing));
  gate += BellGable().At({0, kTop, -kDepth / 2 + .35f}).Scaled({.8f, 1, 1});
  gate += Signboard("COUNTY JAIL", {4.8f, .95f}, kFadedTeal * .7f, kPole, kCream * 1.15f)
              .Turned({0, 0, -2})
              .At({0, 6.5f, -kDepth / 2 - .1f});
  // One leaf with its hinge edge on the origin serves both sides. Shut, the left would lie at yaw
  // 0 and the right at 180, so -80 and -108 leave them 80 and 72 degrees open.
  const Piece leaf = Bars({kRadius, 3.6f}).At(kX * kRadius / 2.f);
  gate += leaf.Placed({-kRadius + .1f, 0, 1.6f}, -80);
  return gate += leaf.Turned({0, 0, -5}).Placed({kRadius - .1f, .1f, 1.6f}, -108);
}

Piece Watchtower(bool roofed) {
  constexpr float kSide = 4, kDeck = 8.2f, kEaves = kDeck + 2.6f, kReach = 2.6f;
  Piece tower = AdobeHouse(Vec2(kSide), {.height = kDeck, .plaster = kPlaster, .decay = .38f});
  tower.solid += Block({kReach * 2, .18f, kReach * 2}, kPole).At(kY * kDeck);
  // Each round builds the -z face with a single corner post and then turns it, so that four rounds
  // give four walls and four posts.
  for (int side = 0; side < 4; ++side) {
    Piece face = BarredWindow({.5f, 1.1f}).At({0, 5.4f, -kSide / 2});
    face.solid += Beam({1.5f, kDeck - 1.2f, -2}, {1.5f, kDeck, -kReach}, .16f, kPole).Mirrored();
    const float post = roofed ? kEaves : kDeck + 1.9f + Hash(side);
    face.solid += Beam({2.45f, kDeck, -2.45f}, {2.45f, post, -2.45f}, .2f, kPole);
    // Without a roof, sides 0 and 3 lose their planks, since both divide by 3.
    if (roofed || side % 3) {
      face.solid += PlankWall({kReach * 2, 1.1f}, .28f, kFadedTeal, side)
                        .TwoSided()
                        .At({0, kDeck + .15f, -kReach});
    }
    if (roofed) {
      // Narrows the roof towards its top and moves that top to the tower's axis, so four of them
      // meet as a pyramid. Dividing by 3.25 and not by the run of 3.2 keeps the width just above
      // zero at the peak.
      face.solid += TileRoof(6.4f, 3.2f, 1.7f, side + 9).Warped([](Vec3 p) {
        return Vec3(p.x * (1 - p.z / 3.25f), p.y + kEaves, p.z - 3.2f);
      });
    }
    tower += face.Turned({0, side * 90, 0});
  }
  return tower;
}

// Any count other than 1 gives two storeys, and `open` then applies to the lower row only. With
// seven cells the numbers run 1 to 7 below and 8 to 14 above, and the single row starts at 15 to
// follow on.
Piece CellBlock(int cells, int storeys, int open) {
  if (storeys == 1) {
    Piece block = CellRow(cells, 15, open, kStorey + .4f);
    block.solid +=
        TileRoof(cells * kCellWidth + .4f, kCellDepth + .8f, 1.1f, 7).At({0, kStorey + .35f, -.8f});
    return block;
  }
  Piece block = CellRow(cells, 1, open, kStorey);
  Piece upper = CellRow(cells, cells + 1, 1, kStorey + 1);
  upper.barrier = {};
  // Slightly larger and further forward than the row below, so that the two storeys' faces do not
  // lie in one plane and flicker.
  block += upper.Scaled({1.002f, 1, 1.006f}).At({0, kStorey, -.013f});
  block += Gallery(cells);
  return block += BellGable().Scaled(Vec3(1.15f)).At({0, 2 * kStorey + .8f, .3f});
}

Piece WardensHouse() {
  constexpr Vec2 kSize{9, 5.5f};
  constexpr float kFront = -kSize.y / 2, kPorch = kFront - 2.2f;
  Piece house = AdobeHouse(kSize, {.height = 4.6f, .plaster = Hex(0xdcb98c), .decay = .25f});
  house += buildings::Door(kFadedTeal, kPole).At(kZ * (kFront - .03f));
  for (const float x : {-2.8f, 2.8f}) {
    house += BarredWindow({1.1f, 1.2f}).At({x, 1.1f, kFront});
    // Mirrored about the window's own middle before the move to x, which gives a shutter on both
    // sides of it.
    house.solid += Block({.5f, 1.25f, .06f}, kFadedTeal)
                       .At({.85f, 1.08f, kFront - .06f})
                       .Mirrored()
                       .At(kX * x);
  }
  for (const float x : {-4.2f, -1.4f, 1.4f, 4.2f})
    house += Obstacle(Beam({x, 0, kPorch}, {x, 2.7f, kPorch}, .2f, kPole));
  // The eaves lie at z = -5.25, and the run of 2.5 brings the high edge to -2.75, exactly the
  // front wall.
  house.solid += TileRoof(9.2f, 2.5f, .7f, 2).At({0, 2.8f, kPorch - .3f});
  house += Signboard("WARDEN", {2.3f, .5f}, kCream, kPole, kInk).At({0, 3.2f, kPorch - .25f});
  return house += props::Bench().At({2.8f, 0, kFront - .5f});
}

Piece Stable() {
  constexpr float kHalf = 5.4f, kDepth = 4;
  const AdobeWall wall{.height = 3.9f, .plaster = Hex(0xdcb98c), .decay = .4f};
  Piece stable = wall.Between({-kHalf - .25f, kDepth}, {kHalf + .25f, kDepth});
  for (const float x : {-kHalf, kHalf}) stable += wall.Between({x, 0}, {x, kDepth - .25f});
  // Posts and partitions at a third of the half width cut the 10.8 into three stalls of 3.6.
  for (const float x : {-kHalf / 3, kHalf / 3}) {
    stable.solid += Beam({x, 0, 0}, {x, 3.3f, 0}, .22f, kPole);
    stable += Obstacle(Block({.12f, 1.3f, kDepth}, kGreyWood).At({x, 0, kDepth / 2}));
  }
  stable.solid += Box({kHalf * 2, .22f, .22f}, kPole).At(kY * 3.25f);
  stable.solid += TileRoof(kHalf * 2 - .5f, kDepth + .6f, .6f, 11).At({0, 3.4f, -.7f});
  // The second bale rests on the first at .55. The yaw comes from z, so z = 3 gives 0 degrees and
  // 1.8 gives -48.
  for (const Vec3& at : {Vec3(-3.8f, 0, 3), {-3.7f, .55f, 3.1f}, {-3.2f, 0, 1.8f}, {.4f, 0, 3.1f}})
    stable += props::HayBale().Placed(at, at.z * 40 - 120);
  return stable;
}

}  // namespace dw::baker::cell
