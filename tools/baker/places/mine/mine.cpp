/*
 * Puts the mine's layout together and registers the job that bakes it. Mine sets the light, the
 * distances and the floor first, then lets the builders fill the layout through one shared Site,
 * and ends with the markers for missions, games and views. The Site carries the paths, the cave
 * and the list of glimmers from one builder to the next. Only the builders touch it, so the
 * markers need nothing but the layout and the constants.
 */
#include "baker/places/mine/mine.h"

#include "baker/places/mine/site.h"
#include "baker/places/place.h"
#include "baker/scenery/props.h"

namespace dw::baker {
namespace mine {
namespace {

// The gloom comes from dark rock under a generous cold fill, so that an enemy stands out even
// between the lanterns.
Atmosphere Underground() {
  // With no sun and no sky, the daylight at the portals and under the skylight has to come from
  // glow and lamps in the pieces themselves.
  return {.sunLight = Vec3(0),
          .skyFill = {.24f, .3f, .52f},
          .bounce = {.13f, .15f, .27f},
          .lampLight = {2.3f, 1.35f, .5f},
          .fogColour = HexColour(0x0c1a2c),
          .haze = 0,
          .fogLimit = 1,
          .fogDensity = .014f,
          .sky = false};
}

void MarkMissions(Layout& layout) {
  using enum ScenePosType;
  markers::Exit(layout, SceneInOutType::ToForest1, {{0, -8}, 0});
  markers::Exit(layout, SceneInOutType::ToForest2, {{94.9f, -11}, -4});
  markers::ModelInitPos(layout, {35.5f, 81});
  markers::Post(layout, Mine_DestinationA, {{-2, 9}, 165});
  markers::Post(layout, Mine_DestinationB, {{20, 63.3f}, 245});
  markers::Post(layout, Mine_DestinationC, {{83, 38}, -10});
  markers::Post(layout, Mine_DestinationD, {kGrotto.centre + Vec2(1, .5f), 245});
  markers::Post(layout, Mine_DestinationE, {{94.5f, 26.5f}, -45});

  markers::SpawnArea(layout, Mine_MissionEnemyA, {0, 24}, 5, 7);
  markers::SpawnArea(layout, Mine_MissionEnemyB, {34, 66}, 5, 7);
  // Marks written with a cavern's centre follow it when it moves; the plain numbers elsewhere have
  // to be moved by hand.
  markers::SpawnArea(layout, Mine_MissionEnemyC, kChamber.centre, 7, 9);
  markers::ShootPositions(layout, {0, 17}, 14, 14);
  markers::ShootPositions(layout, kJunction.centre, 10, 8);
  markers::ShootPositions(layout, kChamber.centre, 17, 24);
}

// The race is one lap of the ring.
void MarkGames(Layout& layout) {
  // Follows the haulage out to the great chamber and the drift back, so a change to either path
  // needs the same change here.
  const Path course{{-.5f, 21}, {1, 36},  {6, 51},  {17, 62}, {32, 66}, {47, 66},
                    {60, 63},   {73, 57}, {81, 46}, {84, 32}, {81, 21}, {68, 15},
                    {58, 8},    {48, 2},  {36, 1},  {24, 5},  {16, 12}, {7, 16.5f}};
  markers::Race(layout, {{-3, 19}, 180}, course, 15);
  markers::Duel(layout, {{80, 28}, 0}, {kChamber.centre, 200});
}

// "Bottles/<id>" is where the table of collectables stands each bottle.
void PerchBottles(Layout& layout) {
  constexpr int kFirstId = 44;
  constexpr Vec2 kPerches[] = {{-8.5f, 16}, {37.3f, 82.5f}, {68.6f, 61.6f},
                               {97.5f, 12}, {122, 33.8f},   {32, -3.4f}};
  // The order of the perches sets the numbers, 44 to 49, so a new perch belongs at the end.
  for (int id = kFirstId; const Vec2& spot : kPerches) {
    layout.Place(props::Barrel(), spot);
    layout.Mark(fmt::format("Bottles/{}", id++), layout.Resolve(spot) + kY * .88f);
  }
}

void MarkViews(Layout& layout) {
  // Heights count from zero, not from the floor: -1.2 in the chamber, where the floor is at -4, is
  // 2.8 above ground.
  markers::View(layout, "gallery", {.5f, 2.4f, 3}, {-1, 2.4f, 20});
  markers::View(layout, "tunnel", {2, 2.6f, 39}, {8, 2, 54});
  markers::View(layout, "trestle", {52, 1, 64}, {62, -1.2f, 65});
  markers::View(layout, "chamber", {84, -1.2f, 37}, {85, 0, 15});
  markers::View(layout, "lake", {45, .6f, 2.5f}, {34, -.3f, -7});
  markers::View(layout, "above", {72, 4.5f, 14}, {88, -3, 24});
}

Layout Mine() {
  Layout layout;
  layout.atmosphere = Underground();
  layout.distances = {.chunk = 18, .detail = 70, .near = 28, .middle = 50, .far = 70};
  layout.occlusionRange = 1.8f;
  layout.floor = FloorLevel;
  Site site;
  BuildTunnels(layout, site);
  BuildCaverns(layout, site);
  PerchBottles(layout);
  BuildRock(layout, site);
  MarkMissions(layout);
  MarkGames(layout);
  MarkViews(layout);
  return layout;
}

}  // namespace
}  // namespace mine

void AddMineJob(Jobs& jobs) { jobs.push_back(PlaceJob(GameScenes::Mine, mine::Mine)); }

}  // namespace dw::baker
