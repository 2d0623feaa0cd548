// The walls, the yard, and what lies outside each side of them.
#include "baker/places/badlands/dressing.h"
#include "baker/places/cell/site.h"
#include "baker/places/cell/structures.h"
#include "baker/places/village/structures.h"
#include "baker/scenery/lettering.h"
#include "baker/scenery/nature.h"
#include "baker/scenery/props.h"

namespace dw::baker::cell {
namespace {

using namespace palette;
using badlands::AdobeWall;
using enum ScenePosType;

// kWalls lies on the ground plane, so its y is the world's z: low is west and south, high is east
// and north.
constexpr float kWest = kWalls.low.x, kEast = kWalls.high.x;
constexpr float kSouth = kWalls.low.y, kNorth = kWalls.high.y;
constexpr float kMainBlockZ = 27.5f, kEastBlockX = 17.5f;

Piece Bleached(const Piece& piece) { return piece.Tinted(Hex(0xc9bca4), .22f); }

// What is left of a building: a wall that falls to breast height.
void AddStump(Layout& layout, Vec2 from, Vec2 to) {
  const float length = distance(from, to);
  // The breach is centred on the far end and reaches back over the whole length, so the wall is
  // highest at `from` and lowest at `to`, where the rubble is put.
  const AdobeWall stump{.height = 2.5f, .decay = .55f, .breaches = {{length, length, 1}}};
  // The ground height is read at `from` only, and the whole wall stands at that level.
  layout.Add(stump.Between(from, to).At(kY * layout.Resolve(from).y));
  layout.Place(Rubble(1.2f, length * 10), to, 0, Sight::Middle);
}

void BuildWalls(Layout& layout) {
  // `from` and `to` matter: breaches are measured from `from`, and the buttress is one-sided and
  // turned by the wall's direction. The calls below go round the jail in one sense, which keeps
  // all buttresses on the same side of the walls. Swapping a wall's ends would move its breaches
  // and put its buttresses on the other face.
  const auto wall = [&](Vec2 from, Vec2 to, std::vector<badlands::Breach> breaches) {
    constexpr float kButtressGap = 7.5f;
    const AdobeWall curtain{.height = 5, .thickness = .9f, .breaches = breaches};
    const Vec2 way = normalize(to - from);
    layout.Add(curtain.Between(from, to));
    for (const badlands::Breach& breach : breaches) {
      const Vec2 foot = from + way * breach.at;
      layout.Place(Rubble(breach.reach * .8f, breach.at), foot, 0, Sight::Middle);
      layout.KeepClear(foot, breach.reach);
    }
    const Piece buttress = Obstacle(
        Extrude({{0, -.5f}, {1.7f, -.5f}, {.8f, 3.3f}, {0, 3.9f}}, 1, curtain.plaster * .96f));
    // Starts 5 in and stops 3 short of the end, clear of the corners. A buttress within a breach's
    // reach is left out: on the east wall, breached at 10 with a reach of 4.6, the one at 5 stays
    // and the one at 12.5 goes.
    for (float along = 5; along < distance(from, to) - 3; along += kButtressGap) {
      const auto fell = [&](badlands::Breach b) { return abs(b.at - along) < b.reach; };
      if (std::ranges::none_of(breaches, fell))
        layout.Place(buttress, from + way * along, YawOf(way));
    }
  };
  wall({kWest, kSouth}, {-kGatehouseWidth / 2, kSouth}, {{8.7f, 3, 3}});
  wall({kGatehouseWidth / 2, kSouth}, {kEast, kSouth}, {{9, 3.4f, 1.1f}});
  wall({kEast, kSouth}, {kEast, kNorth}, {{10, 4.6f, -.1f}});
  wall({kEast, kNorth}, {kWest, kNorth}, {});
  wall({kWest, kNorth}, {kWest, kSouth}, {{30, 4.8f, -.1f}, {8, 3, 3.2f}});
  layout.Place(Gatehouse(), {0, kSouth});
  // Three corners have roofed towers. The fourth, south-east, gets the roofless one below.
  for (const Vec2& corner : {kWalls.low, kWalls.high, Vec2(kWest, kNorth)})
    layout.Place(Watchtower(true), corner);
  layout.Place(Watchtower(false), {kEast, kSouth});
  // Leads up to the roofless tower: its top is at the edge of the deck, 2.6 from the tower's
  // middle, and .6 above the deck's 8.2.
  layout.Add(Piece{
      badlands::Ladder({kEast - 4.4f, 0, kSouth + 1.3f}, {kEast - 2.6f, 8.8f, kSouth + 1.3f})});
  // The wall is .9 thick, so .5 from its centre line hangs the posters .05 in front of the outer
  // face.
  for (const float x : {-8.2f, -9.1f, 8.f})
    layout.Place(WantedPoster(), Vec3(x, 1.8f + .15f * Hash(x), kSouth - .5f), 0, Sight::Middle);
}

void BuildYard(Layout& layout) {
  // `open` is an index, so 3 opens cell 4 here, and 1 opens cell 16 in the east block.
  layout.Place(CellBlock(7, 2, 3), {0, kMainBlockZ});
  layout.Place(CellBlock(5, 1, 1), {kEastBlockX, 12}, 90);
  layout.jumpZones.push_back({Oblong({0, kMainBlockZ + 2}, {7 * kCellWidth, 5})});
  // The east block is turned by 90, so its depth runs along x: the offset of 2 moves to x, and the
  // two sizes change places.
  layout.jumpZones.push_back({Oblong({kEastBlockX + 2, 12}, {5, 5 * kCellWidth})});
  layout.Place(WardensHouse(), {-17, -4.5f}, -90);
  layout.Place(Scaffold(), {-9, 14}, -30);
  layout.Place(Flagpole(), {-8.5f, -2}, 30);
  layout.Place(Bleached(props::Well()), kYard + Vec2(5.5f, 3), 25);
  layout.Place(Pillory(), {9, 19}, 30);
  layout.Place(Bleached(props::WaterTower()), {17.5f, 26.5f}, 20);
  layout.Place(Bleached(props::WreckedWagon()), {10, -3}, 70);
  layout.Place(plants::DeadTree(4).Scaled(Vec3(1.3f)), {-19, 12});
  for (const Vec2& foot : {Vec2(12.5f, -10.5f), {10.4f, -10.8f}})
    layout.Place(Sweatbox(), foot, 175);
  layout.Place(Bleached(props::Stores(2)), {-4, 5}, 15);
  layout.Place(Bleached(props::Stores(7)), {4, 18}, -10);
  layout.Place(Bleached(props::Stores(4)), {-10, -11}, 5);
  layout.Place(Bleached(props::Trough()), {3, 15}, 10);
  layout.Place(StoneStack(1), {10, 6}, 20);
  layout.Place(StoneStack(2), {-14, 8}, 70);
  AddStump(layout, {-10, 3.5f}, {-6.5f, 8.5f});
  AddStump(layout, {8, 2}, {4, 3});
  for (const float x : {-17.f, -16.1f})
    layout.Place(Bleached(village::Coffin()), {x, 20 + x / 9}, -50);
  for (const Vec2& foot : {Vec2(1.5f, 22), {7.5f, 17}, {-2, -5}, {-30, 8}, {14, 6}})
    layout.Place(BallAndChain(), foot, foot.x * 50);
  // Reserves the ground round kYard, where the mission enemy's post and spawn area follow below.
  layout.KeepClear(kYard, 11);

  // Stands 2.9 before the main block's front, which is 1.2 out from the gallery posts.
  markers::Post(layout, Cell_NpcBurnA, {{0, 24.6f}, 180});
  markers::Post(layout, Cell_MissionEnemyA, {kYard - Vec2(1, 0), 180});
  // Turned so that the camera behind the player stands clear of the open gate's leaf.
  markers::Post(layout, Cell_MissionEnemyB, {{4, -7.5f}, -100});
  markers::SpawnArea(layout, Cell_MissionEnemyA, kYard + Vec2(0, 2), 8, 11);
  markers::ShootPositions(layout, {0, 4}, 17, 22);
  markers::ModelInitPos(layout, {-4, 38});
}

void BuildForecourt(Layout& layout) {
  markers::Exit(layout, SceneInOutType::ToCanyon, {{3, -45}, -4}, 6);
  layout.Place(Signpost({{"CANYON", 180}, {"QUARRY", -50}}), {-1.5f, -40});
  layout.Place(PrisonWagon(), {8.5f, -23}, -50);
  layout.Place(Bleached(props::Stores(5)), {-5.5f, -18.5f}, 10);
  layout.Place(StoneStack(3), {-4.5f, -29}, 15);
  layout.Place(badlands::Carcass(), {8, -36}, 60);
  layout.Place(plants::DeadTree(8).Scaled(Vec3(1.5f)), {18, -34});
  for (const float side : {-1, 1}) {
    // The pillars are set from the road's own line, 3.6 to either side of it, so they follow if
    // the road is moved. The wire then runs 9 outwards along x from each.
    const Vec2 foot = kRoadIn.At(kRoadIn.Nearest({3, -51}).along, side * 3.6f);
    layout.Place(Obstacle(Lathe({{.8f, -.6f}, {.7f, 2.6f}, {.9f, 2.7f}, {0, 3.4f}}, 4, kLimestone)),
                 foot);
    layout.Add(WireFence(layout.Along({foot, foot + Vec2(side * 9, 0)}, 2.5f)));
  }
  AddStump(layout, {11, -32}, {6.5f, -32.5f});
  markers::SpawnArea(layout, Cell_MissionEnemyB, {1, -27}, 6, 8);
  markers::ShootPositions(layout, {1, -21}, 15, 14);
}

// It turns its back on the road, so that the horse is heard before it is seen.
void BuildStable(Layout& layout) {
  // The piece is open at z = 0 and runs back to z = 4. Turned by 180, it opens towards +z and its
  // back wall lies at kStable.z - 6.
  layout.Place(Stable(), kStable - Vec2(0, 2), 180);
  // Centred on the turned building, 2 behind its open front.
  layout.jumpZones.push_back({Oblong(kStable - Vec2(0, 4), {11, 4})});
  // The wall is about 5.6 long, so a breach centred at 6 lies just past its end: it stands whole
  // at first and then falls away to the far end.
  const AdobeWall screen{.height = 3, .plaster = Hex(0xdcb98c), .breaches = {{6, 3, 1.4f}}};
  layout.Add(screen.Between(kStable + Vec2(5.4f, -2), kStable + Vec2(6.5f, 3.5f)));
  layout.Add(Bleached(props::Fence(layout.Along(
      {kStable + Vec2(-5.6f, -2), kStable + Vec2(-8, 4), kStable + Vec2(-5, 10)}, 2.4f))));
  layout.Place(props::Trough(), kStable + Vec2(-4.5f, 2), 70);
  layout.Place(Bleached(props::Wagon(false, kOchre)), kStable + Vec2(-2, 9), 70);
  layout.Place(props::HayBale(), kStable + Vec2(4.4f, -.6f), 80);
  layout.Place(Bleached(props::Windmill()), kStable + Vec2(-9, -3), 140);
  // Keeps the space before the open front free, where the horse's post is.
  layout.KeepClear(kStable + Vec2(0, 3), 6);
  markers::Post(layout, Cell_HorseHide, {kStable + Vec2(2.5f, 1.5f), 20});
}

void BuildQuarry(Layout& layout) {
  layout.Place(Crane(), kQuarry + Vec2(-7, 0), -140);
  layout.Place(Staging(), kQuarry + Vec2(-1, 15.5f));
  layout.Place(SawnSteps(), kQuarry + Vec2(-11, 12), -70);
  layout.Place(SawnSteps(), kQuarry + Vec2(-10, -14), -130);
  // The x offset doubles as the seed. The strong tint turns brick rubble into quarry waste the
  // colour of limestone.
  for (const Vec2& offset : {Vec2(-2, -5), {3, 10}, {-6, 6}})
    layout.Place(Rubble(1.8f, offset.x).Tinted(kLimestone, .8f), kQuarry + offset, 0,
                 Sight::Middle);
  // Raised before use, so the stacks get seeds 4 to 9. The seed also sets the yaw, and the even
  // ones carry a third block.
  int seed = 3;
  for (const Vec2& offset : {Vec2(-3, -11), {5, -12}, {7, 4}, {6, 11}, {-5, 9}, {-8, -7}}) {
    ++seed;
    layout.Place(StoneStack(seed), kQuarry + offset, seed * 37);
  }
  layout.Place(Bleached(props::Wagon(false, kRed)), kQuarry + Vec2(1, 7), -20);
  layout.Place(Bleached(props::Tent()), kQuarry + Vec2(11, 14), 60);

  markers::ShootPositions(layout, kQuarry + Vec2(5, -4), 13, 8);
}

void BuildSaltFlat(Layout& layout) {
  constexpr float kFenceX = kFloor.high.x - .5f;
  // Follows the south, east and north edges of the floor, .5 inside them, and leaves the side
  // towards the jail open.
  layout.Add(WireFence(layout.Along({{34, kFloor.low.y + .5f},
                                     {kFenceX, kFloor.low.y + .5f},
                                     {kFenceX, kFloor.high.y - .5f},
                                     {32, kFloor.high.y - .5f}},
                                    3)));
  // Tipped over and sunk by .4, so that the raised wheels do not leave it floating. The turn comes
  // before the yaw given to Place.
  layout.Place(PrisonWagon().Turned({4, 0, 14}).At(kY * -.4f), {40, -8}, 35);
  layout.Place(badlands::Carcass(), {43, -2}, 30);
  Piece warning =
      Signboard("NO WATER 90 MILES", {3, .6f}, kCream, badlands::kPole, kRed).At(kY * 2.f);
  // The board is 3 wide, so posts at 1.55 on both sides stand just beyond its ends.
  warning.solid += Beam({1.55f, -.3f, 0}, {1.55f, 2.4f, 0}, .14f, badlands::kPole).Mirrored();
  layout.Place(warning, {kFenceX - .4f, -28.5f}, 90);
  // Two columns of six. The division is between whole numbers, so i = 7 gives column 1 and row 1,
  // at x = 32.4 and z near 12.4.
  for (int i = 0; i < 12; ++i) {
    layout.Place(Bleached(village::Grave(i)),
                 {29.f + i / 6 * 3.4f, 10 + i % 6 * 2.4f + .4f * Hash(i)}, 90 + 10 * Hash(i, 1));
  }
  markers::ShootPositions(layout, {33, -6}, 13, 6);
}

void PerchBottles(Layout& layout) {
  constexpr int kFirst = 23;
  constexpr Vec2 kSpots[] = {{-17.4f, -34.2f}, {-11.5f, 19},     {19.6f, 15.4f},
                             {-43, 12},        {-20.5f, -10.4f}, {42, -11}};
  // Bottles take the ids 23 to 28 in the order of the table, so a spot inserted anywhere but at
  // the end changes the id of those after it.
  int id = kFirst;
  for (const Vec2& spot : kSpots) badlands::PerchBottle(layout, id++, spot);
}

}  // namespace

// Needs the land in the layout first, because stumps and fences take their ground heights from it.
void BuildJail(Layout& layout) {
  BuildWalls(layout);
  BuildYard(layout);
  BuildForecourt(layout);
  BuildStable(layout);
  BuildQuarry(layout);
  BuildSaltFlat(layout);
  PerchBottles(layout);
}

}  // namespace dw::baker::cell
