// The four ways out, the four battlegrounds, and what people have left between them.
#include "baker/places/badlands/adobe.h"
#include "baker/places/badlands/dressing.h"
#include "baker/places/canyon/site.h"
#include "baker/places/canyon/structures.h"
#include "baker/places/village/structures.h"
#include "baker/scenery/lettering.h"
#include "baker/scenery/nature.h"
#include "baker/scenery/props.h"

namespace dw::baker::canyon {
namespace {

using namespace palette;
using badlands::kPole;
using enum ScenePosType;

constexpr Rgb kBlockRed = Hex(0xb26a47), kCottonwoodGold = Hex(0xb5a63e);

// One of the roads, seen by someone who is leaving along it.
class WayOut {
 public:
  // The arrival point is snapped to the nearest place on the path, which becomes out = 0. outward
  // is 1 where the path runs from the crossroads to the exit, and -1 for the town road, which is
  // listed from its far end. The path is held by reference, so it must outlive this object.
  WayOut(const Path& road, Vec2 arrival, float outward)
      : road_(road), along_(road.Nearest(arrival).along), outward_(outward) {}

  // Both numbers take the sign of outward_, so right stays on the leaver's right even where the
  // path is listed the other way.
  Vec2 At(float out, float right = 0) const {
    return road_.At(along_ + out * outward_, right * outward_);
  }
  float Yaw() const { return road_.YawAt(along_) + (outward_ > 0 ? 0 : 180); }

  void Open(Layout& layout, SceneInOutType type, const Piece& gateway) const {
    // The exit marker gets this distance too, and the fences and jail walls repeat it as a plain
    // 6, so all of them have to change together.
    constexpr float kPortal = 6;
    markers::Exit(layout, type, {At(0), Yaw() + 180}, kPortal);
    layout.Place(gateway, At(kPortal), Yaw());
  }
  // Someone who waits beside the road, 12 m short of the exit.
  void Post(Layout& layout, ScenePosType type) const {
    markers::Post(layout, type, {At(-11, 4), Yaw() - 125});
    layout.KeepClear(At(-11, 3), 3.5f);
  }

 private:
  const Path& road_;
  float along_, outward_;
};

void FenceOff(Layout& layout, const WayOut& way, Rgb tint) {
  for (const float side : {-1, 1}) {
    // Each wing starts just outside the gate post: the town gate is 9 wide, so its posts stand at
    // 4.5 and the fence at 4.8. A gate wider than 9.6 would run into it.
    const Outline line = {way.At(6, side * 4.8f), way.At(6.5f, side * 14)};
    layout.Add(props::Fence(layout.Along(line, 2.3f)).Tinted(tint, .4f));
  }
}

void BuildTownEnd(Layout& layout) {
  const WayOut way(kTownRoad, {92, 18}, -1);
  way.Open(layout, SceneInOutType::ToNoviceVillage,
           Gateway("DUSTWATER", 9, kPole, kRed, kCream * 1.15f));
  FenceOff(layout, way, kTimber);
  layout.Place(props::WaterTower(), way.At(24, -6), 20);
  layout.Place(props::Windmill(), way.At(42, 6), 60);
  layout.Place(props::Wagon(), way.At(14, 5.5f), 65);
  Vec3 last{};
  // Each wire runs back to the pole before, so the order matters: 48 down to -24 in steps of 18
  // joins neighbours. While last is zero there is no pole yet, so five poles give four wires.
  for (const float out : {48, 30, 12, -6, -24}) {
    // The foot is resolved to the ground first because the wire is added in world coordinates and
    // needs the true height of the pole's top.
    const Vec3 foot = layout.Resolve(way.At(out, -5.2f)), top = foot + kY * 6.68f;
    layout.Place(props::TelegraphPole(), foot, way.Yaw());
    if (last != Vec3(0)) layout.Add(props::Wire(last, top), Sight::Middle);
    last = top;
  }
}

void BuildJailEnd(Layout& layout) {
  const WayOut way(kJailRoad, {17, 78}, 1);
  way.Open(layout, SceneInOutType::ToCell, Gateway("COUNTY JAIL", 8, kIron * 1.3f, kCream, kInk));
  way.Post(layout, Canyon_CellKillAnimal);
  const badlands::AdobeWall wall{.height = 4, .thickness = .8f, .breaches = {{6, 2.5f, 2.4f}}};
  for (const float side : {-1, 1}) {
    // Both halves take their height from the road under the gate, so they stay level with each
    // other whatever the ground does on either side.
    layout.Add(wall.Between(way.At(6, side * 4.4f), way.At(6, side * 16))
                   .At(kY * layout.Resolve(way.At(6)).y));
  }
  layout.Place(Lookout().Tinted(kCream, .3f).Scaled(Vec3(1.3f)), way.At(12, -6), way.Yaw());
  layout.Place(village::NoticeBoard(), way.At(2, 5), way.Yaw() + 30);
  layout.Place(props::Stores(4), way.At(3, -6), 20);
  // Both ends lie at the cliff top's height, 19.6. The middle falls at (11, 47), over the jail
  // road, and sags 3.2 m to 16.4.
  layout.Add(RopeBridge({-5, kBench, 49}, {27, kBench, 45}));
}

void BuildForestEnd(Layout& layout) {
  const WayOut way(kForestRoad, {-84, 15.5f}, 1);
  way.Open(layout, SceneInOutType::ToForest, Gateway("FOREST", 8, kTimber, kGreen, kCream * 1.1f));
  way.Post(layout, Canyon_ForestKillAnimal);
  FenceOff(layout, way, kDarkWood);
  layout.Place(props::Woodpile(2), way.At(2, -5), way.Yaw() + 20);
  layout.Place(props::Woodpile(7), way.At(-8, 7), way.Yaw() + 70);
  for (int i = 0; i < 26; ++i) {
    // Three staggered rows 11 m apart close the view at the road's end, (-130, 24); z runs from 2
    // to 47, about evenly to both sides of it.
    const Vec2 foot(-134 - 11 * (i % 3) + 4 * Hash(i), 2 + i * 1.8f);
    layout.Place(Pine(i).Scaled(Vec3(1.5f)), foot, i * 40, Sight::Backdrop);
  }
}

void BuildCemeteryEnd(Layout& layout) {
  const WayOut way(kCemeteryRoad, {-15, -91}, 1);
  Piece gate = Gateway("CEMETERY", 7.5f, kInk * 2.f, kInk, kCream);
  // The cross stands on the gateway's beam, whose middle lies at 6.45, so raising the beam in
  // Gateway means raising these two parts as well.
  gate.solid += Block({.2f, 1.9f, .2f}, kCream).At(kY * 6.5f);
  gate.solid += Box({1.1f, .2f, .18f}, kCream).At(kY * 7.8f);
  way.Open(layout, SceneInOutType::ToCemetery, gate);
  way.Post(layout, Canyon_CemeteryZombies);
  FenceOff(layout, way, kInk);
  for (int i = 0; i < 14; ++i) {
    const float right = (i % 2 ? 1 : -1) * (5 + Hash(i, 2));
    layout.Place(village::Grave(i).Scaled(Vec3(1.25f)), way.At(i * 2.3f - 6, right),
                 way.Yaw() + 20 * Hash(i));
  }
  for (const Vec2& at : {Vec2(2, -8), {11, 7}, {-15, -7}, {22, -4}, {36, 3}}) {
    // The distance along the road doubles as seed and turn, so moving a tree also changes its
    // shape. Adding 20 keeps the seed positive: the lowest, -15, gives 5.
    layout.Place(plants::DeadTree(at.x + 20, kInk * 2.2f).Scaled(Vec3(1.6f)), way.At(at.x, at.y),
                 at.x * 30);
  }
  layout.Place(village::Coffin(), way.At(5, 5.5f), way.Yaw());
}

// Blocks that hide a crouching gunman; the third number is the size.
void AddCover(Layout& layout, Vec2 centre, std::initializer_list<Vec3> blocks) {
  for (const Vec3& block : blocks) {
    // The seed comes from the offset alone, so a block that is moved also changes shape. For {-7,
    // -10, 1.2} it is 100 - 21 - 10 = 69, and the chip beside it uses 70.
    const int seed = 100 + block.x * 3 + block.y;
    const Vec2 foot = centre + Vec2(block);
    layout.Place(badlands::FallenBlock(block.z, seed, kBlockRed), foot);
    layout.Place(badlands::FallenBlock(.4f, seed + 1, kBlockRed),
                 foot + Heading(seed * 70) * (block.z + .3f));
  }
}

// An ambushed stagecoach, before the arch.
void BuildMouth(Layout& layout) {
  layout.Place(OverturnedCoach(), kMouth + Vec2(4, 6.5f), -70);
  layout.Place(props::Stores(3), kMouth + Vec2(-4, 6), 80);
  layout.Place(badlands::Carcass(), kMouth + Vec2(15, -2), 40);
  layout.KeepClear(kMouth + Vec2(10, 6), 5);
  AddCover(layout, kMouth, {{-7, -10, 1.2f}, {-1, -13, 1.7f}, {12, -6, 1.1f}, {-11, 5, 1.3f}});
  markers::Post(layout, Canyon_MissionEnemyA, {kMouth + Vec2(10, 1), 75});
  markers::SpawnArea(layout, Canyon_MissionEnemyA, kMouth + Vec2(-3, -1), 6, 8);
  markers::ShootPositions(layout, kMouth + Vec2(9, 2), 20, 18);
}

void BuildCrossroads(Layout& layout) {
  layout.Place(Signpost({{"TOWN", 85}, {"JAIL", 15}, {"FOREST", -85}, {"CEMETERY", 185}})
                   .Scaled(Vec3(1.35f)),
               {-4.6f, 5});
  layout.Place(props::CattleSkull(), {-4, 4.2f}, -50);
  layout.Place(plants::Cottonwood(4, kCottonwoodGold), {-12, 15});
  layout.Place(props::Well().Tinted(kBlockRed, .25f), {-8, 11}, -30);
  layout.Place(props::Trough(), {-5, 11.5f}, 70);
  layout.Place(props::WreckedWagon(), {14, 10}, 50);
  layout.Place(props::Stores(5), {-11, -7}, 40);
  AddCover(layout, kCrossroads,
           {{6, -9, 1.1f}, {-19, 10, 1.4f}, {-12, -14, 1.2f}, {17, 15, 1.2f}, {6, -21, 1.5f}});
  // Placed at the cave floor's own height of 7.6 m. The houses face -z, so a yaw of -22 turns them
  // towards the crossroads.
  layout.Place(CliffDwellings(), Raised(kAlcove, kAlcoveFloor), kAlcoveYaw);
  layout.Place(PaintedSlab(0), {-4, 23}, -10);
  layout.Place(PaintedSlab(1), {-43, 74}, -35);
  layout.Place(PaintedSlab(2), {-85, -13}, -120);
  layout.KeepClear(kCrossroads, 13);
  markers::Post(layout, Canyon_MissionEnemyB, {{-8, 5.5f}, 130});
  markers::SpawnArea(layout, Canyon_MissionEnemyB, kCrossroads + Vec2(4, -4), 11, 10);
  markers::ShootPositions(layout, kCrossroads, 21, 28);

  markers::Duel(layout, {kDuelGround + Vec2(-3, 7.5f), 0}, {kDuelGround, -70});
  layout.Place(plants::DeadTree(5).Scaled(Vec3(1.4f)), kDuelGround + Vec2(8, 3));
  layout.Place(village::Grave(3), kDuelGround + Vec2(6, -5), 120);
  layout.Place(village::Grave(4), kDuelGround + Vec2(3.5f, -7.5f), 140);
  markers::Race(layout, {{9.5f, 14.5f}, -110}, kRaceCourse);
}

void BuildCamp(Layout& layout) {
  // Offsets are from kCamp, so these props move with it. The post at (-31, 5) and the shooting
  // positions at (-38, 7) below are absolute and have to be moved by hand.
  const auto put = [&](const Piece& piece, Vec2 offset, float yaw = 0) {
    layout.Place(piece, kCamp + offset, yaw);
  };
  put(props::Campfire(), {0, 2});
  put(props::Tent(), {-4, 8}, -20);
  put(props::Tent(kOchre * .9f), {2, 9}, 10);
  put(props::Tent(kRed * 1.1f), {-7.5f, 2}, -80);
  put(props::Wagon(true, kGreen), {8, 5}, 150);
  put(props::Stores(1), {5, -1}, 100);
  put(props::Stores(8), {-5, -3}, 20);
  put(props::Woodpile(4), {-1, 5.5f}, 10);
  put(props::Bench(), {-2.2f, 1.4f}, -100);
  put(props::HitchingRail(), {-9, -3}, 20);
  put(Lookout(), {11, -2}, -60);
  put(Palisade(5, 1), {7, -6}, -25);
  put(Palisade(4.4f, 2), {-1, -6.5f}, 5);
  put(Palisade(5, 3), {3, -17}, -110);
  put(props::Stores(6), {-7, -17}, 60);
  // Shares the lookout's spot and yaw, so its own offset hangs it on the tower's -z face: 3 m up,
  // the legs have drawn in from 1.6 to about 1.4, and -1.55 lies just outside them.
  layout.Place(Signboard("KEEP OUT", {1.7f, .5f}, kGreyWood, kPole, kRed * .8f).At({0, 3, -1.55f}),
               kCamp + Vec2(11, -2), -60);
  AddCover(layout, kCamp, {{-3, -21, 1.3f}, {10, -19, 1.1f}});
  layout.KeepClear(kCamp, 10);
  markers::Post(layout, Canyon_MissionEnemyC, {{-31, 5}, 100});
  markers::SpawnArea(layout, Canyon_MissionEnemyC, kCamp + Vec2(-4, -8), 7, 9);
  markers::ShootPositions(layout, {-38, 7}, 20, 22);
}

// A wagon train that never got across.
void BuildFord(Layout& layout) {
  layout.Place(props::WreckedWagon(), kFord + Vec2(-10, 4), 100);
  layout.Place(props::Wagon(true, kGreyWood).Turned({7, 0, 13}).At(kY * -.25f),
               kFord + Vec2(7, -12), 140);
  layout.Place(props::WreckedWagon(), kFord + Vec2(9, 5), -30);
  layout.Place(props::Stores(2), kFord + Vec2(-9, -13), 20);
  layout.Place(props::Stores(9), kFord + Vec2(-5, 11), -10);
  layout.Place(badlands::Carcass(), kFord + Vec2(5, -6), 110);
  AddCover(layout, kFord,
           {{-16, -15, 1.4f}, {14, 0, 1.1f}, {-15, 9, 1.2f}, {7, 13, 1.2f}, {2, -18, 1.1f}});
  for (const Vec2& foot : {Vec2(-24, -66), {17, -49}, {-52, -46}, {62, -64}, {-80, -33}})
    layout.Place(plants::Cottonwood(abs(foot.x), kCottonwoodGold), foot);
  layout.KeepClear(kFord, 12);
  markers::Post(layout, Canyon_MissionEnemyD, {kFord + Vec2(4, 11), -30});
  markers::SpawnArea(layout, Canyon_MissionEnemyD, kFord + Vec2(-1, -5), 10, 10);
  markers::ShootPositions(layout, kFord + Vec2(1, 3), 21, 32);

  const Vec3 crossing(kTrestleX, 0, -64.3f);
  // Turned by 90, the 44 m deck runs along z from -86.3 to -42.3, across the river. Its height and
  // the train's both start from kBench and count from y = 0, not from the riverbed.
  layout.Place(Trestle(44, kBench + .9f), crossing, 90);
  layout.Place(village::FreightTrain(), crossing + Vec3(0, kBench + .7f, 6), 90);
}

void PerchBottles(Layout& layout) {
  constexpr int kFirst = 13;
  constexpr Vec2 kSpots[] = {{73, 20.5f}, {40, -1}, {-10.5f, 12.5f}, {-45, 27.5f}, {-79, 21},
                             {-31, 70},   {10, 79}, {-20, -87},      {43, -57},    {-70, -30}};
  // Ids follow the order of the spots, from 13 for the first to 22 for the tenth, so a spot
  // inserted earlier renumbers those after it.
  int id = kFirst;
  for (const Vec2& spot : kSpots) badlands::PerchBottle(layout, id++, spot);
}

}  // namespace

// Poles and jail walls ask the layout for ground heights while they are built, so the land has to
// be shaped before this runs. SowFloor comes after it, once these places and clearings are known.
void BuildLandmarks(Layout& layout) {
  BuildTownEnd(layout);
  BuildJailEnd(layout);
  BuildForestEnd(layout);
  BuildCemeteryEnd(layout);
  BuildMouth(layout);
  BuildCrossroads(layout);
  BuildCamp(layout);
  BuildFord(layout);
  PerchBottles(layout);
  markers::ModelInitPos(layout, {-22, 78});
}

}  // namespace dw::baker::canyon
