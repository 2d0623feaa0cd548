// What has fallen from the walls, and what grows between.
#include "baker/places/badlands/dressing.h"
#include "baker/places/canyon/site.h"
#include "baker/places/canyon/structures.h"
#include "baker/scenery/nature.h"

namespace dw::baker::canyon {
namespace {

using namespace palette;

constexpr Rgb kAsh = Hex(0x857470);
constexpr Rgb kRubble = Hex(0xad6644), kCobble = Hex(0xb5a08a), kFreshGrass = Hex(0x9cb056);

// Room is the distance inside the foot of the walls, so this gives 1 from one unit out and 0
// nearer or in the rock.
float OnFloor(Vec2 p) { return Room(p) > 1; }
float OnBank(Vec2 p) { return OnFloor(p) * (kRiver.Distance(p) > 5); }
// The factors multiply, so full greenness or full blight alone is enough to rule a spot out.
float InDesert(Vec2 p) { return OnBank(p) * (1 - Greenness(p)) * (1 - Blight(p)); }

// Without a far version, which would make the walls around it be stored twice.
Piece Saguaro(int seed) {
  const Piece cactus = plants::Cactus(seed);
  return {.solid = cactus.detail, .collision = cactus.collision};
}

void DropTalus(Layout& layout) {
  // Makes a chance that is full near the wall and falls to nothing at `reach`. For 4.5 it is whole
  // up to a room of 1.5, half at 3 and gone at 4.5. Patches then gathers the blocks into heaps.
  const auto within = [](float reach) {
    return [=](Vec2 p) {
      const float room = Room(p);
      return (room > -1.5f) * smoothstep(reach, reach / 3, room) * (.6f + .6f * Patches(p, 10, 19));
    };
  };
  const auto drop = [&](int count, float size, float reach) {
    // The maker is given only a seed, not a place, so it cannot choose its colour by the ground.
    // Two passes with opposite tests at a blight of .35 split the land between them.
    for (const bool ashen : {false, true}) {
      const auto chance = [&](Vec2 p) { return within(reach)(p) * ((Blight(p) > .35f) == ashen); };
      layout.Scatter(
          {.count = count, .clearance = 0, .steepest = 50, .chance = chance, .sight = Sight::Far},
          [&](int seed) {
            return badlands::FallenBlock(size * (1 + .35f * Hash(seed)), seed,
                                         ashen ? kAsh : kRubble);
          });
    }
  };
  // The smaller the stone, the further it has rolled: 4.5 for the large blocks, 6 for the lesser
  // and 8 for the rubble.
  drop(2600, 1.6f, 4.5f);
  drop(4400, .7f, 6);
  badlands::Strew(layout, 11000, kFloor, within(8), [](int seed) {
    return rocks::Boulder(.15f, seed, kRubble)
        .Scaled(Vec3(1.3f, 2.2f, 1.3f) * (1.2f + .6f * Hash(seed)));
  });
}

void SowPlants(Layout& layout) {
  // Squaring the growth thins the edges and keeps the hearts of the thickets: .5 becomes .25,
  // while 1 stays 1.
  const auto thickets = [](Vec2 p) { return InDesert(p) * Growth(p) * Growth(p); };
  // Uses OnFloor rather than OnBank, so pines may come right down to the river.
  layout.Scatter({.count = 1500,
                  .clearance = 1.2f,
                  .chance = [](Vec2 p) { return OnFloor(p) * smoothstep(.1f, .6f, Greenness(p)); }},
                 Pine);
  // Saguaros keep near the walls: fully likely within 8 of them, never beyond 13.
  layout.Scatter({.count = 420,
                  .clearance = 1.3f,
                  .chance = [](Vec2 p) { return InDesert(p) * smoothstep(13.f, 8.f, Room(p)); }},
                 Saguaro);
  layout.Scatter({.count = 400, .area = kFloor, .clearance = .8f, .chance = thickets},
                 plants::PricklyPear);
  layout.Scatter({.count = 1000, .area = kFloor, .clearance = .6f, .chance = thickets},
                 plants::Agave);
  layout.Scatter(
      {.count = 5600,
       .clearance = .3f,
       .chance = [](Vec2 p) { return OnBank(p) * Growth(p) * Growth(p) * (1 - Blight(p)); },
       .sight = Sight::Middle},
      [](int seed) { return plants::Shrub(seed, seed % 5 ? kSage : Hex(0xb0a24c)); });
}

void SowGroundCover(Layout& layout) {
  // The bare strip is .3 narrower than the road on each side, so growth frays its edges. A road
  // 6.5 wide stays clear to 2.95 from its middle line.
  const auto verge = [&](Vec2 p) {
    for (const Road& road : layout.Roads()) {
      if (road.path.Distance(p) < road.width / 2 - .3f) return 0.f;
    }
    return OnBank(p) * mix(.2f, 1.f, Growth(p));
  };
  const auto inRiver = [](Vec2 p) { return smoothstep(6.5f, 4.f, kRiver.Distance(p)); };
  // A band along each side of the stream: nothing within 1 of the middle, thickest between 3.5 and
  // 4, gone by 6.5.
  const auto shingle = [&](Vec2 p) {
    return inRiver(p) * smoothstep(1.f, 3.5f, kRiver.Distance(p));
  };
  // Low enough to ride through, so it grows on the battlegrounds too.
  layout.Scatter({.count = 3400,
                  .area = {{{-60, -70}, {90, 32}}},
                  .onRoads = true,
                  .chance =
                      [&](Vec2 p) {
                        // Each comparison counts as 0 or 1, so failing one excludes the spot.
                        // Scattering on roads is switched on above, which leaves it to verge to
                        // keep the shrubs off the tracks.
                        return verge(p) * .4f * (1 - Blight(p)) * (Room(p) > 9) *
                               (kRaceCourse.Distance(p) > 3) * (distance(p, kDuelGround) > 7);
                      },
                  .sight = Sight::Middle},
                 [](int seed) { return plants::Shrub(seed).Scaled(Vec3(.62f)); });
  // The weights of this pass and the next add up to verge, so dry tufts give way gradually to
  // fresh ones.
  badlands::Strew(
      layout, 16000, kFloor, [&](Vec2 p) { return verge(p) * (1 - Greenness(p)); },
      [](int seed) { return plants::GrassTuft(seed); });
  badlands::Strew(
      layout, 1600, {{-112, 0}, {-60, 34}}, [&](Vec2 p) { return verge(p) * Greenness(p); },
      [](int seed) { return plants::GrassTuft(seed, kFreshGrass); });
  badlands::Strew(layout, 8000, kFloor, OnFloor,
                  [](int seed) { return rocks::Boulder(.08f + .05f * Hash(seed), seed, kRubble); });
  badlands::Strew(layout, 14000, kFloor, shingle,
                  [](int seed) { return rocks::Boulder(.13f + .06f * Hash(seed), seed, kCobble); });
  badlands::Strew(layout, 330, kFloor, shingle, Driftwood);
}

}  // namespace

// Call it after ShapeLand: with no roads in the layout yet, verge would let grass grow over the
// tracks.
void SowFloor(Layout& layout) {
  DropTalus(layout);
  SowPlants(layout);
  SowGroundCover(layout);
}

}  // namespace dw::baker::canyon
