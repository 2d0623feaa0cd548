// The hill, the mire at its foot, the moor that fades into the fog, and what grows on them.
#include "baker/places/cemetery/graves.h"
#include "baker/places/cemetery/site.h"
#include "baker/places/forest/flora.h"
#include "baker/scenery/nature.h"

namespace dw::baker::cemetery {
namespace {

constexpr Rect kLand{{-72, -80}, {72, 76}}, kGrounds{{-52, -56}, {52, 56}};
constexpr Rgb kGravel = Hex(0x7c7c76), kTurf = Hex(0x485846), kWithered = Hex(0x6e7058);

// Ground that is kept level, with a soft edge.
struct Pad {
  Vec2 centre;
  float radius, level, edge;
};
// Height lays these on in order, so where two overlap the later one prevails.
constexpr Pad kPads[] = {{kChapel, 10, kHilltop, 20}, {kHangingTree, 3, 2, 12},
                         {kLair, 8, 2, 12},           {kCrypts, 9, .9f, 9},
                         {kHouse, 9, .8f, 10},        {kCrossing, 8, .3f, 8},
                         {{0, -38}, 11, 0, 9},        {kDiggings, 6, .2f, 5}};

// Hills rise towards the rim of an ellipse of about 54 by 60 m and beyond, then the pads flatten
// their places, and the mire is pressed in last. The floor of 0 comes before the mire, so that the
// mire alone lies below it. At its heart the bed is -.85, which leaves .3 m of water under
// kMireLevel.
float Height(Vec2 p) {
  const float out = length(p / Vec2(54, 60));
  float height =
      .7f + 1.5f * Rolling(p, 20, 4) + smoothstep(.95f, 1.5f, out) * (8 + 7 * Rolling(p, 40, 7));
  for (const Pad& pad : kPads)
    height = mix(pad.level, height,
                 smoothstep(pad.radius, pad.radius + pad.edge, distance(p, pad.centre)));
  return mix(kMireLevel - .3f, std::max(height, 0.f), smoothstep(-1.5f, 4.5f, FromMire(p)));
}

Rgb Soil(Vec2 p) {
  const float grain = Patches(p, .7f, 2);
  Rgb soil = mix(kTurf, kWithered, .8f * smoothstep(0.f, .25f, Rolling(p, 6, 8) + .14f * grain));
  const float dug = std::min({distance(p, kDiggings) - 6, distance(p, kLair) - 6, FromMire(p) - 2,
                              distance(p, kHouse) - 9});
  const float bare = std::max(smoothstep(1.f, -1.f, dug + 3 * Rolling(p, 4, 3)),
                              smoothstep(.25f, .36f, Rolling(p, 5, 15) + .1f * grain));
  soil = mix(soil, kEarth * 1.25f, .85f * bare);
  // Each coat covers the one before, so gravel goes on after the earth. It thins out between 4.6
  // and 5.6 m, about the 5 m that FromPaths takes as the crossing's edge.
  soil = mix(soil, kGravel, smoothstep(5.6f, 4.6f, distance(p, kCrossing) + .5f * grain));
  return MottledSoil(p, soil, kEarth, kLichen);
}

void FillMire(Layout& layout) {
  constexpr Rgb kScum = Hex(0x4c7a4c), kDepths = Hex(0x1c3430);
  // The pool reaches 9 m from the centre, well past the shore at about 5.5 m, so that the rising
  // ground hides its rim: with Patches at 0 the land there is no lower than about -.06, against
  // water at -.55.
  const Shape pool = Surface(14, 3, [](float u, float v) {
    return Vertex{Raised(kMire + Heading(360 * u) * 9.f * (1 - v), kMireLevel)};
  });
  layout.Add({.water = pool.Edited([&](Vertex& v) {
    v.colour = mix(kDepths, kScum, .5f + .5f * Patches(Plan(v.position), 3, 1));
  })});
  for (int i = 0; i < 7; ++i) {
    const Vec2 at = kMire + Heading(i * 137.5f) * (1.5f + .6f * i);
    layout.Place(WoodenCross(i).Turned({14, 0, 0}), at, i * 25);
    layout.Place(Wisp(), Raised(at + Heading(i * 80) * 1.5f, .7f + .5f * Hash(i)), 0,
                 Sight::Middle);
  }
  layout.Place(Coffin(true).Turned({-12, 0, 8}), Raised(kMire + Vec2(-2, 1), kMireLevel - .15f),
               60);
}

// A low veil that fades out at its rim.
Piece Mist(int seed) {
  constexpr int kSides = 7;
  constexpr Rgb kVeil = Hex(0x141a1c);
  const auto rim = [&](int i) {
    return Vertex{Raised(Heading(360.f * i / kSides) * (5 + 1.5f * Hash(seed, i % kSides)), .25f)};
  };
  Shape veil;
  for (int i = 0; i < kSides; ++i) veil.Triangle({kY * .8f, kVeil}, rim(i), rim(i + 1));
  return {.glow = veil};
}

// A dome in the sky's own colours, rolled into dark banks with pale rifts between them.
Piece CloudCeiling(const Atmosphere& air) {
  constexpr float kRadius = 900;
  const Shape dome = Surface(80, 22, [](float u, float v) {
    // Bends the rings towards the horizon: halfway up in v is 23 degrees, not 45. In the next line
    // u runs the opposite way to the pool's in FillMire, which turns the faces inward.
    const float elevation = v * (.35f + .65f * v * v) * kPi / 2;
    return Vertex{Raised(Heading(-360 * u) * cos(elevation), sin(elevation)) * kRadius};
  });
  return {.unlit = dome.Edited([&](Vertex& v) {
    const Vec3 way = normalize(v.position);
    // Dividing by height spreads the banks as on a flat ceiling, so they crowd together towards
    // the horizon, and .18 keeps the divisor off zero there.
    const float bank = Rolling(Plan(way) / (way.y + .18f), .62f, 3);
    const float shade = mix(1.24f, .74f, smoothstep(-.35f, .25f, bank));
    v.colour = Rgb(air.SkyColour(way)) * mix(1.f, shade, smoothstep(.03f, .25f, way.y));
    v.normal = -way;
  })};
}

void PlantTrees(Layout& layout) {
  const auto within = [&](Vec2 p) { return Encloses(kRailings, p) && distance(p, kCrossing) > 13; };
  // Reads the ring that Enclose fills, so BuildGrounds has to run first.
  const auto beyond = [&](Vec2 p) { return !Encloses(layout.bound, p); };
  layout.Scatter({.count = 75, .area = kGrounds, .clearance = 1.4f, .chance = within}, GnarledTree);
  layout.Scatter({.count = 95, .clearance = 2, .chance = beyond},
                 [](int seed) { return GnarledTree(seed).Scaled(Vec3(1.3f)); });
  layout.Scatter(
      {.count = 460,
       .clearance = 1.5f,
       .steepest = 45,
       .chance = [&](Vec2 p) { return smoothstep(1.08f, 1.25f, length(p / Vec2(52, 56))); }},
      [](int seed) { return forest::DistantConifer(seed, 6).Tinted(Hex(0x22322f), .8f); });
  layout.Scatter(
      {.count = 120, .clearance = 1.5f, .chance = beyond, .sight = Sight::Far},
      [](int seed) { return rocks::Boulder(1.3f + .8f * Hash(seed), seed, Hex(0x505c68)); });
}

}  // namespace

// Height, Soil and Overgrow share this edge, so water, mud and reeds move together when it
// changes. Patches makes it ragged, by 1.3 m per unit.
float FromMire(Vec2 p) { return distance(p, kMire) - 5.5f + 1.3f * Patches(p, 4, 6); }

// The crossing counts as a disc of 5 m radius, even before any road is added. A point 3 m from the
// middle of a 2.5 m walk gives 1.75.
float FromPaths(const Layout& layout, Vec2 p) {
  float nearest = distance(p, kCrossing) - 5;
  for (const Road& road : layout.Roads())
    nearest = std::min(nearest, road.path.Distance(p) - road.width / 2);
  return nearest;
}

void ShapeLand(Layout& layout) {
  layout.SetTerrain({.area = kLand,
                     .cell = 1.6f,
                     .height = Height,
                     .soil = Soil,
                     .soilMapSize = 704,
                     .apron = 300});
  layout.AddRoad({kAvenue, 4.2f, kGravel});
  layout.AddRoad({kKeepersWalk, 3.2f, kGravel});
  for (const Path* walk : {&kChapelWalk, &kGallowsWalk, &kCryptWalk})
    layout.AddRoad({*walk, 2.5f, kGravel, 0});
  FillMire(layout);

  // The dome takes its colours from the atmosphere as it is now, so that must be set before
  // ShapeLand is called.
  layout.Add(CloudCeiling(layout.atmosphere), Sight::Backdrop);
}

void Overgrow(Layout& layout) {
  PlantTrees(layout);
  // Clearance is 0 and roads are allowed, so it falls to `chance` to keep things off paths and out
  // of the water.
  const auto strew = [&](int count, const std::function<float(Vec2)>& chance, auto make) {
    layout.Scatter({.count = count,
                    .area = kGrounds,
                    .clearance = 0,
                    .onRoads = true,
                    .chance = chance,
                    .sight = Sight::Near},
                   make);
  };
  // Nothing grows on a path or more than .5 m into the mire; elsewhere it comes in clumps, with a
  // chance of about .65 where Patches gives 0.
  const auto rank = [&](Vec2 p) {
    return FromPaths(layout, p) > 0 && FromMire(p) > -.5f ? smoothstep(-.6f, .4f, Patches(p, 4, 30))
                                                          : 0;
  };
  strew(7500, rank, [](int seed) {
    return plants::GrassTuft(seed).Scaled({1.1f, 1.25f, 1.1f}).Edited([](Vertex& v) {
      // Runs after the scaling, so the blades are fully withered from .4 m of final height.
      v.colour = mix(kTurf, kWithered * 1.45f, Clamp01(v.position.y * 2.5f));
    });
  });
  strew(60, rank, Bones);
  strew(
      9000, [](Vec2 p) { return abs(FromMire(p)) < 1; },
      [](int seed) { return forest::Reeds(seed).Tinted(kWithered, .6f); });
  strew(
      3600, [&](Vec2 p) { return FromPaths(layout, p) < .6f; },
      [](int seed) { return rocks::Boulder(.08f + .04f * Hash(seed), seed, kDarkStone); });
  strew(110, rank, [](int seed) {
    return Piece{Glowing(forest::Toadstools(seed).Tinted(kSickly, .85f).solid, .5f)};
  });
  layout.Scatter({.count = 260, .area = kGrounds, .chance = rank, .sight = Sight::Middle}, Bramble);
  layout.Scatter({.count = 70, .area = kGrounds, .clearance = 0, .onRoads = true, .steepest = 7},
                 Mist);
}

}  // namespace dw::baker::cemetery
