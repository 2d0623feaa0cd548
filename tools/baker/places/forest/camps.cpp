// Where people and beasts have made themselves at home, and where the missions take place.
#include "baker/places/forest/flora.h"
#include "baker/places/forest/site.h"
#include "baker/places/forest/structures.h"
#include "baker/scenery/lettering.h"
#include "baker/scenery/props.h"

namespace dw::baker::forest {
namespace {

using enum ScenePosType;

// Spots given as a Vec2 are x and z on the plan; a Vec3 or Raised brings a height of its own.
void BuildWayIn(Layout& layout) {
  markers::Exit(layout, SceneInOutType::ToCanyon, {kArrival, -8});
  markers::ModelInitPos(layout, {-44, -34});
  // The two crags stand as a gateway: with feet of 2.86 and 3.19 m radius at x = -5.5 and 6.5,
  // about 6 m stays open between them.
  layout.Place(Crag(2.6f, 6, 21), {-5.5f, -67});
  layout.Place(Crag(2.9f, 8, 22), {6.5f, -68});
  layout.Place(Signpost({{"MINE", 0}, {"SAWMILL", 50}, {"CANYON", 175}}), {1.6f, -36});

  // The tent is the furthest of the things set around kWayside, at 4.95 m, and so only just within
  // this 5.
  layout.KeepClear(kWayside, 5);
  layout.Place(CookingFire(), kWayside);
  layout.Place(props::Tent(Hex(0xc9a870)), kWayside + Vec2(-3.6f, 3.4f), -50);
  // The log's underside is at .22 - .28 = -.06, a little sunk so that no gap shows. Its barrier is
  // 1 m high, twice the height of the log.
  layout.Place(
      {.solid = Log({-1.2f, .22f, 0}, {1.2f, .22f, 0}, .28f), .barrier = Block({2.4f, 1, .5f})},
      kWayside + Vec2(-1.4f, -2), 35);
  layout.Place(props::Sack(2), kWayside + Vec2(-3, -.4f));
  markers::Post(layout, Forest_GoodsDropA, {kWayside + Vec2(2.2f, -1), 125});
}

// Cover rings an open yard, in which a rider can turn.
void BuildLoggingCamp(Layout& layout) {
  // Offsets are from kCamp. The nearest is the plank stack at (4, 5), 6.4 m out; anything set
  // closer in eats into the yard.
  const auto place = [&](const Piece& piece, Vec2 offset, float yaw) {
    layout.Place(piece, kCamp + offset, yaw);
  };
  // The sawmill and its clearing are given in coordinates of the whole place, so they do not
  // follow if kCamp is moved.
  layout.Place(Sawmill(), {28, kCampLevel - .1f, -1.8f}, 8);
  layout.KeepClear({28, -1}, 7);
  layout.KeepClear(kCamp, 13);
  place(LogCabin({7, 4.6f}, 2), {6, -14}, 165);
  place(props::Tent(), {-3, -13.5f}, 190);
  place(props::Tent(Hex(0x9aa078)), {-8, -12}, 215);
  place(props::Tent(), {15, 7}, 60);
  place(CookingFire(), {-3.5f, -8}, 0);
  place(LogPile(4, 1), {-9, 11}, -25);
  place(LogPile(2, 2), {-5.5f, 4.5f}, 60);
  place(LogPile(2, 3), {3, -6}, 105);
  place(LogPile(4, 4), {13, -8}, 50);
  place(PlankStack(1), {4, 5}, 115);
  place(PlankStack(2), {10, 9}, 30);
  place(props::Stores(3), {9, 1.5f}, 90);
  place(props::Stores(6), {.5f, -11}, 10);
  place(props::Woodpile(1), {8.5f, -5}, 80);
  place(props::Wagon(false, palette::kRed), {-14, 3}, 35);
  place(Sawbuck(), {-1, 7.5f}, 20);
  place(ChoppingBlock(), {-7, -6.5f}, 0);
  place(props::LampPost(true), {-11, -7}, 150);
  place(Pen(), {17, -2}, 90);
  // The pen is 17.1 m from kCamp, beyond the 13 cleared above, and needs its own circle. Pen,
  // circle and the Forest_SaveNPC post share one spot and must move together.
  layout.KeepClear(kCamp + Vec2(17, -2), 4);

  markers::Post(layout, Forest_SaveNPC, {kCamp + Vec2(17, -2), -90});
  markers::SpawnArea(layout, Forest_MissionEnemyB, kCamp + Vec2(3, 0), 9, 10);
  markers::ShootPositions(layout, kCamp + Vec2(-4, -1), 17, 28);
}

void BuildMine(Layout& layout) {
  // Only the mouth is set at kMineLevel; what stands around it is given by plan alone.
  layout.Place(MineMouth(), Raised(kMine, kMineLevel));
  layout.KeepClear(kMine, 11);
  layout.Place(OreCart(), kMine + Vec2(3.6f, -6), 25);
  layout.Place(props::Stores(4), kMine + Vec2(-5.4f, -2.4f), -15);
  layout.Place(LogPile(2, 7), kMine + Vec2(8, -5), 55);
  // At 11.5 m from kMine this is just outside the 11 that are cleared, as is the water tower at
  // 11.7.
  layout.Place(props::LampPost(true), kMine + Vec2(3.4f, -11), 90);
  layout.Place(props::WaterTower().Scaled(Vec3(.75f)), kMine + Vec2(-11, -4), 20);
  markers::Exit(layout, SceneInOutType::ToMine, {kMine + Vec2(0, -5.5f), 180});
  markers::Post(layout, Forest_MissionKillOgre, {kMine + Vec2(-4.2f, -9), 160});
}

void BuildWilds(Layout& layout) {
  layout.Place(LogBridge(11), Raised(kBridge, .1f), 53);
  layout.Place(LookoutTower(), kLookout, 140);
  layout.KeepClear(kLookout, 4);

  layout.Place(LogCabin({5, 4}, 9), kTrapper + Vec2(-2, 3), -40);
  layout.Place(PeltFrame(Hex(0x8a5c38)), kTrapper + Vec2(3.6f, 4.4f), -20);
  layout.Place(PeltFrame(Hex(0x9a968c)), kTrapper + Vec2(-4, -2.4f), -70);
  layout.Place(ChoppingBlock(), kTrapper + Vec2(3, -1));
  // Takes in the whole homestead: the furthest thing in it, the first pelt frame, is 5.7 m from
  // kTrapper.
  layout.KeepClear(kTrapper, 6);
  markers::Post(layout, Forest_GoodsDropB, {kTrapper + Vec2(0, -2), 120});
  // Unlike the post before it, this one is not tied to kTrapper.
  markers::Post(layout, Forest_GoodsDropC, {{-9, 43}, 180});

  layout.Place(FallenTrunk(4), kGlade + Vec2(-7, 9), 30);
  layout.Place(MossyBoulder(1.9f, 3), kGlade + Vec2(-10, 5));
  markers::SpawnArea(layout, Forest_MissionEnemyA, kGlade, 11, 12);
  // The den itself is 8.06 m from kDen, behind the 7 that are cleared, so kDen marks the open
  // ground rather than the den.
  layout.Place(BearDen(), kDen + Vec2(1, 8), 15);
  layout.KeepClear(kDen, 7);
  markers::SpawnArea(layout, Forest_MissionEnemyC, kDen, 5, 5);
}

// "Bottles/<id>" is where the table of collectables stands each bottle.
void PerchBottles(Layout& layout) {
  constexpr std::pair<int, Vec2> kPerches[] = {
      {1, {-43, 27}}, {36, {-15, -42}}, {37, {35.5f, -3.5f}}, {38, {34, -45}}, {39, {-46, -18}},
      {40, {-14, 5}}, {41, {-29, 47}},  {42, {29, 52}},       {43, {43, 39}}};
  for (const auto& [id, spot] : kPerches) {
    // The id is also the stump's seed, so a changed id changes the stump's girth but not its
    // height.
    layout.Place(Stump(id), spot);
    layout.KeepClear(spot, 2);
    // Stump ends at kStumpHeight for every seed, which puts the mark on its top without measuring
    // the shape.
    layout.Mark(fmt::format("Bottles/{}", id), layout.Resolve(spot) + kY * kStumpHeight);
  }
}

}  // namespace

// The builders hand nothing to one another except through the layout.
void Settle(Layout& layout) {
  BuildWayIn(layout);
  BuildLoggingCamp(layout);
  BuildMine(layout);
  BuildWilds(layout);
  PerchBottles(layout);
}

}  // namespace dw::baker::forest
