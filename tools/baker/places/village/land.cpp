// The basin that the village lies in: cliffs to the west, the railway to the north, and a ranch
// fence under rocky rises to the east and south.
#include "baker/places/village/site.h"
#include "baker/places/village/structures.h"
#include "baker/scenery/nature.h"
#include "baker/scenery/props.h"

namespace dw::baker::village {
namespace {

using namespace palette;

constexpr Rgb kTrack = kRoad * .96f;
constexpr Rect kLand{{-115, -150}, {135, 130}};

constexpr rocks::Strata kCliffStrata{Hex(0x9e5a40), Hex(0xbf8860), Hex(0x764034)};

const Path kNorthCliff{{-112, -74}, {-92, -80}, {-76, -81}, {-64, -70}, {-68, -48}, {-73, -26},
                       {-67, -2},   {-68, 22},  {-74, 48},  {-70, 72},  {-78, 84},  {-104, 86}};
const Path kSouthCliff{{-34, -146}, {-38, -122}, {-52, -106}, {-66, -97},
                       {-82, -99},  {-100, -94}, {-116, -82}, {-112, -70}};
// The gap between the second and third points is the gateway. AddBounds splits the fence there by
// index, so new points must not be put before it without changing the split.
const Outline kRanchFence = {{-72, 86}, {-6, 86},  {6, 86},    {58, 86},   {84, 58},   {92, 10},
                             {92, -50}, {82, -98}, {48, -112}, {-8, -114}, {-46, -112}};

// Ground that is kept level, with a soft edge.
struct Pad {
  // Fully level out to the radius, then blended into the natural ground over the next 16 m. For a
  // radius of 13, a point 21 m away is half level and half natural.
  Vec2 centre;
  float radius;
  float level = 0;
};
// Applied in this order, so where two pads overlap the later one has the last word.
constexpr Pad kPads[] = {{kRuin, 13, 1.3f}, {{0, 8}, 22},      {{0, -22}, 26},   {{5, -52}, 28},
                         {kSquare, 32},     {kDuelGround, 10}, {{-24, -80}, 22}, {{-52, -84}, 12},
                         {{-76, -89}, 12},  {{-50, -28}, 20},  {kCamp, 14, .8f}};

float Height(Vec2 p) {
  constexpr float kPadEdge = 16;
  const Vec2 fromMiddle = (p - Vec2(5, -12)) / Vec2(92, 104);
  // The fourth powers make a rounded rectangle rather than an ellipse. The value is 1 at 92 m
  // along x or 104 m along z from the middle.
  const float out =
      std::pow(std::pow(abs(fromMiddle.x), 4.f) + std::pow(abs(fromMiddle.y), 4.f), .25f);
  // The rim begins just inside that line and is full at 1.25. From 1.5 it sinks again, to nothing
  // at 3.2, so the hills do not go on across the apron.
  const float rim = smoothstep(.88f, 1.25f, out) * smoothstep(3.2f, 1.5f, out);
  float height = .5f + 2.6f * Rolling(p, 38, 3) + rim * (3.5f + 4.5f * Rolling(p, 30, 9));
  for (const Pad& pad : kPads) {
    height = mix(pad.level, height,
                 smoothstep(pad.radius, pad.radius + kPadEdge, distance(p, pad.centre)));
  }
  // Comes after the pads so that nothing disturbs the railway's bed: level at .4 within 4 m of the
  // line and free of it from 22 m. The track and the train are placed at the same .4.
  return mix(.4f, height, smoothstep(4.f, 22.f, abs(p.y - kRailwayZ)));
}

Rgb Soil(Vec2 p) {
  constexpr Rgb kDryGrass = Hex(0xb9a360);
  // Rock debris fades in from x = -52 to -72, with a ragged edge of up to 6 m. The second factor
  // fades it out again between -110 and -140, mostly out on the apron.
  const float scree =
      smoothstep(-52.f, -72.f, p.x + 6 * Patches(p, 7, 4)) * smoothstep(-140.f, -110.f, p.x);
  Rgb sand = mix(kSand * .95f, kRut, .5f * smoothstep(-.1f, .6f, Rolling(p, 26, 21)));
  // Uses the same Growth that the sowing uses, so the ground is tinted like dry grass where the
  // plants stand thick.
  sand = mix(sand, kDryGrass, .45f * smoothstep(.55f, .75f, Growth(p) + .2f * Patches(p, 1.1f, 6)));
  const Rgb wild = MottledSoil(p, mix(sand, kRock, .3f * scree), kRut * .85f, kSage);
  // Distance to the edge of the nearest trampled circle, negative inside it.
  const float trodden = std::min({distance(p, kSquare) - 14, distance(p, kDuelGround) - 6,
                                  distance(p, kCamp + Vec2(-4.5f, 4)) - 4});
  // Just a shortcut: Patches is at most 1 in size, so beyond 3 m the blend below would be zero
  // anyway.
  if (trodden > 3) return wild;
  return mix(wild, MottledSoil(p, kTrack, kRut, kTrack),
             smoothstep(1.f, -1.f, trodden + Patches(p, 2, 5)));
}

void AddCliffs(Layout& layout) {
  // Between 8 and 26 m, as Rolling stays within -1 and 1.
  const auto height = [](Vec2 p) { return 17 + 9 * Rolling(p, 24, 6); };
  int seed = 0;
  for (const Path* line : {&kNorthCliff, &kSouthCliff}) {
    layout.Add(rocks::Cliff(layout.Along(line->Points(3.5f), 9), height, 12, ++seed, kCliffStrata));
    // Outcrops hide the foot of the cliff at about every 11 m, with a shift along the line so that
    // the spacing does not show.
    for (float along = 6; along < line->Length(); along += 11) {
      const Vec2 foot = line->At(along + 4 * Hash(along), 1 + Hash(along, 1));
      // Leaves the way through to the canyon open; the road itself reaches 3.5 m from its line.
      if (kCanyonRoad.Distance(foot) < 7) continue;
      layout.Place(rocks::Outcrop(2.2f + Hash(along, 2), along), foot, along * 40);
    }
  }
}

void AddBounds(Layout& layout) {
  layout.bound = kRanchFence;
  // These corners carry on from the fence's last point and run back along the foot of the cliffs
  // to its first, closing the outline on the west. Their order matters, since the bound is one
  // ring.
  for (const Vec2& corner :
       {Vec2(-66, -100), {-84, -101}, {-84, -78}, {-70, -70}, {-77, -26}, {-77, 60}})
    layout.bound.push_back(corner);
  layout.Add(props::Fence(layout.Along({kRanchFence[0], kRanchFence[1]}, 3)), Sight::Middle);
  // Starts at the third point, which leaves the 12 m opening that the gate fills.
  layout.Add(props::Fence(layout.Along({kRanchFence.begin() + 2, kRanchFence.end()}, 3)),
             Sight::Middle);
  layout.Place(RanchGate(12), {0, 86});
  layout.Place(Railway(440), {110, .4f, kRailwayZ});
  layout.Place(FreightTrain(), {22, .4f, kRailwayZ});
}

// Rock that breaks the skyline just beyond the fence, and a few heaps to ride round within it.
void AddOutcrops(Layout& layout) {
  // Each is x, size and z: Plan takes the outer two for the position and the middle one goes to
  // Outcrop.
  const Vec3 heaps[] = {{100, 7, 30},  {103, 9, -22},  {99, 6, -66}, {90, 8, -106},  {62, 6, -120},
                        {34, 5, -123}, {-16, 7, -124}, {88, 7, 72},  {44, 4.5f, 24}, {28, 3, 38},
                        {58, 4, -52},  {-42, 4, 22},   {-22, 3, 72}, {66, 3.5f, 56}, {58, 3, -96}};
  int seed = 40;
  for (const Vec3& heap : heaps) {
    // Steps of 5 give each heap its own shape and turn. The spires carry on counting from where
    // the heaps stop.
    seed += 5;
    layout.Place(rocks::Outcrop(heap.y, seed), Plan(heap), seed * 17);
  }
  const Vec3 spires[] = {{134, 36, 4}, {116, 28, -132}, {-46, 34, 136}};
  for (const Vec3& spire : spires)
    layout.Place(rocks::Mesa({4, 5}, spire.y, ++seed, kCliffStrata), Raised(Plan(spire), -1), 0,
                 Sight::Backdrop);
}

void AddSkyline(Layout& layout) {
  struct Site {
    float bearing, range;
    Vec2 radius;
    float height;
  };
  const Site sites[] = {
      {151, 620, {70, 50}, 150}, {168.5f, 640, {48, 40}, 104}, {178.2f, 520, {9, 9}, 96},
      {180.6f, 530, {3, 4}, 72}, {193, 680, {85, 55}, 150},    {174, 1300, {210, 90}, 115},
      {209, 520, {20, 22}, 100}, {226, 700, {130, 70}, 130},   {134, 1300, {150, 80}, 120},
      {119, 470, {26, 30}, 98},  {113, 480, {6, 7}, 80},       {79, 900, {80, 60}, 104},
      {59, 760, {50, 50}, 130},  {35, 600, {80, 60}, 90},      {100, 1300, {200, 90}, 115},
      {262, 520, {90, 60}, 150}, {300, 700, {160, 70}, 170},   {348, 640, {70, 50}, 115},
      {8, 560, {12, 12}, 105},   {12, 570, {4, 5}, 76},        {18, 1300, {190, 80}, 110}};
  int seed = 0;
  for (const Site& site : sites) {
    // Turning each mesa by its own bearing keeps its two radii lined up with the view from the
    // origin, wherever it stands on the horizon.
    layout.Place(rocks::Mesa(site.radius, site.height, ++seed),
                 Raised(Heading(site.bearing) * site.range, 0), site.bearing, Sight::Backdrop);
  }
  layout.Add(DistantHills(260, 12, mix(kSand, kRock, .2f)), Sight::Backdrop);
  // Takes the atmosphere as it is at this moment, so that has to be set before ShapeLand is
  // called.
  layout.Add(Clouds(layout.atmosphere), Sight::Backdrop);
}

}  // namespace

// Broad patches about 11 m across, roughened by smaller ones. Soil colour, thickets and grass all
// call this, so a change here moves paint and plants together.
float Growth(Vec2 p) {
  return smoothstep(-.5f, .45f, Patches(p, 11, 30) + .4f * Patches(p, 3.5f, 31));
}

void ShapeLand(Layout& layout) {
  layout.SetTerrain({.area = kLand, .height = Height, .soil = Soil, .soilMapSize = 1536});
  // The last number is the pairs of ruts, so this street gets six strips. Those given 0 further
  // down are painted but get no ruts.
  layout.AddRoad({kMainStreet, 10, kTrack, 3});
  layout.AddRoad({kNorthRoad, 6, kTrack, 2});
  layout.AddRoad({kCanyonRoad, 7, kTrack, 2});
  layout.AddRoad({kStableYard, 8, kTrack, 0});
  layout.AddRoad({kCampTrail, 3.5f, kTrack});
  layout.AddRoad({kRuinTrail, 3, kTrack});
  layout.AddRoad({kRaceCourse, 3.4f, kTrack, 0});
  AddCliffs(layout);
  AddBounds(layout);
  AddOutcrops(layout);
  AddSkyline(layout);
}

}  // namespace dw::baker::village
