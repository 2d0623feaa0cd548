// The floor of the canyon, its walls, and the rock that stands free of them.
#include "baker/places/badlands/dressing.h"
#include "baker/places/canyon/site.h"
#include "baker/places/canyon/structures.h"
#include "baker/scenery/nature.h"

namespace dw::baker::canyon {
namespace {

using namespace palette;
using badlands::Bed;

// The extent of the carved rock. Beyond it Height and Soil stop asking Room and treat the land as
// open ground.
constexpr Rect kLand{{-122, -126}, {128, 114}};
constexpr Rgb kRedSand = Hex(0xbf8558), kTrack = Hex(0xd6ad80), kTalus = Hex(0xb06a45);
constexpr Rgb kMud = Hex(0xd3b590);
constexpr float kRiverHalfWidth = 4.5f;

// A raised or lowered part of the rim.
struct Summit {
  Vec2 centre;
  float radius, height;
};
constexpr Summit kSummits[] = {{{-20, 46}, 24, 47}, {{44, 40}, 22, 42},   {{-40, -24}, 13, 33},
                               {{54, -18}, 10, 34}, {{-84, 52}, 24, 40},  {{-56, -88}, 18, 34},
                               {{96, -70}, 22, 36}, {{-104, -24}, 18, 38}};

// Low to the south, so that the sun reaches the floor.
float Rim(Vec2 p) {
  // Climbs from the bench's height in the south to 33 in the north, over y = 5 to 50, with the
  // patches making the line wander.
  float rim = mix(kBench, 33.f, smoothstep(5.f, 50.f, p.y + 22 * Patches(p, 30, 14)));
  for (const Summit& summit : kSummits) {
    const float away = distance(p, summit.centre) / summit.radius + .25f * Patches(p, 9, 15);
    // Full height within .55 of the radius, fading out at 1.25: for a radius of 24 that is 13.2
    // and 30, before the patches shift it. The max keeps a summit from cutting down a rim that is
    // already higher.
    rim = mix(std::max(rim, summit.height), rim, smoothstep(.55f, 1.25f, away));
  }
  return rim;
}

// How deep a point lies in the rock: positive inside, negative in the air. Taking the least of
// wall face, alcove and rim means that whichever of them calls a point air wins.
float RockDepth(Vec3 point, const Bed& bed) {
  const Vec2 p = Plan(point);
  // Noise is picked by formation, so beds of one formation share their buttresses and line up from
  // top to bottom. The rounded part moves in jumps of 1.05, which gives squared corners instead of
  // waves.
  const float buttresses = 2.3f * Patches(p, 9, 40 + bed.formation) +
                           1.5f * glm::round(1.4f * Patches(p, 4.2f, 50 + bed.formation)) * .7f;
  const float terraces = 1 + .55f * Patches(p, 27, 8);
  const float face = -Room(p) - bed.setback * terraces + buttresses * (bed.formation ? 1 : .8f) +
                     .55f * Noise({p / 3.f, bed.top * 7});
  // Turns the point into the alcove's own axes, where the hollow is an ellipsoid centred 9 up.
  // Below kAlcoveFloor the 99 takes the hollow out of the minimum, which leaves a flat floor to
  // stand on.
  const Vec3 inCave = TransformPoint(Rotation(kY * -kAlcoveYaw), point - Raised(kAlcove, 9));
  const float cave = point.y < kAlcoveFloor ? 99 : (length(inCave / Vec3(14, 10.5f, 10)) - 1) * 9;
  return std::min({face, cave, (Rim(p) - point.y) * 1.5f});
}

// 1 in the bed and 0 on the banks, passing one half at 4.75 from the middle line. It also fades
// over the last 22 at either end, so the river does not stop at a step.
float RiverBed(Vec2 p) {
  const Path::Foot foot = kRiver.Nearest(p);
  const float fade = smoothstep(0.f, 22.f, std::min(foot.along, kRiver.Length() - foot.along));
  return fade * smoothstep(kRiverHalfWidth + 2, kRiverHalfWidth - 1.5f,
                           foot.distance + 1.3f * Patches(p, 7, 17));
}

float Height(Vec2 p) {
  const float fans = 2.5f + 2.3f * Patches(p, 10, 19);
  // Scree piles up towards the walls: nothing from 6.5 out, and full at 3 behind their foot, where
  // the rock hides its upper edge.
  const float talus = kLand.Contains(p) ? fans * smoothstep(6.5f, -3.f, Room(p)) : 0;
  const float height = 1.3f * Rolling(p, 30, 3) + talus - 1.15f * RiverBed(p);
  // Multiplying the whole sum brings the duel ground to exactly 0 within 7 of its centre, whatever
  // the other terms say, and lets the land return by 13.
  return height * smoothstep(7.f, 13.f, distance(p, kDuelGround));
}

// Colours are laid one over another, so order matters: scree covers bare rock and dry growth, then
// green and ash go on top, and the river bed covers them all.
Rgb Soil(Vec2 p) {
  const float room = kLand.Contains(p) ? Room(p) : 20;
  if (room < -6) return kTalus;
  Rgb sand = mix(kRedSand * .95f, kSand * .95f, smoothstep(-.2f, .3f, Rolling(p, 13, 21)));
  // Where the sand has blown away, the pale rock beneath shows in terraces.
  const float bare = Rolling(p, 8, 27);
  // Rounding down makes the terraces: a value of .3 gives a shade of .88, .34 gives .915 and .45
  // gives .95.
  sand = mix(sand, kMud * (.88f + .035f * std::floor(bare * 9 - 2)),
             .7f * smoothstep(.27f, .3f, bare));
  sand = mix(sand, Hex(0xa39650), .55f * smoothstep(.55f, .8f, Growth(p) + .2f * Patches(p, 1, 6)));
  sand = mix(sand, kTalus, .8f * smoothstep(5.5f, 2.5f, room + 1.6f * Patches(p, 2.6f, 4)));
  sand =
      mix(sand, Hex(0x7f8a48), .75f * smoothstep(.2f, .8f, Greenness(p) + .2f * Patches(p, 2, 9)));
  sand = mix(sand, Hex(0x857a72), .75f * Blight(p));
  // The same noise, with the same numbers, places the cracks in ShapeLand, so they fall on the
  // darker patches of the bed. Change both together.
  const Rgb bed = mix(kMud * .8f, kMud, smoothstep(-.1f, .3f, -Patches(p, 9, 23)));
  return mix(MottledSoil(p, sand, kTalus * .9f, kSage), bed, smoothstep(.45f, .8f, RiverBed(p)));
}

// It spans the town road, thin at the crown and thick where it grows out of the walls.
Piece GreatArch() {
  constexpr int kRings = 21;
  Rings rings;
  for (int i = 0; i < kRings; ++i) {
    // The angles overshoot the half circle by .14 at each end, which carries the feet 4 to 6 below
    // the ground. The sine is negative there, hence the max before the square root.
    const float angle = mix(-.14f, kPi + .14f, i / (kRings - 1.f)), crown = sin(angle);
    // i / 2 is a whole-number division, so two neighbouring rings share a hash and the girth
    // changes in longer lumps.
    const float girth = mix(5.4f, 2.3f, std::sqrt(std::max(crown, 0.f))) + .55f * Hash(i / 2, 4) +
                        1.7f * smoothstep(1.3f, .7f, angle) * crown;
    rings.push_back(
        {{Noise({i * .3f, 0, 0}), 23.5f * crown * (1.45f - .45f * crown) + 2.2f * sin(2 * angle),
          16.5f * cos(angle) + 2 * crown},
         {girth + 1.1f, girth},
         Rgb(1),
         {},
         3});
  }
  const Shape arch = Loft(rings, 8).Displaced(1.1f, .36f).Mottled(.035f);
  // Collision uses the arch after it has been roughened, so it matches what is seen; only the
  // bands of colour are left out.
  return {.solid = badlands::Banded(arch, RedBeds()), .collision = arch};
}

// Junipers, wherever the walls are level enough to hold one.
void PlantLedges(Layout& layout, const Shape& walls) {
  constexpr float kLevel = .9f, kFurthestBack = -11;
  // Three corners make one triangle. A ledge qualifies if it tilts less than about 26 degrees, is
  // no lower than 1 below the alcove's floor, no more than 11 behind the wall line and at least 14
  // from the alcove.
  for (size_t i = 0; i < walls.corners.size(); i += 3) {
    const Vertex* face = &walls.corners[i];
    const Vec3 middle = (face[0].position + face[1].position + face[2].position) / 3.f;
    if (face->normal.y < kLevel || middle.y < kAlcoveFloor - 1) continue;
    if (Room(Plan(middle)) < kFurthestBack || distance(Plan(middle), kAlcove) < 14) continue;
    // The triangle's index is the source of chance and the tree's seed too. The same walls give
    // the same junipers, but a change to the carving that reorders the triangles reshuffles them.
    if (Hash(i) + .5f * Patches(Plan(middle), 12, 33) - Blight(Plan(middle)) > .8f)
      layout.Place(Juniper(i), middle, 0, Sight::Far);
  }
}

void AddHoodoos(Layout& layout) {
  // Paler than the walls that they stand before.
  const auto hoodoo = [](float radius, float height, int seed) {
    return badlands::Hoodoo(radius, height, seed, RedBeds()).Tinted(Hex(0xd49a6c), .25f);
  };
  struct Pillar {
    Vec2 foot;
    float radius, height;
  };
  constexpr Pillar kPillars[] = {
      {{-19, -15}, 2.3f, 16},  {{-23.5f, -11}, 1.5f, 10}, {{-16, -20}, 1.1f, 6.5f},
      {{22, 18}, 2, 13},       {{25.5f, 13.5f}, 1.2f, 7}, {{73, 27}, 1.7f, 12},
      {{68, 28}, 1.2f, 7.5f},  {{14, -38}, 2.1f, 15},     {{18, -42}, 1.3f, 8},
      {{-26, -43}, 1.7f, 11},  {{8, -67}, 1.8f, 13},      {{-84, -22}, 1.6f, 11},
      {{-67, -24}, 1.2f, 8},   {{-30, 82}, 1.7f, 12},     {{-24, 67}, 1.2f, 8},
      {{72, -36}, 1.5f, 10},   {{91, -30}, 1.9f, 14},     {{79, -58}, 1.3f, 8},
      {{-37, 81}, 1.1f, 6.5f}, {{-74, -47}, 1.5f, 12}};
  int seed = 0;
  for (const Pillar& pillar : kPillars) {
    // The seed sets both shape and turn. It runs 1 to 20 here and on to 26 for the bench, so a
    // pillar inserted in the middle changes all that follow it.
    ++seed;
    layout.Place(hoodoo(pillar.radius, pillar.height, seed), pillar.foot, seed * 50);
  }
  constexpr Pillar kOnTheBench[] = {{{22, -28}, 2.2f, 11}, {{27, -33}, 1.5f, 7},
                                    {{-26, -76}, 2, 10},   {{14, -82}, 2.4f, 13},
                                    {{20, -85}, 1.6f, 8},  {{68, -16}, 1.8f, 9}};
  for (const Pillar& pillar : kOnTheBench) {
    // Sunk 1 into the bench, so that no gap shows under the foot where the ledge is uneven.
    layout.Place(hoodoo(pillar.radius, pillar.height, ++seed), Raised(pillar.foot, kBench - 1));
  }
}

// What is seen down each of the four ways out, and over the low southern rim.
void AddSkyline(Layout& layout) {
  struct Site {
    float bearing, range;
    Vec2 radius;
    float height;
  };
  constexpr Site kSites[] = {
      {70, 620, {70, 50}, 120}, {81, 520, {9, 9}, 96},     {90, 800, {90, 60}, 110},
      {9, 700, {90, 60}, 100},  {150, 420, {50, 40}, 150}, {205, 460, {60, 50}, 160},
      {171, 400, {8, 9}, 135},  {186, 700, {70, 50}, 110}, {278, 640, {110, 70}, 110}};
  int seed = 30;
  for (const Site& site : kSites) {
    // Turned by its own bearing, so the two radii keep their relation to the line of sight as a
    // site moves round the horizon.
    layout.Place(rocks::Mesa(site.radius, site.height, ++seed),
                 Raised(Heading(site.bearing) * site.range, 0), site.bearing, Sight::Backdrop);
  }
  // The jail's salt flat shows as a white line at the end of its road.
  layout.Place({Lathe({{90, 0}, {60, 3}}, 12, Hex(0xe4e0d6))}, Vec3(25, 0, 215), 0,
               Sight::Backdrop);
  layout.Add(DistantHills(230, 14, mix(kSand, kRock, .25f)), Sight::Backdrop);
  layout.Add(Clouds(layout.atmosphere, 14), Sight::Backdrop);
}

}  // namespace

// Beds run upwards, each with its top, setback, colour and formation, which is 0 when left out. A
// larger setback cuts a bed further back: from .5 at kBench to 5.2 above it leaves a ledge of
// about 4.7. Walls, arch and hoodoos share this one table, so their bands agree.
const badlands::Beds& RedBeds() {
  constexpr Rgb kRust = Hex(0xa65a40), kFlame = Hex(0xba6e4a), kWine = Hex(0x83423a);
  constexpr Rgb kBuff = Hex(0xd9ac7e), kRose = Hex(0xc4835c);
  static const badlands::Beds kBeds = {{-2, 0, kWine},
                                       {2.3f, -.5f, kRust * .9f},
                                       {2.8f, .5f, kRose * .92f},
                                       {3.7f, .1f, kRust},
                                       {4.2f, 1.3f, kWine * 1.08f},
                                       {6.2f, .3f, kRust},
                                       {6.9f, -.1f, kBuff * .92f},
                                       {kAlcoveFloor, 1.9f, kRose},
                                       {8.6f, 3.2f, kWine, 1},
                                       {12.2f, 2.3f, kFlame, 1},
                                       {15.6f, 1.9f, kFlame * 1.04f, 1},
                                       {16.3f, 2.3f, kRose, 1},
                                       {18.6f, 1.1f, kRust, 1},
                                       {kBench, .5f, kBuff, 1},
                                       {21.4f, 5.2f, kRose * .95f, 2},
                                       {22.4f, 6.6f, kWine, 2},
                                       {26.5f, 6.2f, kFlame, 2},
                                       {30.4f, 6, kRust, 2},
                                       {31.6f, 5.2f, kBuff, 2},
                                       {33.4f, 8.2f, kWine * 1.1f, 3},
                                       {38, 8.4f, kRose, 3},
                                       {39, 8.8f, kRust, 3},
                                       {43, 8.6f, kBuff * .97f, 3},
                                       {44.4f, 7.8f, kRust, 3}};
  return kBeds;
}

// Distance inside the edge of the canyon floor: positive in the open, negative in the rock. Basins
// and gorges are joined by taking the greatest, so 10 from the middle of the town road gives at
// least 3. The noise comes last and moves the finished edge. Walls, scree, soil and planting all
// rest on this value.
float Room(Vec2 p) {
  struct Basin {
    Vec2 centre;
    float radius;
  };
  constexpr Basin kBasins[] = {{kCrossroads, 31}, {kFord, 28},     {{68, 13}, 21},
                               {{-47, 14}, 23},   {{-27, 75}, 14}, {{-74, -24}, 16},
                               {{82, -36}, 16},   {{42, -63}, 15}, {{14, 70}, 15},
                               {{-14, -86}, 14},  {{-80, 15}, 14}};
  const std::pair<const Path*, float> gorges[] = {{&kTownRoad, 13},     {&kJailRoad, 10},
                                                  {&kForestRoad, 11},   {&kCemeteryRoad, 10},
                                                  {&kNorthGorge, 8.5f}, {&kRiver, 10.5f}};
  float room = -1000;
  for (const Basin& basin : kBasins)
    room = std::max(room, basin.radius - distance(p, basin.centre));
  for (const auto& [path, halfWidth] : gorges) room = std::max(room, halfWidth - path->Distance(p));
  return room + 1.6f * Patches(p, 15, 1);
}

// Both fall from 1 within 14 of a centre to 0 at 46 or 44; halfway, at 30 from the first centre,
// greenness is .5.
float Greenness(Vec2 p) { return smoothstep(46.f, 14.f, distance(p, Vec2(-104, 19))); }
float Blight(Vec2 p) { return smoothstep(44.f, 14.f, distance(p, Vec2(-15, -108))); }

// Greenness is added before the smoothstep, so it fills the gaps between patches without ever
// taking the result above 1.
float Growth(Vec2 p) {
  return smoothstep(-.45f, .45f, Patches(p, 10, 30) + .4f * Patches(p, 3.5f, 31) + Greenness(p));
}

void ShapeLand(Layout& layout) {
  layout.SetTerrain(
      {.area = kLand, .cell = 3, .height = Height, .soil = Soil, .soilMapSize = 1400});
  layout.bound = Oblong(kFloor.Centre(), kFloor.Size());
  layout.AddRoad({kTownRoad, 6.5f, kTrack, 2});
  layout.AddRoad({kJailRoad, 5, kTrack});
  layout.AddRoad({kForestRoad, 5, kTrack * .97f});
  layout.AddRoad({kCemeteryRoad, 4.4f, mix(kTrack, kGreyWood, .25f)});
  layout.AddRoad({kNorthGorge, 3.2f, kTrack, 0});
  // Kept in its plain colours under its own name, since PlantLedges still needs its triangles
  // after the tinted copy has gone into the layout.
  const Piece walls = badlands::Carve(
      {.area = kLand, .cell = 3, .beds = RedBeds(), .ledge = kRedSand, .depth = RockDepth});
  layout.Add(walls.Edited([](Vertex& v) {
    // The grey takes the mean brightness of the rock, so light and dark beds still show in the
    // blighted part; at most three quarters of the colour is replaced.
    const Rgb ashen = Hex(0xd8d0e0) * (v.colour.r + v.colour.g + v.colour.b) / 3.f;
    v.colour = mix(v.colour, ashen, .75f * Blight(Plan(v.position)));
  }));
  PlantLedges(layout, walls.solid);
  layout.Place(GreatArch(), Raised(kArch, 0), -10);
  AddHoodoos(layout);
  // Cracks only where the bed is nearly at full strength, and never within 3 of the cemetery road,
  // which crosses it.
  badlands::CrackGround(layout, {{-84, -72}, {92, -8}}, 1.15f, kMud, [](Vec2 p) {
    return smoothstep(.8f, 1.f, RiverBed(p)) * smoothstep(-.1f, .25f, Patches(p, 9, 23)) *
           (kCemeteryRoad.Distance(p) > 3);
  });
  AddSkyline(layout);
}

}  // namespace dw::baker::canyon
