/*
 * Furnishes the tunnels and caverns with timber, track, carts, lanterns and crystals. BuildTunnels
 * works along the site's paths, measuring by distance from their start, and BuildCaverns sets out
 * each hall by plan positions. Most crystals are aimed rather than placed: a ray from open air
 * finds the rock through GrowCrystals, which also notes the glimmer for the rock's colouring. Both
 * builders therefore have to run before BuildRock, and the order of their calls decides the shape
 * of each cluster.
 */
#include "baker/places/indoors/glow.h"
#include "baker/places/mine/site.h"
#include "baker/places/mine/works.h"
#include "baker/scenery/lettering.h"
#include "baker/scenery/nature.h"
#include "baker/scenery/props.h"

namespace dw::baker::mine {
namespace {

// The inset is how far each portal stands in from the end of its path.
constexpr float kSetSpacing = 5.5f, kPortalInset = 2;

// Points about a metre apart on a stretch of the path, `lift` above the floor.
std::vector<Vec3> LineOf(const Path& path, float from, float to, float lift = 0) {
  std::vector<Vec3> line;
  // Cutting to whole steps makes them slightly longer than a metre: a stretch of 27.5 gets 27
  // steps and 28 points. It must be at least 1 long, or the division below is by zero.
  const int steps = to - from;
  for (int i = 0; i <= steps; ++i) {
    const Vec2 point = path.At(mix(from, to, float(i) / steps));
    line.push_back(Raised(point, FloorLevel(point) + lift));
  }
  return line;
}

void LayTrack(Layout& layout, const Path& path, float lift = 0) {
  layout.Add(Track(LineOf(path, 0, path.Length(), lift)), Sight::Far);
}

void ParkCart(Layout& layout, const Path& track, float along, int seed, float lift = 0) {
  // The wheel's tread reaches down to .22 - .2 = .02 in the cart, and .13 more puts it at .15, the
  // top of the rail.
  layout.Place(Cart(seed).At(kY * (lift + .13f)), track.At(along), track.YawAt(along));
}

// Every other set carries a lantern, on alternate sides; the dark bays between may have crystals.
void Timber(Layout& layout, Site& site, const Path& tunnel, float from, float to) {
  // Counts only the sets that are built, so the rhythm of lanterns goes on unbroken after a cavern
  // or the chasm.
  int count = 0;
  for (float along = from; along < to; along += kSetSpacing) {
    const Vec2 point = tunnel.At(along);
    // Caverns need no props, and over the chasm a set would have no ground to stand on.
    if (site.cave.InCavern(point) || distance(point, kChasm.centre) < kChasm.radius.z) continue;
    // The side changes after every two sets: 0 and 1 get -1, 2 and 3 get 1. The lanterns hang on
    // even sets and so alternate.
    const float side = count / 2 % 2 ? 1 : -1, yaw = tunnel.YawAt(along);
    Piece set = TimberSet(along);
    if (count % 2 == 0) set += HangingLantern(10.5f, .55f).At({side * 1.7f, kSetHeadroom, 0});
    layout.Place(set, point, yaw);
    // Sets 1, 5, 9 and so on are dark ones. The ray starts halfway to the next set, clear of the
    // posts, and dips slightly.
    if (count % 4 == 1) {
      const Vec3 middle = layout.Resolve(tunnel.At(along + kSetSpacing / 2)) + kY;
      GrowCrystals(layout, site, middle, Raised(Heading(yaw - side * 90), -.1f), 1.15f);
    } else if (count % 4 == 2) {
      // Sets 2 and 10 get tools, 6 and 14 a crate, on the same side as their lantern.
      const Piece clutter = count % 8 == 2 ? Tools() : props::Crate(.8f);
      layout.Place(clutter, tunnel.At(along + .9f, side * 3.05f), yaw + side * 90);
    }
    ++count;
  }
}

void BridgeChasm(Layout& layout, Site& site) {
  constexpr float kHalfSpan = 8, kWidth = 5.6f;
  // Measured from the path's nearest point to the chasm, so the bridge follows if either one
  // moves.
  const float middle = site.haulage.Nearest(kChasm.centre).along;
  layout.Add(
      Trestle(LineOf(site.haulage, middle - kHalfSpan, middle + kHalfSpan, .03f), kWidth, 10));
  for (const float side : {-1, 1}) {
    // At 2.65 from the middle the posts stand just inside the deck's edge, which is at 2.8.
    layout.Place(LanternPost(), site.haulage.At(middle + side * 3, side * 2.65f),
                 kChasm.yaw + side * 90);
    const Vec3 over = layout.Resolve(site.haulage.At(middle, side * 7));
    for (int i = 0; i < 5; ++i) {
      // On each side five rays fan out from 10 to 170 degrees off the chasm's yaw, by turns below
      // and above the floor's level.
      const Vec3 way = Raised(Heading(kChasm.yaw + side * (10 + i * 40)), i % 2 ? .45f : -.4f);
      GrowCrystals(layout, site, over, way, 1.8f + .3f * (i % 3));
    }
  }
}

// Crystals at the foot of a cavern's wall, at these bearings from its centre.
void RingWithCrystals(Layout& layout, Site& site, const Cavern& cavern,
                      std::initializer_list<float> bearings, float size) {
  for (const float bearing : bearings) {
    const Vec3 from = layout.Resolve(cavern.centre) + kY * (.6f + .3f * Hash(bearing));
    // A flat ray stops at the first rock, so a pillar in its way gets the cluster instead of the
    // wall.
    GrowCrystals(layout, site, from, Raised(Heading(bearing), 0),
                 size * (1 + .25f * Hash(bearing, 1)));
  }
}

// Each faces the middle of the cavern.
void PostLanterns(Layout& layout, const Cavern& cavern, std::initializer_list<Vec2> spots) {
  // The lantern's arm reaches toward -Z, so the yaw points away from the middle to bring the light
  // over it.
  for (const Vec2& spot : spots) layout.Place(LanternPost(), spot, YawOf(spot - cavern.centre));
}

// As near the wall as its top allows, at this bearing from the cavern's centre.
void RaiseScaffold(Layout& layout, const Site& site, const Cavern& cavern, float bearing) {
  // The walls close in with height. Casting at 4, near the scaffold's top, keeps its upper part
  // out of the rock.
  const Vec3 top = layout.Resolve(cavern.centre) + kY * 4.f;
  const Vec2 wall = Plan(site.cave.Cast(top, Raised(Heading(bearing), 0)).position);
  layout.Place(Scaffold(bearing), wall - Heading(bearing) * .9f, bearing);
}

void HeapRocks(Layout& layout, std::initializer_list<Vec2> spots, float size) {
  // Seed and yaw come from the position, so moving a heap also changes its shape.
  for (const Vec2& spot : spots)
    layout.Place(rocks::Outcrop(size, spot.x + spot.y, kStone * .8f), spot, spot.x * 40);
}

void RaiseDripstones(Layout& layout, std::initializer_list<Vec2> spots) {
  for (const Vec2& spot : spots) {
    Piece spikes = Dripstone(2.6f + .7f * Hash(spot.x), spot.y);
    spikes.barrier = Column(.8f, 1);
    // Sunk a little, so that no gap shows where the floor is uneven.
    layout.Place(spikes, Raised(spot, FloorLevel(spot) - .3f));
  }
}

void FurnishGallery(Layout& layout, Site& site) {
  const Path siding{{0, 12}, {2.5f, 19}, {4.6f, 24}, {5, 29}};
  // The siding starts on the haulage's line; a hundredth lower, its rails do not share a plane
  // with the main ones.
  LayTrack(layout, siding, -.01f);
  ParkCart(layout, siding, 13, 1);
  ParkCart(layout, siding, 15, 2);
  layout.Place(OreBin(), {-5.4f, 26}, -30);
  layout.Place(PropStack(1), {-5, 15.5f}, 15);
  layout.Place(PowderStore(1), {5.5f, 11}, 150);
  layout.Place(props::Stores(2), {-8.5f, 13}, -70);
  layout.Place(OreHeap(1), {8.3f, 23});
  layout.Place(Tools(), {-8.6f, 22}, -90);
  layout.Place(Signpost({{"JUNCTION", 0}, {"LAKE", 110}}), {3.6f, 20.2f});
  PostLanterns(layout, kGallery,
               {{-5, 10}, {7.3f, 11.8f}, {7.5f, 20.5f}, {-8.5f, 18}, {-3.6f, 22}, {3.4f, 31}});
  RaiseScaffold(layout, site, kGallery, 52);
  RingWithCrystals(layout, site, kGallery, {28, 150, 235, 270}, 1.7f);
}

void FurnishJunction(Layout& layout, Site& site) {
  LayTrack(layout, site.spur, -.01f);
  ParkCart(layout, site.spur, 12, 4);
  // The cave-in stands 4 before the end, and its boulders lie beyond it in what is left of the
  // spur.
  const float end = site.spur.Length() - 4;
  layout.Place(CaveIn("DANGER"), site.spur.At(end), site.spur.YawAt(end));
  layout.Place(Signpost({{"SHAFT 2", 90}, {"WAY OUT", 250}, {"CLOSED", 10}}), {36.5f, 69.8f});
  // Tipped on its side. Seed 3 gives an empty cart, and the ore lies in the heap beside it.
  layout.Place(Cart(3).Turned({0, 0, 80}).At(kY * .5f), {31, 60}, 70);
  layout.Place(OreHeap(2).Scaled(Vec3(.7f)), {31.5f, 61.3f});
  layout.Place(PropStack(2), {26.5f, 71}, -35);
  layout.Place(PowderStore(2), {39, 71.3f}, 35);
  layout.Place(props::Stores(5), {37.5f, 60.5f}, 150);
  PostLanterns(layout, kJunction, {{28, 60.5f}, {29, 72.5f}, {38.5f, 62.3f}, {40.5f, 69.5f}});
  RaiseScaffold(layout, site, kJunction, 197);
  RingWithCrystals(layout, site, kJunction, {170, 320}, 1.9f);
}

// Daylight falls through a crack in the roof.
void LightShaft(Layout& layout, const Cave& cave, Vec2 foot) {
  const Vec3 floor = layout.Resolve(foot), roof = cave.Cast(floor + kY, kY).position;
  Piece light{.glow = glow::Pool(6, glow::kDaylight * .3f).At(floor + kY * .2f),
              .lamps = {{floor + kY * 6.f, 21, 1.1f}}};
  // Three upright sheets, 60 degrees apart, make the beam look full from any side. They run a
  // fifth past the floor, so their lower ends stay hidden.
  for (const float yaw : {0, 60, 120}) {
    const Vec3 side = Raised(Heading(yaw) * 3.2f, 0);
    light.glow +=
        glow::Shaft(roof - side, roof + side, (floor - roof) * 1.2f, glow::kDaylight * .17f);
  }
  light.glow += glow::Halo(3, glow::kDaylight * .8f).At(roof - kY * .4f);
  layout.Add(light, Sight::Far);
}

// The middle stays clear for the boss and for duels, within a ring of cover.
void FurnishChamber(Layout& layout, Site& site) {
  constexpr float kHighLine = 5.5f;
  layout.Place(Headframe(), {94, 15}, 115);
  LightShaft(layout, site.cave, kSkylight);

  const Path tipple{{66, 33}, {74, 34}, {79, 33.5f}};
  // At 2.2 wide the trestle gets no railings or side barriers, and its legs go 1 below the floor.
  layout.Add(Trestle(LineOf(tipple, 0, tipple.Length(), kHighLine), 2.2f, kHighLine + 1));
  LayTrack(layout, tipple, kHighLine);
  ParkCart(layout, tipple, 9, 1, kHighLine);
  ParkCart(layout, tipple, 11.5f, 2, kHighLine);
  layout.Place(OreHeap(7).Scaled(Vec3(1.5f)), {79, 34.5f});

  const Path siding{{84, 34}, {85.5f, 29.5f}, {90, 26}, {95, 22}};
  LayTrack(layout, siding, -.01f);
  ParkCart(layout, siding, 10, 5);
  ParkCart(layout, siding, 14.5f, 4);
  layout.Place(PropStack(3), {77, 25.5f}, -45);
  layout.Place(PowderStore(3), {90, 33}, 30);
  layout.Place(OreHeap(3), {86.5f, 10.5f});
  layout.Place(Cart(2), {79.5f, 11.5f}, 100);
  layout.Place(props::Stores(4), {70.5f, 22}, -80);
  layout.Place(PropStack(4), {98.5f, 19.5f}, 80);
  layout.Place(Tools(), {91, 11.5f}, 120);
  RaiseDripstones(layout, {{71, 9}, {83.5f, 4.5f}, {99, 10}, {67.5f, 26}});
  PostLanterns(layout, kChamber,
               {{76, 28.5f}, {88.5f, 35}, {73, 21.5f}, {88, 8}, {98, 23}, {74, 11}});

  HeapRocks(layout, {{72.5f, 12}, {93, 33.5f}, {87, 5}, {100, 14}}, 2.3f);
  // The bearing is also the scaffold's seed: 287, being odd, gets tools on its deck, the others a
  // crate.
  for (const float bearing : {122, 228, 287}) RaiseScaffold(layout, site, kChamber, bearing);

  // The mother lode, which is what one sees on coming in.
  const Vec3 overPool = layout.Resolve(kPools[1].centre + Vec2(1, 2)) + kY;
  // Cast straight down, so the clusters grow from the bed of the pool and rise through the water.
  GrowCrystals(layout, site, overPool, -kY, 8.5f);
  GrowCrystals(layout, site, overPool + Vec3(3.2f, 0, -.5f), -kY, 3.6f);
  GrowCrystals(layout, site, overPool + Vec3(-3.2f, 0, .8f), -kY, 3);
  RingWithCrystals(layout, site, kChamber, {35, 105, 135, 180, 275, 330}, 2.6f);
  // Rays that climb at about 29 degrees, to light the upper walls and the roof.
  for (const float bearing : {60, 150, 200, 280})
    GrowCrystals(layout, site, layout.Resolve(kChamber.centre) + kY, Raised(Heading(bearing), .55f),
                 2.2f);
}

void FurnishLake(Layout& layout, Site& site) {
  RaiseDripstones(layout, {{43.5f, -5}, {26, -3}, {41, -13}});
  PostLanterns(layout, kLake, {{31, 5.5f}, {43, 4.6f}});
  layout.Place(props::Trough(), {37, 5.5f});
  HeapRocks(layout, {{44.5f, -8.5f}, {27.5f, -9.5f}}, 2);
  layout.Place(LanternPost(), {35, -3}, 180);
  layout.Place(Tools(), {39.5f, -3.2f});
  RingWithCrystals(layout, site, kLake, {125, 155, 180, 205, 265}, 2.8f);
  GrowCrystals(layout, site, layout.Resolve(kPools[0].centre) + kY, -kY, 4);
}

// Where a prospector has made his camp.
void FurnishGrotto(Layout& layout, Site& site) {
  // Everything here is set from the grotto's centre and moves with it, but the dead-end path that
  // leads in does not.
  layout.Place(props::Campfire(), kGrotto.centre + Vec2(.5f, -2.2f));
  layout.Place(Bedroll(), kGrotto.centre + Vec2(2.3f, -3), 50);
  layout.Place(Tools(), kGrotto.centre + Vec2(-1.5f, 3.5f));
  layout.Place(props::Tent().Scaled(Vec3(.8f)), kGrotto.centre + Vec2(4.2f, -.6f), 95);
  layout.Place(OreHeap(4).Scaled(Vec3(.6f)), kGrotto.centre + Vec2(-3.2f, 3.2f));
  PostLanterns(layout, kGrotto, {kGrotto.centre + Vec2(1, 3.4f)});
  RingWithCrystals(layout, site, kGrotto, {0, 45, 135, 190}, 1.9f);
}

}  // namespace

void BuildTunnels(Layout& layout, Site& site) {
  const Path &haulage = site.haulage, &wayOut = site.wayOut;
  // A portal's front is its -Z side. This path starts at the portal and leads away from it, hence
  // the half turn; the way out ends at its portal and needs none.
  layout.Place(Portal(), haulage.At(kPortalInset), haulage.YawAt(kPortalInset) + 180);
  const float end = wayOut.Length() - kPortalInset;
  layout.Place(Portal(), wayOut.At(end), wayOut.YawAt(end));
  layout.Add(Track(LineOf(haulage, kPortalInset, haulage.Length())), Sight::Far);

  Timber(layout, site, haulage, kPortalInset + 6, haulage.Length());
  Timber(layout, site, site.drift, 0, site.drift.Length());
  // Stops 7 short of the end, because the cave-in at 4 brings a timber set of its own.
  Timber(layout, site, site.spur, 4, site.spur.Length() - 7);
  Timber(layout, site, site.deadEnd, 0, site.deadEnd.Length());
  Timber(layout, site, wayOut, 1, end - 3);
  BridgeChasm(layout, site);
}

// All the halls add to the same list of glimmers, so swapping two calls changes the crystals in
// both.
void BuildCaverns(Layout& layout, Site& site) {
  FurnishGallery(layout, site);
  FurnishJunction(layout, site);
  FurnishChamber(layout, site);
  FurnishLake(layout, site);
  FurnishGrotto(layout, site);
}

}  // namespace dw::baker::mine
