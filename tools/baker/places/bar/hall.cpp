/*
 * Builds the saloon's shell, stairs, gallery, wall hangings and stage as pieces added to one
 * shared Layout. The makers of wall pieces model them about their own origin, back towards +z and
 * front towards -z, and Place then moves each to its spot and turns it by one of the wall yaws.
 * BuildHall runs through shell, stairs, gallery and hangings before it hangs the chandeliers,
 * while BuildStage is a separate call. The parts fit because they share the constants of the plan,
 * but some positions, such as those of trusses and chandeliers, are plain numbers that have to be
 * kept in step by hand.
 */
#include "baker/places/bar/furniture.h"
#include "baker/places/bar/site.h"
#include "baker/places/indoors/glow.h"
#include "baker/scenery/lettering.h"
#include "baker/scenery/props.h"

namespace dw::baker::bar {
namespace {

using namespace palette;

// The plan measures 21.5 by 13.05 and its middle lies at (2.75, 2.475), not at the origin, so
// whatever is modelled about its own centre has to be placed at kMiddle.
constexpr Vec2 kSize{kEast - kWest, kNorth - kSouth};
constexpr Vec2 kMiddle{(kEast + kWest) / 2, (kNorth + kSouth) / 2};
constexpr float kDado = 1.15f;
constexpr Rgb kWallpaper = Hex(0x3f6656), kFloor = Hex(0x94683f);
// The stairs climb eastward from x = kStairFoot and fill the strip between z = kStairEdge and the
// north wall.
constexpr float kStairFoot = -1.2f, kStairEdge = 7.1f;

// Planks along x, centred on the origin and facing up, cut finely enough to hold shadows.
Shape Floorboards(Vec2 size, float cut, Rgb colour) {
  // Both counts are cut down to whole numbers, and the boards stretch to fill the size exactly: a
  // depth of 13.05 gives 50 planks of .261. A size below .26 in y, or below `cut` in x, would
  // leave none.
  const int planks = size.y / .26f, cuts = size.x / cut;
  return Surface(planks, cuts, [&](float u, float v) {
    // A board changes shade after six cuts along its plank. The hash of the plank shifts that
    // point, so that the joints of neighbouring planks do not line up.
    const int plank = u * planks, length = (v * cuts + 3 * Hash(plank) + 3) / 6;
    return Vertex{{(v - .5f) * size.x, 0, (u - .5f) * size.y},
                  colour * (1 + .1f * Hash(plank, length) + (plank % 2 ? .03f : -.03f))};
  });
}

Shape Timber(Vec3 from, Vec3 to, float thickness) {
  return Tessellated(Beam(from, to, thickness, kWalnut), 2);
}

// Panelling, striped paper, and bare planks above the height of the gallery.
Piece Wall(float length) {
  // Whole stripes and whole panels only, so that neither is cut off at a corner. A wall of 21.5
  // gets 107 stripes and 26 panels, with the pitch widened from .8 to .827 to fill the length.
  const int stripes = length / .2f, panels = length / .8f;
  Shape wall = Surface(4, stripes, [&](float up, float along) {
    return Vertex{{(along - .5f) * length, mix(kDado, kGalleryHeight, up), 0},
                  kWallpaper * (int(along * stripes) % 2 ? 1.f : 1.14f)};
  });
  const float pitch = length / panels;
  for (int i = 0; i < panels; ++i) {
    const float x = (i + .5f) * pitch - length / 2;
    // The room is on the -z side. Backing and raised panel stand .01 and .025 in front of the
    // paper's plane, which keeps the three surfaces from flickering through each other.
    wall += Panel({pitch, kDado}, kMahogany * .7f, kMahogany * .8f).At({x, kDado / 2, -.01f});
    const Rgb panel = kMahogany * (1.1f + .08f * Hash(i));
    wall += Panel({pitch - .18f, .68f}, panel * 1.1f, panel * .85f).At({x, .62f, -.025f});
  }
  const Shape planks = PlankWall({length, kCeiling - kGalleryHeight}, .35f, kOak * .85f, 4);
  wall += Tessellated(planks, 1.6f).At(kY * kGalleryHeight);
  // Skirting, dado rail, gallery beam and cornice. The test is strict, so the dado rail itself
  // still gets the thin timber.
  for (const float y : {.05f, kDado, kGalleryHeight - .1f, kCeiling - .1f}) {
    const float thickness = y > kDado ? .22f : .11f;
    wall += Timber({-length / 2, y, 0}, {length / 2, y, 0}, thickness);
  }
  // The collision block is .5 thick and centred .22 behind the paper, so its face stands just .03
  // into the room. The extra length makes the blocks of two walls overlap at the corners.
  return {.solid = wall, .collision = Block({length + 1, kCeiling, .5f}).At(kZ * .22f)};
}

void BuildShell(Layout& layout) {
  // One slab serves twice: sunk by its own thickness its top is the floor at y = 0, and unsunk it
  // rests on the ceiling height. It reaches .5 past the plan on each side, under the walls.
  const Shape slab = Block({kSize.x + 1, .3f, kSize.y + 1});
  layout.Place({.solid = Floorboards(kSize, .36f, kFloor), .collision = slab.At(kY * -.3f)},
               kMiddle);
  // Floorboards face up, so the ceiling is a floor turned over about x. It is cut far more
  // coarsely than the floor, at 1.5 against .36.
  layout.Place(
      {.solid = Floorboards(kSize, 1.5f, kFloor * .7f).Turned({180, 0, 0}), .collision = slab},
      Raised(kMiddle, kCeiling));
  layout.Place(Wall(kSize.x), {kMiddle.x, kNorth}, kOnNorth);
  layout.Place(Wall(kSize.x), {kMiddle.x, kSouth}, kOnSouth);
  layout.Place(Wall(kSize.y), {kEast, kMiddle.y}, kOnEast);
  layout.Place(Wall(kSize.y), {kWest, kMiddle.y}, kOnWest);

  // Three of these four positions also carry chandeliers in BuildHall, and the high south windows
  // in HangWalls sit midway between neighbours, as -3.3 does between -5.6 and -1. Move a truss and
  // those have to follow.
  for (const float x : {-5.6f, -1.f, 4.f, 9.f}) {
    Shape truss = Timber({x, kCeiling - .2f, kSouth}, {x, kCeiling - .2f, kNorth}, .36f);
    // `inward` carries the sign that makes each brace lean into the hall: +1.3 from the south
    // wall, -1.3 from the north.
    for (const auto& [z, inward] : {std::pair(kSouth, 1.3f), {kNorth, -1.3f}}) {
      truss += Timber({x, kGalleryHeight, z}, {x, kCeiling, z}, .3f);
      truss += Timber({x, kCeiling - 1.5f, z}, {x, kCeiling - .25f, z + inward}, .2f);
    }
    layout.Add({truss});
  }
}

// The sun comes in through an opening of this size about the origin, `height` above the floor.
Shape Sunlight(Vec2 size, float height, IVec2 panes) {
  // The ray drops exactly 1 for each unit of its length factor, so multiplying it by a height
  // gives the point where it meets the floor. From 2.2 up it lands 3.19 into the room and .77 to
  // the side.
  constexpr Vec3 kRay{.35f, -1, -1.45f};
  Shape light;
  for (const float y : {-.35f, 0.f, .35f}) {
    const Vec3 side = kX * size.x * .6f, middle = kY * y * size.y;
    light += glow::Shaft(middle - side, middle + side, kRay * (height + middle.y),
                         glow::kDaylight * .07f);
  }
  // An upright sheet crosses the three level ones, so that the beam does not vanish when seen edge
  // on. It stops at .8 of the way down.
  light += glow::Shaft(kY * size.y * -.6f, kY * size.y * .6f, kRay * height * .8f,
                       glow::kDaylight * .09f);
  // Panes are counted row by row. An opening of 1.5 by 1.8 with {2, 3} panes has panes of .75 by
  // .6, the first centred at (-.375, -.6). The .07 taken off each one leaves the shadow of the
  // glazing bars.
  const Vec2 pane = size / Vec2(panes);
  for (int i = 0; i < panes.x * panes.y; ++i) {
    const Vec2 centre = (Vec2(i % panes.x, i / panes.x) + .5f) * pane - size / 2.f;
    const Rgb colour = glow::kDaylight * Rgb(.3f, .27f, .22f);
    // Each point slides down the ray by its own height above the floor less .03, so the whole pane
    // ends up flat, .03 above the boards, and is stretched and slanted as real sunlight would be.
    light += Panel(pane - .07f, colour, colour * .75f).At({centre, 0}).Warped([&](Vec3 p) {
      return p + kRay * (height + p.y - .03f);
    });
  }
  return light;
}

// The street, dazzling after the lamplight: sand, roofs and sky.
Shape Outside(Vec2 size, float horizon, int seed) {
  Shape view = Panel(size, Hex(0xffe9c0), Hex(0xbfdcf0));
  // The view is centred on the origin, so the ground line lies at ground - size.y / 2. Houses
  // stand on that line and the sand fills what is below. With a height of 1.8 and a horizon of .15
  // it comes to -.63.
  const float ground = size.y * horizon;
  for (int i = 0; i < 3; ++i) {
    const float height = size.y * (.24f + .09f * Hash(seed, i));
    const Rgb front = mix(i % 2 ? kRed : kTeal, Hex(0xffe9c0), .62f + .1f * Hash(i, seed));
    view += Panel({size.x / 3, height}, front * 1.05f, front)
                .At({(i - 1) * size.x / 3, ground + (height - size.y) / 2, -.003f});
  }
  return view += Panel({size.x, ground}, Hex(0xf2cd96), Hex(0xffe9c0))
                     .At({0, (ground - size.y) / 2, -.003f});
}

Piece Window(float height, bool sunny, int seed) {
  constexpr Vec2 kOpening{1.5f, 1.8f};
  Piece window{.solid = Frame(kOpening, .13f, kCream * .8f).At(kZ * -.03f),
               .unlit = Outside(kOpening, .15f, seed).At(kZ * -.04f),
               .lamps = {{kZ * -1.2f, 4.5f, .55f}}};
  // One upright and two crossbars at .3 above and below the middle divide the opening into two by
  // three panes. The {2, 3} handed to Sunlight has to match them, or the light on the floor will
  // not fit the window.
  window.solid += Box({.05f, kOpening.y, .12f}, kWalnut);
  for (const float y : {-.3f, .3f})
    window.solid += Box({kOpening.x, .05f, .12f}, kWalnut).At(kY * y);
  window.solid += Drape(-.7f, 2.3f, .6f, kVelvet * .85f).At({1.05f, 1.12f, -.08f}).Mirrored();
  window.solid += Tube({{-1.2f, 1.12f, -.18f}, {1.2f, 1.12f, -.18f}}, .03f, 5, kBrass);
  if (sunny) window.glow = Sunlight(kOpening, height, {2, 3});
  // The window is modelled about its middle and lifted last. Sunlight has already used the same
  // height to reach the floor, so the two must stay equal.
  return window.At(kY * height);
}

Piece Entrance() {
  constexpr Vec2 kOpening{2, 2.8f};
  // Sun enters only through the strip from 1.9 to 2.8, above the swing leaves, whose tops reach
  // 1.92. The frame goes down to -.25, so its lower side is hidden under the floor.
  Piece door{.solid = Frame(kOpening + Vec2(.1f, .3f), .22f, kWalnut).At({0, 1.3f, -.06f}),
             .unlit = Outside(kOpening, .42f, 9).At({0, kOpening.y / 2, -.07f}),
             .glow = Sunlight({kOpening.x, .9f}, 2.35f, {1, 1}).At(kY * 2.35f),
             .lamps = {{{0, 1.8f, -1.4f}, 5, .6f}}};
  // One leaf, drawn from just beside the middle out to the jamb and rising towards the middle;
  // mirroring supplies the other. The eight slats end at about 1.49, below the lowest point of the
  // top edge at 1.6.
  Shape leaf =
      Extrude({{.02f, .62f}, {.95f, .5f}, {.95f, 1.6f}, {.55f, 1.7f}, {.25f, 1.9f}, {.02f, 1.92f}},
              .05f, kRed * .8f);
  for (int i = 0; i < 8; ++i)
    leaf += Box({.68f, .06f, .04f}, kRed * 1.15f).At({.48f, .75f + i * .105f, -.03f});
  door.solid += leaf.Mirrored().At(kZ * -.14f);
  return door;
}

Piece RoomDoor(std::string_view name) {
  // The lettering widens by .11 for each character, so \"OFFICE\" takes .66. More than nine
  // characters would run past the leaf, which is 1 wide.
  Piece door{.solid = Frame({1.05f, 2.2f}, .12f, kWalnut).At({0, 1.06f, -.03f}),
             .lettering = Lettering(name, {.11f * name.size(), .16f}, kGilt).At({0, 1.9f, -.09f})};
  door.solid += Block({1, 2.15f, .15f}, kMahogany * 1.1f);
  for (const float y : {.5f, 1.35f})
    door.solid +=
        Panel({.28f, .65f}, kMahogany * .9f, kMahogany * .7f).At({.2f, y, -.08f}).Mirrored();
  door.solid += Ellipsoid(Vec3(.04f), 5, kBrass).At({.41f, 1, -.11f});
  return door;
}

// Both ends are given at foot level and may differ in height, as on the stairs. One slab between
// them stops both movement and sight, so the gaps between spindles count as closed.
Piece Balustrade(Vec3 from, Vec3 to) {
  constexpr float kHeight = 1;
  const Shape stop = Slab(from, to, kHeight, .1f);
  Piece rail{.solid = Tessellated(Beam(from + kY * kHeight, to + kY * kHeight, .1f, kMahogany), 2),
             .barrier = stop,
             .sightStop = stop};
  const Shape spindle = Lathe({{.022f, 0}, {.048f, .3f}, {.02f, kHeight}}, 4, kCream * .9f);
  // Spindles start at 1 and stop before `count`, since posts stand at both ends. A run of .6 gives
  // a count of 2 and so one spindle, halfway.
  const int count = distance(from, to) / .24f;
  for (int i = 1; i < count; ++i) rail.solid += spindle.At(mix(from, to, float(i) / count));
  for (const Vec3& end : {from, to}) {
    rail.solid += Block({.16f, 1.15f, .16f}, kMahogany).At(end);
    rail.solid += Ellipsoid(Vec3(.09f), 6, kGilt).At(end + kY * 1.23f);
  }
  return rail;
}

void BuildStairs(Layout& layout) {
  constexpr int kSteps = 18;
  // Eighteen steps, each .2 high and about .32 deep.
  constexpr float kRun = (kGalleryWest - kStairFoot) / kSteps, kRise = kGalleryHeight / kSteps;
  constexpr float kWidth = kNorth - kStairEdge, kZMiddle = (kNorth + kStairEdge) / 2;
  // Walkers meet a smooth ramp instead of steps. It starts one run before the foot, so that it
  // touches the front edge of each tread, and it reaches the gallery's height one run early, level
  // with the last step.
  Piece stairs{.collision = Extrude({{kStairFoot - kRun, 0},
                                     {kGalleryWest, 0},
                                     {kGalleryWest, kGalleryHeight},
                                     {kGalleryWest - kRun, kGalleryHeight}},
                                    kWidth, {})
                                .At(kZ * kZMiddle)};
  for (int i = 0; i < kSteps; ++i) {
    // The middle of the tread. The first lies at a height of .2 and the last at 3.6, flush with
    // the gallery, which is why the height counts from i + 1.
    const Vec3 top{kStairFoot + (i + .5f) * kRun, (i + 1) * kRise, kZMiddle};
    const Rgb side = kMahogany * (i % 2 ? .95f : 1.08f);
    // Each step is a block standing on the floor, so the flank of the stairs is closed down to the
    // ground; the notice and a sconce in HangWalls hang on it.
    stairs.solid += Block({kRun, top.y - .04f, kWidth}, side).At(Flattened(top));
    stairs.solid += Box({kRun + .06f, .05f, kWidth + .08f}, kOak).At(top - kY * .025f);
    // The runner stands .01 proud of the tread, both on top and in front, and covers the riser as
    // well.
    stairs.solid +=
        Box({kRun + .08f, kRise, 1.05f}, kVelvet * .8f).At(top - kY * (kRise / 2 - .01f));
  }
  layout.Add(stairs);
  layout.Add(
      Balustrade({kStairFoot, .15f, kStairEdge}, {kGalleryWest, kGalleryHeight, kStairEdge}));
}

// A half rosette in the flag's colours, hanging from y = 0.
Shape Rosette() {
  return Surface(3, 12,
                 [](float out, float around) {
                   const Rgb colour = out < .33f ? kDenim : out < .66f ? kIvory : kScarlet;
                   // With twelve columns, angle * 12 moves on by half a turn from one column edge
                   // to the next, so the folds alternate forwards and back. Change the column
                   // count and this factor together.
                   const float angle = kPi * around, pleat = .03f * out * cos(angle * 12);
                   return Vertex{{.8f * out * cos(angle), -.68f * out * sin(angle), pleat}, colour};
                 })
      .TwoSided();
}

void BuildGallery(Layout& layout) {
  constexpr Vec2 kDeck{kEast - kGalleryWest, kNorth - kGalleryEdge};
  constexpr float kThickness = .22f;
  // The deck's free corner, at the head of the stairs. The deck runs from it to the east and north
  // walls, with its walking surface at exactly kGalleryHeight.
  constexpr Vec3 kCorner{kGalleryWest, kGalleryHeight, kGalleryEdge};
  Piece deck{.solid = Floorboards(kDeck, .7f, kFloor),
             .collision = Block({kDeck.x, kThickness, kDeck.y}).At(kY * -kThickness)};
  deck.solid += Floorboards(kDeck, 1, kFloor * .8f).Turned({180, 0, 0}).At(kY * -kThickness);
  layout.Place(deck, kCorner + Raised(kDeck / 2.f, 0));
  // The two edge beams meet at the corner with slightly different heights and thicknesses, so that
  // their faces do not share a plane.
  layout.Add({Timber(kCorner - kY * .15f, kCorner + Vec3(kDeck.x, -.15f, 0), .32f)});
  layout.Add({Timber(kCorner - kY * .17f, kCorner + Vec3(0, -.17f, kDeck.y), .3f)});
  layout.Add(Balustrade(kCorner, kCorner + kX * kDeck.x));
  // This rail closes only the .6 between the gallery's edge and the stairs. Carried on to the
  // north wall it would bar the way up.
  layout.Add(Balustrade(kCorner, {kGalleryWest, kGalleryHeight, kStairEdge}));

  // The shaft ends at 3.3, just inside the underside of the edge beam at 3.29. It blocks sight
  // over its full height but movement only up to 2.
  Piece pillar{.solid = Lathe({{.17f, 0},
                               {.17f, .9f},
                               {.1f, 1},
                               {.13f, 1.5f},
                               {.09f, 2.7f},
                               {.15f, 2.8f},
                               {.13f, 3.3f}},
                              8, kMahogany),
               .barrier = Column(.15f, 2),
               .sightStop = Column(.15f, 3.3f)};
  pillar.solid += Beam({0, 2.8f, 0}, {.55f, 3.35f, 0}, .09f, kWalnut).Mirrored();
  // Bays of 2.9 start at x = 4.6, 7.5 and 10.4. The first gets no pillar, which leaves the corner
  // by the stairs open. A fourth would start at 13.3, almost in the east wall.
  for (int i = 0; i < 3; ++i) {
    const float x = kGalleryWest + i * 2.9f;
    if (i > 0) layout.Place(pillar, {x, kGalleryEdge});
    layout.Place({Rosette()}, {x + 1.45f, kGalleryHeight + .55f, kGalleryEdge - .2f});
    layout.Place(RoomDoor(std::to_string(i + 1)), {x + 1.5f, kGalleryHeight, kNorth});
    layout.Place(Sconce(), {x + 2.8f, kGalleryHeight + 1.7f, kNorth});
  }
  layout.Place(RoomDoor("OFFICE"), {12.2f, kNorth});
}

void HangWalls(Layout& layout) {
  layout.Place(Entrance(), {kWest, kDoorZ}, kOnWest);
  // These two windows follow kDoorZ, but the landscapes above them are set at z = -1.5 and 6.1 as
  // plain numbers. Moving the door means moving those as well.
  layout.Place(Window(2.2f, true, 1), {kWest, kDoorZ - 3.9f}, kOnWest);
  layout.Place(Window(2.2f, true, 2), {kWest, kDoorZ + 3.7f}, kOnWest);
  layout.Place(Window(2.2f, false, 3), {-5.6f, kNorth}, kOnNorth);
  layout.Place(Window(4.9f, true, 4), {-3.3f, kSouth}, kOnSouth);
  layout.Place(Window(4.9f, true, 5), {6.5f, kSouth}, kOnSouth);
  layout.Place(Window(4.9f, true, 6), {1.5f, kSouth}, kOnSouth);

  layout.Place(Longhorns(), {kWest, 4.7f, kDoorZ}, kOnWest);
  layout.Place(Notice("NO SHOOTING INDOORS", {2.4f, .34f}), {kWest + .1f, 3.25f, kDoorZ}, kOnWest);
  layout.Place(Landscape({2.2f, 1.3f}, 1), {kWest, 4.9f, -1.5f}, kOnWest);
  layout.Place(Landscape({2.2f, 1.3f}, 2), {kWest, 4.9f, 6.1f}, kOnWest);
  layout.Place(Landscape({1.5f, 1}, 3), {-2.7f, 2.3f, kNorth});
  layout.Place(Landscape({2.4f, 1.4f}, 4), {1.3f, 4.9f, kNorth});
  layout.Place(Longhorns(), {-3.3f, 5, kNorth});
  layout.Place(Landscape({1.7f, 1}, 5), {7.6f, 2.2f, kNorth});
  layout.Place(Notice("ROOMS", {1.2f, .34f}), {3.1f, 2, kStairEdge});
  layout.Place(WallClock(), {-.4f, 2.8f, kSouth}, kOnSouth);
  for (const Vec2& at : {Vec2(-6.9f, 1.95f), Vec2(-6.2f, 2.1f)})
    layout.Place(WantedPoster(), {at.x, at.y, kSouth + .02f}, kOnSouth);

  for (const float z : {kDoorZ - 1.9f, kDoorZ + 1.9f})
    layout.Place(Sconce(), {kWest, 2.3f, z}, kOnWest);
  for (const float x : {-5.3f, -1.6f, 9.f}) layout.Place(Sconce(), {x, 2.4f, kSouth}, kOnSouth);
  for (const float x : {-1.2f, 5.8f, 10.f}) layout.Place(Sconce(), {x, 2.3f, kNorth});
  layout.Place(Sconce(), {4.2f, 2.2f, kStairEdge});
  layout.Place(Sconce(), {kEast, 2.3f, 7.4f}, kOnEast);
}

}  // namespace

void BuildHall(Layout& layout) {
  constexpr float kChandelierHeight = 4.45f;
  BuildShell(layout);
  BuildStairs(layout);
  BuildGallery(layout);
  HangWalls(layout);
  // The first argument is the drop from the ceiling, 1.95, so that each chain reaches up to the
  // roof from the height at which the lamp is placed.
  for (const Vec2& at : {Vec2(-5.6f, 2.4f), Vec2(-1, 4.2f), Vec2(4, 3.6f), Vec2(4, -.2f)})
    layout.Place(Chandelier(kCeiling - kChandelierHeight), Raised(at, kChandelierHeight));
}

void BuildStage(Layout& layout) {
  // The depth is whatever remains between the stage front and the east wall, so the back of the
  // stage meets that wall.
  constexpr float kHalf = 3.7f, kDepth = kEast - kStageFront, kArch = 1.3f, kTop = 5;
  // Built facing -Z, with its front edge in z = 0.
  Piece stage{
      .solid = Floorboards({kHalf * 2, kDepth}, .5f, kOak).At({0, kStageHeight, kDepth / 2}),
      .collision = Block({kHalf * 2, kStageHeight, kDepth}).At(kZ * kDepth / 2.f)};
  // The body stops .02 short of the stage height, so that its top does not flicker through the
  // boards.
  stage.solid += Tessellated(Block({kHalf * 2, kStageHeight - .02f, kDepth}, kWalnut), 1.5f)
                     .At(kZ * kDepth / 2.f);
  stage.solid +=
      Beam({-kHalf, kStageHeight - .05f, 0}, {kHalf, kStageHeight - .05f, 0}, .07f, kGilt);
  // Two steps of .2 and .4 in height cover z = -.72 to 0, and the stage itself at .6 is the third
  // rise. They lie in front of the edge, on the hall's floor.
  for (const int i : {1, 2})
    stage += Obstacle(Block({2.2f, kStageHeight * i / 3, .36f}, kVelvet * (.65f + .1f * i)))
                 .At(kZ * (.36f * i - .9f));

  // One side of the proscenium, built at +x and added a second time mirrored. Anything on the
  // centre line belongs in `stage` instead, or it would be doubled.
  Piece half{.collision =
                 Block({.6f, kTop, kDepth - kArch}).At({kHalf - .3f, 0, (kDepth + kArch) / 2})};
  half.solid += Tessellated(Block({.6f, kTop, kDepth - kArch}, kMahogany), 1.2f)
                    .At({kHalf - .3f, 0, (kDepth + kArch) / 2});
  half.solid += Lathe({{.26f, kStageHeight},
                       {.26f, 1.2f},
                       {.17f, 1.3f},
                       {.17f, 2.8f},
                       {.14f, 4.3f},
                       {.27f, 4.5f}},
                      8, kGilt * .9f)
                    .At({kHalf - .3f, 0, kArch - .12f});
  half.solid += Drape(-2.5f, kTop - kStageHeight - .4f, .68f, kVelvet)
                    .At({kHalf - .55f, kTop - .4f, kArch + .3f});
  // Mirrored, these make six footlights. The gap of 3 in the middle leaves room for the steps,
  // which are 2.2 wide.
  for (const float x : {1.5f, 2.3f, 3.1f}) {
    half.solid += Lathe({{.07f, 0}, {.13f, .12f}}, 5, kBrass).At({x, kStageHeight, .15f});
    half.solid +=
        Glowing(Ellipsoid(Vec3(.07f), 5, Hex(0xffe2a0))).At({x, kStageHeight + .15f, .18f});
    half.glow += glow::Halo(.5f, glow::kLamplight * .7f).At({x, kStageHeight + .2f, .2f});
  }
  half.lamps.push_back({{1.9f, 1.5f, .1f}, 7.5f, .9f});
  stage += half;
  stage += half.Scaled({-1, 1, 1});

  const Shape swag = Surface(3, 8, [](float down, float along) {
    const float sag = .25f + .45f * sin(along * kPi);
    return Vertex{{(.5f - along) * 1.26f, -down * sag, -.1f * sin(down * kPi)},
                  down > .7f ? kGilt : kVelvet * (1.1f - down * .5f)};
  });
  // Five swags of 1.26 span 6.3, against 6.2 between the side walls, so the outer ones tuck .05
  // into each wall. Their tops at 4.55 are hidden behind the fascia, which comes down to 4.5.
  for (int i = -2; i <= 2; ++i) stage.solid += swag.TwoSided().At({i * 1.26f, kTop - .45f, kArch});
  stage.solid += Tessellated(Block({kHalf * 2 + .3f, .6f, kDepth - kArch + .4f}, kMahogany), 1.5f)
                     .At({0, kTop - .5f, (kDepth + kArch) / 2 - .2f});
  stage += Signboard("THE DESERT ROSE", {4.6f, .75f}, kInk, kGilt, kGilt * 1.15f)
               .At({0, kTop + .05f, kArch - .5f});
  // As wide as the gap between the side walls. Centred 2 above the stage it runs from .65 to 4.55,
  // so its top edge also disappears behind the fascia.
  Piece backcloth = Landscape({6.2f, 3.9f}, 7);
  backcloth.solid = Glowing(backcloth.solid, .45f);
  stage += backcloth.At({0, kStageHeight + 2, kDepth - .15f});
  stage.lamps.push_back({{0, 3.9f, -.8f}, 7, .8f});
  layout.Place(stage, {kStageFront, kStageZ}, kOnEast);
}

}  // namespace dw::baker::bar
