#include "baker/places/bar/bar.h"

#include "baker/places/bar/furniture.h"
#include "baker/places/bar/site.h"
#include "baker/places/place.h"
#include "baker/scenery/props.h"

namespace dw::baker {
namespace bar {
namespace {

constexpr float kChairFromTable = .92f;

Atmosphere Lamplight() {
  return {.sunLight = Vec3(0),
          .skyFill = {.3f, .29f, .36f},
          .bounce = {.3f, .22f, .19f},
          .lampLight = {1.75f, 1.22f, .64f},
          .fogColour = HexColour(0x4a2c1c),
          .haze = .3f,
          .hazeDensity = .03f,
          .fogLimit = 0,
          .sky = false};
}

markers::Stance SeatAt(Vec2 table, float bearing) {
  return {table + Heading(bearing) * kChairFromTable, bearing + 180};
}

// Guests take the first two chairs of each table.
void SeatGuests(Layout& layout) {
  struct Party {
    Vec2 table;
    std::vector<float> bearings;
  };
  const Party parties[] = {{{.7f, 4.9f}, {60, -50, 190}},
                           {{4.5f, 4.3f}, {20, 125, 250}},
                           {{7.3f, 2.9f}, {-20, 215}},
                           {{-6.3f, -2.4f}, {-60, 170, 60}}};
  int seed = 0;
  for (const Party& party : parties) {
    layout.Place(Table(++seed), party.table);
    for (size_t i = 0; i < party.bearings.size(); ++i) {
      const markers::Stance seat = SeatAt(party.table, party.bearings[i]);
      layout.Place(Chair(), seat.spot, seat.yaw);
      if (i < 2) markers::Activity(layout, markers::ActivityKind::Sitting, {seat});
    }
  }
}

// A post must be on the navigation mesh, so this chair is no obstacle; its sitter is.
void SeatBountyHunter(Layout& layout) {
  constexpr Vec2 kTable{6.9f, 7.6f};
  const markers::Stance seat{kTable + Vec2(1.05f, -.2f), -110};
  Piece chair = Chair();
  chair.barrier = {};
  layout.Place(Table(9), kTable);
  layout.Place(chair, seat.spot, seat.yaw);
  layout.MarkStand("Posts/Bar_BarCup", seat.spot, seat.yaw);
}

void Furnish(Layout& layout) {
  layout.Place(Piano(), {9.3f, 5.7f}, 62);
  layout.Place(Sofa(), {2.2f, 7.08f});
  layout.Place(Stove(kCeiling), {kWest + .8f, kNorth - .8f}, -45);
  layout.Place(props::Woodpile(2).Scaled(Vec3(.5f)), {kWest + 1.9f, kNorth - .35f});
  layout.Place(HatStand(), {kWest + .45f, kDoorZ - 1.7f});
  layout.Place(Rug({2.1f, 9.4f}, kVelvet * .7f, kWalnut), {-2.6f, kDoorZ - .2f}, 90);
  for (const Vec2& at : {Vec2(kWest + .6f, kDoorZ + 1.8f), Vec2(-.9f, kSouth + .6f),
                         Vec2(-1.5f, 6.6f), Vec2(12.8f, 5.8f)})
    layout.Place(PottedPalm(), at, at.x * 50);
  layout.Place(PottedPalm(), {kEast - .6f, kGalleryHeight, kGalleryEdge + .7f});
}

void MarkPeople(Layout& layout) {
  // The door's zone reaches 2 m into the room, and one must arrive clear of it; far enough in, too,
  // that the camera behind him stands in the room, clear of the doorway and of the door's glow.
  markers::Exit(layout, SceneInOutType::ToNoviceVillage, {{kWest + 5.2f, kDoorZ}, 90}, 4.6f);
  markers::ModelInitPos(layout, {12.4f, 7.6f});
  markers::Post(layout, ScenePosType::Bar_BarDancer,
                {{kStageFront + .9f, kStageHeight, kStageZ}, -90}, 2.3f);
  markers::Post(layout, ScenePosType::Bar_PlayerWakeUp, {{-1.2f, .4f}, 70});

  const markers::Stance round[] = {{{5, -.6f}, 180},
                                   {{5.8f, 2.6f}, 80},
                                   {{3, 3.6f}, 65},
                                   {{1.7f, 3.5f}, -35},
                                   {{-2.7f, 5.3f}, -55}};
  markers::Post(layout, ScenePosType::Bar_BarWaiter, {round[0].spot, 0}, 1.5f);
  for (size_t i = 0; i < std::size(round); ++i)
    layout.MarkStand(fmt::format("NpcLines/0/{}", i), round[i].spot, round[i].yaw);

  // Nobody fights here, but every place that is played must offer these.
  markers::SpawnArea(layout, ScenePosType::Bar_ToNV, {-3, kDoorZ}, 2, 2);
  markers::ShootPositions(layout, {2, 1.5f}, 4, 4);
}

void MarkViews(Layout& layout) {
  // The menu's camera has a fixed local pose, and the hall is built around it.
  layout.Mark("MenuCameraParent", Vec3(0));
  layout.Mark("Views/menu", {-3.162063f, 2.756389f, 2.76862f}, {359.2479f, 104.4187f, 3.253386f});
  markers::View(layout, "counter", {1, 2.3f, 2.6f}, {4.6f, 1.7f, -3});
  markers::View(layout, "stage", {2.5f, 2.3f, -.2f}, {11, 2.3f, 4});
  markers::View(layout, "door", {4, 2.3f, 1.5f}, {-8, 2, 3});
  markers::View(layout, "above", {-7.3f, 5.9f, 5}, {3, 0, 1});
}

Layout Bar() {
  Layout layout;
  layout.atmosphere = Lamplight();
  layout.distances = {.chunk = 8, .detail = 40, .near = 40, .middle = 40, .far = 40};
  layout.occlusionRange = 1.3f;
  layout.jumpZones.push_back({Oblong({0, 0}, Vec2(2 * kEast + 2))});
  BuildHall(layout);
  BuildStage(layout);
  BuildCounter(layout);
  BuildDarts(layout);
  BuildCardTable(layout);
  SeatGuests(layout);
  SeatBountyHunter(layout);
  Furnish(layout);
  MarkPeople(layout);
  MarkViews(layout);
  return layout;
}

}  // namespace
}  // namespace bar

void AddBarJob(Jobs& jobs) {
  jobs.push_back(PlaceJob(GameScenes::Bar, bar::Bar));
  bar::AddDartModelJob(jobs);
}

}  // namespace dw::baker
