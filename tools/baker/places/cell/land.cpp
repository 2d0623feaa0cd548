// The shelf that the jail stands on, between a quarried limestone ridge and a dead lake.
#include "baker/places/badlands/dressing.h"
#include "baker/places/badlands/strata.h"
#include "baker/places/cell/site.h"
#include "baker/scenery/nature.h"

namespace dw::baker::cell {
namespace {

using namespace palette;
using badlands::Bed;

constexpr Rect kLand{{-92, -96}, {88, 84}};
constexpr Rgb kDust = Hex(0xbba07a), kTrodden = Hex(0xd0bc98), kSalt = Hex(0xe4e0d6);
constexpr Rgb kRedRock = Hex(0xb5694a);
constexpr Vec2 kBrinePool{68, 10};

// Darker than the plaster, so that the jail stands out against it.
constexpr Rgb kTan = Hex(0xab9274), kUmber = Hex(0x9c7858), kMauve = Hex(0x937a6e),
              kShale = Hex(0x70605c);

// Benches, as the quarrymen left them.
const badlands::Beds kBenches = {{-2, 0, kTan},          {2.6f, 0, kTan},
                                 {3.2f, .5f, kShale},    {5.2f, .1f, kTan * 1.08f},
                                 {6, 4.6f, kShale, 1},   {8.8f, 4.6f, kUmber, 1},
                                 {10.6f, 4.2f, kTan, 1}, {11.4f, 9.6f, kShale, 2},
                                 {15, 9.4f, kMauve, 2},  {16, 8.6f, kTan * 1.1f, 2},
                                 {17, 15, kShale, 3},    {21.5f, 15, kUmber, 3},
                                 {23, 14, kTan, 3},      {27, 21, kMauve, 4},
                                 {28.2f, 20, kShale, 4}};

// How far outside a rectangle a point is; negative inside.
float Outside(Rect rect, Vec2 p) {
  const Vec2 beyond = abs(p - rect.Centre()) - rect.Size() / 2.f;
  return length(max(beyond, 0.f)) + std::min(std::max(beyond.x, beyond.y), 0.f);
}

float Redness(Vec2 p) { return smoothstep(-26.f, -60.f, p.y + 6 * Patches(p, 14, 3)); }
float Quarried(Vec2 p) { return smoothstep(34.f, 22.f, distance(p, kQuarry)); }

float RockDepth(Vec3 point, const Bed& bed) {
  const Vec2 p = Plan(point);
  const float weathered = 2.2f * Patches(p, 8, 40 + bed.formation) +
                          glm::round(1.4f * Patches(p, 4, 50 + bed.formation)) +
                          .5f * Noise({p / 3.f, bed.top * 7});
  const float sawn =
      1.2f * glm::round(Hash(std::floor(p.x / 7), std::floor(p.y / 7), bed.formation));
  const float rim = mix(21 + 14 * Patches(p, 26, 6), 5.f, smoothstep(5.f, 70.f, p.x));
  return std::min(
      -Room(p) - bed.setback * (1 - .5f * Redness(p)) + mix(weathered, sawn, Quarried(p)),
      (rim - point.y) * 3);
}

float Brine(Vec2 p) {
  return smoothstep(1.1f, .6f, length((p - kBrinePool) / Vec2(17, 34)) + .22f * Patches(p, 9, 5));
}

float Height(Vec2 p) {
  const float scree = kLand.Contains(p) ? 1.5f * smoothstep(6.f, -3.f, Room(p)) : 0;
  const float shelf = 1.2f * Rolling(p, 19, 3) + scree * (1 - Quarried(p));
  const float level = smoothstep(2.f, 12.f, std::min(Outside(kWalls, p), distance(p, kStable) - 7));
  return mix(shelf * level * (1 - Quarried(p)), -.7f, Saltiness(p)) - .7f * Brine(p);
}

// Flagstones from the gate to the cells, half lost under blown dust.
float Paving(Vec2 p) {
  const float outside =
      std::min({abs(p.x) - 2.4f, 22.5f - p.y, distance(p, kYard + Vec2(3.5f, 3)) - 4.6f,
                Outside({{14.5f, 3}, {18, 22}}, p)});
  return smoothstep(.5f, -.5f, outside) * smoothstep(-.65f, -.25f, Patches(p, 2.6f, 13));
}

Rgb Soil(Vec2 p) {
  Rgb dust = mix(kDust, Hex(0xa58c6c), smoothstep(-.1f, .5f, Rolling(p, 12, 21)));
  dust = mix(dust, Hex(0xc98f60), .85f * Redness(p));
  dust = mix(dust, kLimestone * .93f, .7f * Quarried(p) * smoothstep(0.f, 4.f, Outside(kWalls, p)));
  // The ring that the prisoners wore into the yard.
  const float worn = smoothstep(1.3f, .7f, abs(distance(p, kYard) - 8) + .4f * Patches(p, 1.5f, 2));
  const Rgb ground = mix(MottledSoil(p, dust, kRut * .9f, Hex(0xa39a62)), kTrodden, .8f * worn);
  const Rgb salt = mix(kSalt * .86f, Hex(0xc7a58c), smoothstep(0.f, .3f, Brine(p)));
  const Rgb grouted = mix(ground, kShale, kWalls.Contains(p) ? .45f * Paving(p) : 0);
  return mix(grouted, mix(salt, kSalt, smoothstep(50.f, 80.f, length(p)) * (Brine(p) == 0)),
             smoothstep(.3f, .6f, Saltiness(p) + .2f * Patches(p, 2, 7)));
}

void AddRock(Layout& layout) {
  const Piece ridge = badlands::Carve({.area = kLand,
                                       .cell = 2.4f,
                                       .beds = kBenches,
                                       .ledge = kDust * .95f,
                                       .depth = RockDepth,
                                       .roughness = .5f});
  layout.Add(ridge.Edited([](Vertex& v) {
    const float freshlyCut = Quarried(Plan(v.position)) * smoothstep(11.f, 9.f, v.position.y);
    v.colour *= mix(Rgb(1), kRedRock / kTan, Redness(Plan(v.position)));
    v.colour = mix(v.colour, kLimestone, .6f * freshlyCut);
  }));
  int seed = 0;
  for (const Vec3& pillar : {Vec3(41, 9, -41), {45, 5.5f, -38}, {43, 11, 40}, {47, 6, 35}})
    layout.Place(
        badlands::Hoodoo(pillar.y * .17f, pillar.y, ++seed, kBenches).Tinted(kLimestone, .45f),
        Plan(pillar));
}

// Blue ranges, far across the salt.
void AddSkyline(Layout& layout) {
  constexpr rocks::Strata kFaded{Hex(0xa88878), Hex(0xc4ab94), Hex(0x8a7070), kSalt};
  layout.Add(DistantHills(760, 120, Hex(0x8c8ca4)), Sight::Backdrop);
  int seed = 60;
  for (const Vec3& site : {Vec3(62, 480, 70), {71, 450, 14}, {104, 560, 90}, {121, 420, 22}}) {
    layout.Place(rocks::Mesa({site.z, site.z * .7f}, 62, ++seed, kFaded),
                 Raised(Heading(site.x) * site.y, -1), site.x, Sight::Backdrop);
  }
  layout.Place(rocks::Mesa({70, 40}, 80, 3), Vec3(-40, 0, -290), 0, Sight::Backdrop);
  layout.Add(Clouds(layout.atmosphere, 9, Rgb(1), Hex(0xcfd8e6)), Sight::Backdrop);
}

}  // namespace

float Room(Vec2 p) {
  const float shelf = 10 - Outside({{-24, -37}, {60, 33}}, p) + 2 * Patches(p, 15, 1);
  const float quarry = -Outside({{-52, -4}, {-20, 32}}, p);
  const float lake = p.x - 38 - .35f * std::max(0.f, abs(p.y) - 40) + 5 * Patches(p, 17, 2);
  return std::max({shelf, quarry, lake, 7.5f - kRoadIn.Distance(p)});
}

float Saltiness(Vec2 p) { return smoothstep(26.f, 38.f, p.x + 5 * Patches(p, 13, 9)); }

void ShapeLand(Layout& layout) {
  constexpr float kBrineLevel = -.95f;
  layout.SetTerrain({.area = kLand, .height = Height, .soil = Soil, .soilMapSize = 1400});
  layout.bound = Oblong(kFloor.Centre(), kFloor.Size());
  layout.AddRoad({kRoadIn, 5, kTrodden, 1});
  layout.AddRoad({kQuarryTrack, 3.2f, kTrodden, 1});
  layout.AddRoad({kStableTrack, 3, kTrodden, 0});
  layout.AddRoad({kSaltTrack, 3, kTrodden, 1});
  AddRock(layout);
  const Shape brine = Panel({38, 80}, Hex(0x62b8b4), Hex(0x62b8b4)).Turned({90, 0, 0});
  layout.Add({.water = Tessellated(brine, 9).At(Raised(kBrinePool, kBrineLevel))}, Sight::Far);
  badlands::CrackGround(layout, {{26, -54}, {64, 52}}, 1.7f, kSalt, [](Vec2 p) {
    return smoothstep(.55f, .9f, Saltiness(p)) * (Brine(p) < .05f) * (kSaltTrack.Distance(p) > 2);
  });
  badlands::CrackGround(layout, kWalls, .85f, Hex(0xb8ac98), Paving);
  AddSkyline(layout);
}

void SowWeeds(Layout& layout) {
  constexpr Rgb kDeadLeaf = Hex(0xa8986a);
  const auto soil = [](Vec2 p) { return (Room(p) > .5f) * (1 - Saltiness(p)); };
  const auto clumps = [&](Vec2 p) {
    return soil(p) * smoothstep(-.2f, .5f, Patches(p, 7, 30) + .4f * Patches(p, 2.5f, 31));
  };
  const auto wild = [&](Vec2 p) {
    return clumps(p) * (Outside(kWalls, p) > 1) * (1 - Quarried(p));
  };
  const auto underRock = [](Vec2 p) { return (Room(p) > 0) * smoothstep(5.f, 1.f, Room(p)); };
  const auto weeds = [&](Vec2 p) {
    const float underWall = smoothstep(2.2f, .8f, abs(Outside(kWalls, p)));
    return (kRoadIn.Distance(p) > 2.5f) * std::max(underWall, .5f * clumps(p));
  };
  const auto blocks = [&](Rgb colour, float red) {
    layout.Scatter(
        {.count = 3600,
         .clearance = .2f,
         .steepest = 50,
         .chance = [&](Vec2 p) { return underRock(p) * (abs(Redness(p) - red) < .5f); }},
        [=](int seed) { return badlands::FallenBlock(.85f + .55f * Hash(seed), seed, colour); });
  };
  blocks(kTan * 1.08f, 0);
  blocks(kRedRock, 1);
  layout.Scatter({.count = 170, .clearance = 1.5f, .chance = wild}, plants::Cactus);
  layout.Scatter({.count = 170, .area = kFloor, .chance = wild}, plants::PricklyPear);
  layout.Scatter({.count = 260, .area = kFloor, .chance = wild}, plants::Agave);
  layout.Scatter({.count = 1300,
                  .area = kFloor,
                  .chance = [&](Vec2 p) { return std::max(wild(p), .35f * weeds(p)); },
                  .sight = Sight::Middle},
                 [&](int seed) { return plants::Shrub(seed, seed % 3 ? kDeadLeaf : kSage); });
  badlands::Strew(layout, 8000, kFloor, weeds, [](int seed) { return plants::GrassTuft(seed); });
  badlands::Strew(layout, 3000, kFloor, soil, [](int seed) {
    return rocks::Boulder(.09f + .06f * Hash(seed), seed, kLimestone * .85f);
  });
}

}  // namespace dw::baker::cell
