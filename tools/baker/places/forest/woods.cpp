// The trees, and what grows and lies between them.
#include "baker/places/forest/flora.h"
#include "baker/places/forest/site.h"
#include "baker/scenery/nature.h"

namespace dw::baker::forest {
namespace {

constexpr Rect kValley{{-66, -74}, {68, 58}};

bool BelowCliff(Vec2 p) { return p.y < CliffFoot(p.x) - 1; }

// Negative where one can walk.
float BeyondEdge(const Layout& layout, Vec2 p) {
  // Uses the bound that ShapeLand sets, so it means nothing before that has run.
  return kEdge.Distance(p) * (Encloses(layout.bound, p) ? -1 : 1);
}

// 1 on dry land that is seen from close by, otherwise 0.
float Fertile(const Layout& layout, Vec2 p) {
  return BelowCliff(p) && FromWater(p) > .8f && BeyondEdge(layout, p) < 5;
}

// Negative on a road or in a yard.
float FromTrodden(const Layout& layout, Vec2 p) {
  // The radii match those by which Soil colours the yards, so growth stops about where the bare
  // ground begins. Change them together.
  float nearest =
      std::min({distance(p, kCamp) - 12, distance(p, kMine) - 10, distance(p, kWayside) - 3.5f});
  for (const Road& road : layout.Roads())
    nearest = std::min(nearest, road.path.Distance(p) - road.width / 2);
  return nearest;
}

// Rocks, deadfall and young firs show where the way ends.
void HedgeValley(Layout& layout) {
  Dice dice{6};
  int seed = 0;
  for (float along = 0; along < kEdge.Length(); along += dice(1.7f, 2.6f)) {
    const Vec2 at = kEdge.At(along, dice(-.9f, .1f));
    // Leaves the hedge open where the road crosses it.
    if (!BelowCliff(at) || kRoad.Distance(at) < 4.5f) continue;
    const float yaw = kEdge.YawAt(along) + 90 + dice(-20, 20);
    // The seed counts up before anything is chosen. Multiples of 3 become boulders, as does
    // anything near the water; of the rest, multiples of 7 become trunks, odd ones bushes and even
    // ones saplings. So 6 is a boulder, 7 a trunk, 5 a bush and 8 a sapling.
    if (++seed % 3 == 0 || FromWater(at) < 1) {
      layout.Place(MossyBoulder(dice(1.4f, 2.6f), seed), at, yaw, Sight::Far);
    } else if (seed % 7 == 0) {
      layout.Place(FallenTrunk(seed), at, yaw, Sight::Middle);
    } else {
      const Piece growth = seed % 2 ? Bush(seed) : Conifer(kSapling, seed);
      layout.Place(growth.Scaled(Vec3(1.7f)), at, yaw, Sight::Middle);
    }
  }
}

void PlantTrees(Layout& layout) {
  const auto wooded = [&](Vec2 p) { return Fertile(layout, p) * (1 - Openness(p)); };
  // Peaks at 1 where Openness is .5 and falls to 0 both in deep wood and in full clearing, so it
  // marks the border between them. At an openness of .1 it is .36.
  const auto fringe = [&](Vec2 p) {
    return Fertile(layout, p) * 4 * Openness(p) * (1 - Openness(p));
  };
  // Aspens keep to the borders around the glade, and elsewhere to scattered groves picked by broad
  // noise.
  const auto groves = [&](Vec2 p) {
    return fringe(p) * (distance(p, kGlade) < 24 || Patches(p, 16, 41) > .15f);
  };
  const auto plant = [&](int count, float room, std::function<float(Vec2)> chance, auto make) {
    layout.Scatter({.count = count,
                    .area = kValley,
                    .clearance = room,
                    .steepest = 40,
                    .chance = std::move(chance)},
                   make);
  };
  plant(45, 2.4f, wooded, FallenTrunk);
  plant(1100, 1.1f, groves, Aspen);
  plant(1050, 1.9f, wooded, [](int seed) {
    // Cycling through five entries gives two parts red pine, two parts spruce and one part blue
    // fir.
    constexpr ConiferKind kMixture[] = {kRedPine, kSpruce, kRedPine, kBlueFir, kSpruce};
    return Conifer(kMixture[seed % std::size(kMixture)], seed);
  });

  const auto stony = [&](Vec2 p) { return Fertile(layout, p) * (1 - .8f * Openness(p)); };
  const auto felled = [&](Vec2 p) {
    // A ring from 13 to 23 m around the camp, just outside its yard.
    return Fertile(layout, p) * (abs(distance(p, kCamp) - 18) < 5);
  };
  const auto bushy = [&](Vec2 p) { return .6f * fringe(p) + .35f * wooded(p); };
  plant(170, 1.3f, stony, [](int seed) { return MossyBoulder(.9f + .55f * Hash(seed), seed); });
  plant(340, 1.2f, felled, Stump);
  layout.Scatter(
      {.count = 230, .area = kValley, .clearance = 1, .chance = fringe, .sight = Sight::Middle},
      [](int seed) { return Conifer(kSapling, seed); });
  plant(330, .9f, bushy, Bush);
}

// Ever simpler trees climb the slopes and crown the cliff.
void PlantSlopes(Layout& layout) {
  const auto slopes = [&](Vec2 p) -> float {
    // Behind the cliff's foot trees start at 11 m, where the ground has reached the plateau. Below
    // it they start where Fertile ends, 5 m past the edge, so the two kinds of wood meet without
    // overlap.
    if (!BelowCliff(p)) return p.y > CliffFoot(p.x) + 11;
    return BeyondEdge(layout, p) > 5 && FromWater(p) > 0;
  };
  layout.Scatter({.count = 640, .clearance = 1, .steepest = 50, .chance = slopes},
                 [](int seed) { return DistantConifer(seed, 5); });
  Dice dice{17};
  for (int i = 0; i < 400; ++i) {
    // Turning by the golden angle spreads the bearings evenly without visible rows. Each tree is
    // sunk 2 m, so that no foot hangs free on a steep slope.
    const Vec2 at = Heading(i * 137.5f) * dice(92, 190);
    layout.Place(DistantConifer(i, 2).Scaled(Vec3(1.4f)), layout.Resolve(at) - kY * 2.f, 0,
                 Sight::Backdrop);
  }
}

void SowGroundCover(Layout& layout) {
  const auto strew = [&](int count, const std::function<float(Vec2)>& chance, auto make) {
    // Does the work of keeping roads and yards bare, by their true widths, which is why the
    // scatter itself may allow roads.
    const auto offTheWay = [&](Vec2 p) {
      return FromTrodden(layout, p) > 0 ? Fertile(layout, p) * chance(p) : 0;
    };
    layout.Scatter({.count = count,
                    .area = kValley,
                    .clearance = 0,
                    .onRoads = true,
                    .steepest = 40,
                    .chance = offTheWay,
                    .sight = Sight::Near},
                   make);
  };
  strew(
      2700,
      [](Vec2 p) { return (1 - .85f * Openness(p)) * smoothstep(-.3f, .3f, Patches(p, 6, 33)); },
      Fern);
  strew(
      6800, [](Vec2 p) { return .06f + .94f * Openness(p); },
      [](int seed) {
        // Moss green at the root, turning fully pale a third of a metre up.
        return plants::GrassTuft(seed).Edited(
            [](Vertex& v) { v.colour = mix(kMoss, Hex(0xa4b85c), Clamp01(v.position.y * 3)); });
      });
  strew(
      260, [](Vec2 p) { return 1 - Openness(p); }, Toadstools);
  // Shifts the noise for each petal colour, so that every colour blooms in drifts of its own.
  int drift = 0;
  for (const Rgb& petal : {Hex(0x8f7ae0), Hex(0xffd84a), Hex(0xfff8ec), Hex(0xe8583c)}) {
    ++drift;
    strew(
        2200 + drift,
        [&](Vec2 p) { return Openness(p) * smoothstep(.15f, .4f, Patches(p, 5, 50 + drift)); },
        [&](int seed) { return Flowers(seed, petal); });
  }
  // Reeds take .7 m on either side of the shoreline and leave the ford free.
  const auto shallows = [](Vec2 p) { return abs(FromWater(p)) < .7f && kRoad.Distance(p) > 3.5f; };
  layout.Scatter(
      {.count = 4500, .area = kValley, .clearance = 0, .chance = shallows, .sight = Sight::Near},
      Reeds);
  // Pebbles lie on trodden ground and half a metre past its border, and along the shore from .5 m
  // in the water to 1.5 m out.
  const auto stony = [&](Vec2 p) {
    return FromTrodden(layout, p) < .5f || abs(FromWater(p) - .5f) < 1;
  };
  layout.Scatter({.count = 3400, .area = kValley, .clearance = 0, .onRoads = true, .chance = stony},
                 [](int seed) { return rocks::Boulder(.09f + .05f * Hash(seed), seed, kGranite); });
}

// A sheet of light that fades to nothing at every edge. Blending is dear, so they are few and slim.
Piece Sunbeam(Vec3 toSun, float width) {
  constexpr Rgb kLight = Hex(0x1c190a);
  constexpr float kLength = 14;
  const Shape sheet = Surface(2, 3, [&](float u, float v) {
                        return Vertex{{(2 * u - 1) * width, 0, v * kLength}};
                      }).Edited([&](Vertex& v) {
    // Only points on the middle line and away from both ends are lit. The rest are black, which
    // adds no light, so the colour fades out across the faces between.
    const bool inner = abs(v.position.x) < .01f && v.position.z > 1 && v.position.z < kLength - 1;
    v.colour = inner ? kLight : Rgb(0);
  });
  // Set on edge first and then aimed, so that the beam's length runs towards the sun.
  return {.glow = sheet.TwoSided().Turned({0, 0, 90}).Turned(ToEuler(LookRotation(toSun)))};
}

}  // namespace

// Needs the roads, the bound and the atmosphere already in the layout. The giant pine takes its
// fixed place before anything is scattered.
void PlantWoods(Layout& layout) {
  layout.Place(Conifer(kGiantPine, 3), kGiant);
  HedgeValley(layout);
  PlantTrees(layout);
  PlantSlopes(layout);
  SowGroundCover(layout);
  // A beam every 14 m along the road, ending 25 m short of its end at the mine.
  for (float along = 62; along < kRoad.Length() - 25; along += 14) {
    layout.Place(Sunbeam(layout.atmosphere.toSun, .9f + .3f * Hash(along)),
                 kRoad.At(along, 3 * Hash(along, 1)));
  }
}

}  // namespace dw::baker::forest
