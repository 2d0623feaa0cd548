// What stands where in the cemetery, and where the missions take place.
#include <algorithm>

#include "baker/places/cemetery/graves.h"
#include "baker/places/cemetery/site.h"
#include "baker/places/cemetery/structures.h"
#include "baker/scenery/lettering.h"
#include "baker/scenery/nature.h"
#include "baker/scenery/props.h"

namespace dw::baker::cemetery {
namespace {

using enum ScenePosType;

struct Plot {
  Vec2 centre;
  float radius;
};
// Where nobody is buried and no tree grows.
constexpr Plot kReserved[] = {{kCrossing, 10},   {kChapel, 10}, {kHouse, 9.5f}, {kHouseYard, 7},
                              {kHangingTree, 6}, {kLair, 8.5f}, {kMire, 7.5f},  {kCrypts, 5.5f},
                              {{-18, 8}, 5},     {{-2, 9}, 5},  {kDiggings, 7}, {kGate, 6.5f}};

// The bound drops the railings' first and last points, which are the two gate posts, and runs on
// into the lane wall. That makes one ring round cemetery and lane together, from {24, -34} to {11,
// -31.5} and back from {-10, -30.7} to {-24, -32}. PlantTrees tests against it.
void Enclose(Layout& layout) {
  layout.bound.assign(kRailings.begin() + 1, kRailings.end() - 1);
  layout.bound.insert(layout.bound.end(), kLaneWall.begin(), kLaneWall.end());
  // Each span is a piece of its own. IronFence sets a pier at the far end of a span, so
  // neighbouring spans never double one, and the first foot, at the gate's west post, gets none.
  const std::vector<Vec3> feet = layout.Along(kRailings, 4);
  for (size_t i = 1; i < feet.size(); ++i)
    layout.Add(IronFence({feet[i - 1], feet[i]}), Sight::Far);
  // The two runs share no point, which leaves the stretch from x = 4 to x = -5 at z = -52 open for
  // the avenue to come through.
  layout.Add(DryStoneWall(layout.Along({kLaneWall.begin(), kLaneWall.begin() + 3}, 5)));
  layout.Add(DryStoneWall(layout.Along({kLaneWall.begin() + 3, kLaneWall.end()}, 5)));
  layout.Place(LychGate(), kGate);
  layout.Place(Hearse(), {6, -36}, -35);
  layout.Place(GnarledTree(14).Scaled(Vec3(1.25f)), {-7, -35});
  layout.Place(Signpost({{"CANYON", 180}}), {-3.6f, -44});
  markers::Exit(layout, SceneInOutType::ToCanyon, {kArrival, 0});
  markers::ModelInitPos(layout, kChapel + Vec2(0, 10));
}

// Tombs ring the statue, so that there is cover from whichever side a fight begins.
void BuildGraveyard(Layout& layout) {
  layout.Place(Mourner(), kCrossing + Vec2(0, 1));
  int seed = 0;
  for (const Vec2& spot : {Vec2(-6, -17),
                           {6.5f, -16.5f},
                           {-7.5f, -7},
                           {8.5f, -5},
                           {-2, -3},
                           {-13, -3.5f},
                           {13.5f, -14},
                           {12, 2}})
    layout.Place(TableTomb(++seed), spot, 14 * Hash(spot.x));
  for (const Vec2& spot :
       {Vec2(-10, -9.3f), {9.5f, -19.5f}, {2.5f, 16}, {12.5f, 20}, {-26, 14}, {-27, -20}, {22, 24}})
    layout.Place(Obelisk(++seed), spot, 10 * Hash(spot.x));
  // A crypt's origin is at its front and the body reaches back along +Z, so the reserved circles
  // are centred farther north than the spots here: {-18, 8} for the one at {-18, 6}.
  layout.Place(Crypt("BLACKWOOD", {5.5f, 5}, true), kCrypts + Vec2(0, -2));
  layout.Place(Crypt("ORTEGA", {4.5f, 4}, false), {-18, 6}, -14);
  layout.Place(Crypt("HALE", {4.5f, 4}, false), {-2, 7.5f}, 8);

  for (int i = 0; i < 4; ++i)
    layout.Place(OpenGrave(i), kDiggings + Vec2(i * 3.9f - 6, i % 2 * 1.5f), 8 * Hash(i));
  layout.Place(Coffin(true), kDiggings + Vec2(4, -3.4f), 70);
  layout.Place(Coffin(false), kDiggings + Vec2(-2, -3.8f), 100);
  for (const markers::Stance& lamp : std::initializer_list<markers::Stance>{{{4.4f, -21}, 90},
                                                                            {{-14, -14}, 180},
                                                                            {{17, -2.5f}, 0},
                                                                            {{10, 9}, 90},
                                                                            {{9, 23}, 90},
                                                                            {{-27, -14}, 180}})
    layout.Place(LanternPost(), lamp.spot, lamp.yaw);

  markers::Post(layout, Cemetery_GoodsDropA, {{3.6f, -25}, -110});
  markers::Post(layout, Cemetery_ArriveWaitZombiesB, {kCrypts + Vec2(0, -4.8f), 180});
  markers::Post(layout, Cemetery_MissionEnemyB, {kCrossing + Vec2(0, -3), 180});
  markers::SpawnArea(layout, Cemetery_MissionEnemyB, kCrossing + Vec2(0, 2), 9, 12);
  markers::ShootPositions(layout, kCrossing + Vec2(0, -7), 18, 24);
}

void BuildKeepersYard(Layout& layout) {
  layout.Place(KeepersHouse(), kHouse + Vec2(-2, 0), 80);
  layout.Place(props::Well().Tinted(kDarkStone * .8f, .7f), {29, 10});
  layout.Place(props::Woodpile(2), {34.5f, 10}, 80);
  layout.Place(Coffin(false), {32.5f, -3.4f}, 20);
  layout.Place(Coffin(true), {30.6f, -4.6f}, -30);
  layout.Place(LanternPost(), {29, 5.4f}, 0);
  markers::Post(layout, Cemetery_ArriveWaitZombiesA, {kHouseYard + Vec2(3, 1), -100});

  markers::Post(layout, Cemetery_MissionEnemyA, {kHouseYard, -100});

  // The dead rise from a half ring of open graves before the house.
  constexpr int kRisers = 9;
  // With nine risers the bearings step by 22.5 degrees from 185 to 365, both ends included. Even
  // ones stand 11 m from the centre and odd ones 13 m, and each faces back to the middle, where
  // the post for Cemetery_ArriveWaitZombiesA stands.
  for (int i = 0; i < kRisers; ++i) {
    const float bearing = 185 + 180.f * i / (kRisers - 1);
    const Vec2 spot = kHouseYard + Vec2(3, 1) + Heading(bearing) * (i % 2 ? 13.f : 11.f);
    layout.MarkStand(fmt::format("SpawnAreas/{}/{}", Cemetery_MissionEnemyA, i), spot,
                     bearing + 180);
    // The grave lies 2.6 m farther out than the riser. Odd risers get none, nor do those whose
    // grave would come within 2 m of a path. This reads the layout's roads, so ShapeLand has to
    // have run.
    const Vec2 grave = spot + Heading(bearing) * 2.6f;
    if (i % 2 == 0 && FromPaths(layout, grave) > 2) layout.Place(OpenGrave(i), grave, bearing);
  }
}

void BuildFarCorners(Layout& layout) {
  layout.Place(RuinedChapel(), Raised(kChapel, kHilltop));
  markers::Post(layout, Cemetery_ArriveWaitZombiesC, {kChapel + Vec2(0, -10), 180});
  markers::Post(layout, Cemetery_GoodsDropC, {kMire + Vec2(-9, 0), -90});

  layout.Place(HangingTree(), kHangingTree, -80);
  markers::Post(layout, Cemetery_GoodsDropB, {kHangingTree + Vec2(4.5f, 0), 90});

  layout.Place(rocks::Outcrop(5, 3, Hex(0x505c68)), kLair + Vec2(-5, 6));
  layout.Place(rocks::Outcrop(2.6f, 9, Hex(0x505c68)), kLair + Vec2(4, 8));
  layout.Place(GnarledTree(8).Turned({0, 0, 16}), kLair + Vec2(-7, -6));
  layout.Place(GnarledTree(11).Turned({12, 0, 0}), kLair + Vec2(8, 4));
  layout.Place(TableTomb(3), kLair + Vec2(0, 4), 35);
  layout.Place(OpenGrave(2), kLair + Vec2(-2, -7), 60);
  layout.Place(Coffin(true), kLair + Vec2(6, -4), 130);
  for (int i = 0; i < 9; ++i)
    layout.Place(Bones(i), kLair + Heading(i * 137.5f) * (1 + .5f * i), i * 50);
  markers::Post(layout, Cemetery_MissionEnemyC, {kLair, 135});
  markers::SpawnArea(layout, Cemetery_MissionEnemyC, kLair + Vec2(1, -1), 6, 9);
}

// "Bottles/<id>" is where the table of collectables stands each bottle.
void PerchBottles(Layout& layout) {
  constexpr float kPedestalHeight = 1;
  constexpr std::pair<int, Vec2> kPerches[] = {
      {2, {-34, -14.5f}}, {29, {8.6f, -33.4f}}, {30, {44.6f, 3}}, {32, {-14.4f, 11}},
      {33, {-19, -26}},   {34, {-42, 31}},      {35, {36, -20}}};
  const Shape pedestal = Lathe(
      {{.45f, -.3f}, {.42f, .2f}, {.27f, .3f}, {.25f, .8f}, {.38f, .9f}, {.38f, kPedestalHeight}},
      4, kStone);
  for (const auto& [id, spot] : kPerches) {
    layout.Place(Obstacle(Weathered(pedestal)), spot);
    layout.Mark(fmt::format("Bottles/{}", id), layout.Resolve(spot) + kY * kPedestalHeight);
  }
  // This repeats the chapel's own placing in BuildFarCorners, which has no turn. Move or turn the
  // chapel there and this mark must follow, or the bottle leaves the altar.
  layout.Mark("Bottles/31", Raised(kChapel, kHilltop) + kAltarTop);
}

bool HasRoomForGrave(const Layout& layout, Vec2 p) {
  const auto reserved = [&](const Plot& plot) { return distance(p, plot.centre) < plot.radius; };
  const auto marked = [&](const Marker& marker) { return distance(p, Plan(marker.position)) < 2; };
  const auto built = [&](const PlacedPiece& placed) {
    if (placed.footprint.empty()) return false;
    const Rect taken = RectAround(placed.footprint);
    // The box is square to the axes, with 1.2 m to spare all round, so a piece set askew takes
    // more room than it fills. Pieces 1.05 m wide or less along X do not block.
    return taken.Size().x > 1.05f && Rect{taken.low - 1.2f, taken.high + 1.2f}.Contains(p);
  };
  // Scaling p about the origin keeps graves off the railings: at x = 45.5 the point tested is
  // 48.2, past the railing at 48.
  return Encloses(kRailings, p * 1.06f) && FromPaths(layout, p) > 1.1f &&
         std::ranges::none_of(kReserved, reserved) &&
         std::ranges::none_of(layout.Markers(), marked) &&
         std::ranges::none_of(layout.Pieces(), built);
}

}  // namespace

// ShapeLand must come first, for the keeper's yard measures from its roads. Running this before
// BuryTheDead lets the graves keep clear of the pieces and markers set here.
void BuildGrounds(Layout& layout) {
  Enclose(layout);
  BuildGraveyard(layout);
  BuildKeepersYard(layout);
  BuildFarCorners(layout);
  PerchBottles(layout);
  for (const Plot& plot : kReserved) layout.KeepClear(plot.centre, plot.radius);
}

// In wavering rows with room to ride between them. The poor lie up the hill, under wooden crosses.
void BuryTheDead(Layout& layout) {
  constexpr Vec2 kSpacing{2.6f, 4.2f};
  const Rect area = RectAround(kRailings);
  Dice dice{3};
  int seed = 0;
  for (float z = area.low.y; z < area.high.y; z += kSpacing.y) {
    for (float x = area.low.x; x < area.high.x; x += kSpacing.x) {
      // The sine shifts neighbouring rows alike, by up to 1.2 m with a wave some 57 m long, so
      // they bend together: the gap between them stays 4.2 m, give or take .6 m from the dice.
      const Vec2 head(x + dice(-.35f, .35f), z + 1.2f * sin(x * .11f) + dice(-.3f, .3f));
      const float yaw = dice(-12, 12), luck = dice(0, 1);
      // Where Patches gives 0, about 15 cells in 100 stay empty, and from .25 up none do by luck.
      // Room is tested .7 m in front of the head, over the plot.
      if (luck > .85f + .6f * Patches(head, 9, 5) || !HasRoomForGrave(layout, head - Vec2(0, .7f)))
        continue;
      ++seed;
      // A normal below .975 means a slope steeper than about 13 degrees.
      if (layout.GetTerrain()->NormalAt(head).y < .975f) {
        layout.Place(WoodenCross(seed).Scaled(Vec3(1.15f)), head, yaw, Sight::Far);
        layout.Place(WoodenCross(-seed), head + Vec2(dice(.6f, 1.4f), -1.6f), -yaw, Sight::Far);
        continue;
      }
      layout.Place(Grave(seed), head, yaw, Sight::Middle);
      // The seed counts filled plots, steep ones included, so a multiple of 23 that fell to wooden
      // crosses brings no candles.
      if (seed % 23 == 0) layout.Place(Candles(), head + Vec2(.65f, -.4f), 0, Sight::Middle);
      if (seed % 31 == 0) layout.Place(Wisp().At(kY * 1.5f), head - Vec2(0, 1), 0, Sight::Middle);
    }
  }
}

}  // namespace dw::baker::cemetery
