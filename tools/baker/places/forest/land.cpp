// The valley: wooded slopes on three sides, the granite cliff on the fourth, and the stream that
// falls from it.
#include "baker/places/forest/flora.h"
#include "baker/places/forest/site.h"
#include "baker/scenery/nature.h"

namespace dw::baker::forest {
namespace {

constexpr Rect kLand{{-86, -92}, {86, 84}};
constexpr float kStreamHalfWidth = 2.7f, kPoolRadius = 7;
constexpr Rgb kTrack = Hex(0x96805e), kNeedles = Hex(0x64563c), kShingle = Hex(0x8f8c78);
constexpr Rgb kDeepWater = Hex(0x28606e), kShallows = Hex(0x5c948a), kFoam = Hex(0xeefaf8);

// Ground that is kept level, with a soft edge.
struct Pad {
  Vec2 centre;
  float radius, level;
};
// Where two pads overlap the later one wins, because Height mixes them in this order. The camp is
// flat for 17 m and back to natural ground at 29 m.
constexpr Pad kPads[] = {
    {kLookout, 5, 4}, {kCamp, 17, kCampLevel}, {kMine, 13, kMineLevel}, {kWayside, 6, .8f},
    {kDen, 9, 2},     {kTrapper, 6, 2.2f},     {kBridge, 8, .35f}};

// Works from the broad to the particular, each step overriding the last: rolling floor and outer
// slopes, pads, banks, cliff. The stream therefore still cuts through the pad at the bridge.
float Height(Vec2 p) {
  constexpr float kPadEdge = 12;
  // Equals 1 on an ellipse that lies 62 m east and west and 70 m north and south of (0, 4). To the
  // east the first slope thus starts at 57 m and the high hills at about 81 m.
  const float out = length((p - Vec2(0, 4)) / Vec2(62, 70));
  float height = 1.3f + 2.2f * Rolling(p, 26, 3) + 13 * smoothstep(.92f, 1.5f, out) +
                 smoothstep(1.3f, 3.5f, out) * (30 + 26 * Rolling(p, 110, 5));
  // Keeps hollows of the rolling ground above the water level of -.5.
  height = std::max(height, .1f);
  for (const Pad& pad : kPads) {
    height = mix(pad.level, height,
                 smoothstep(pad.radius, pad.radius + kPadEdge, distance(p, pad.centre)));
  }
  const float shore = FromWater(p);
  // The bank flattens to .05 near the water, then drops by up to 1 m. Where shore is 0 the drop is
  // about .55, which puts the ground right at the water level of -.5; well inside the stream it
  // ends at -.95.
  height = mix(kWaterLevel + .55f, height, smoothstep(1.f, 11.f, shore));
  height -= 1.f * smoothstep(1.6f, -1.4f, shore);
  // The ground climbs to the plateau between 7 and 10 m behind the foot, about where the back row
  // of crags stands. Taking the maximum leaves ground that is already higher alone.
  const float behindCliff = p.y - CliffFoot(p.x);
  return mix(height, std::max(height, kCliffHeight), smoothstep(7.f, 10.f, behindCliff));
}

Rgb Soil(Vec2 p) {
  constexpr Rgb kShadyMoss = Hex(0x46663a), kSawdust = Hex(0xb09a72);
  if (!kLand.Contains(p)) return kShadyMoss * .7f;
  const float grain = Patches(p, .8f, 2);
  Rgb soil = mix(kShadyMoss, kNeedles, smoothstep(-.05f, .2f, Rolling(p, 7, 8) + .14f * grain));
  const Rgb grass =
      mix(kMeadow, kMoss * .88f, smoothstep(-.15f, .15f, Rolling(p, 4, 14) + .15f * grain));
  soil = mix(soil, grass, smoothstep(.25f, .6f, Openness(p) + .12f * grain));

  const float ragged = 2.5f * Rolling(p, 4, 5) + .4f * grain;
  // Negative inside a yard; adding ragged frays the outline. Shingle is mixed in later, so it
  // covers the yard where both apply.
  const float trodden = std::min(
      {distance(p, kCamp) - 12, distance(p, kWayside) - 3.5f, distance(p, kDen + Vec2(0, 7)) - 5});
  const Rgb yard = mix(kTrack * .9f, kSawdust, smoothstep(.1f, .4f, Rolling(p, 5, 19)));
  soil = mix(soil, yard, smoothstep(.7f, -.7f, trodden + ragged));
  const float stony = std::min(FromWater(p) - .7f + .3f * ragged, distance(p, kMine) - 10 + ragged);
  soil = mix(soil, kShingle * (1 + .08f * grain), smoothstep(.5f, -.3f, stony));
  return MottledSoil(p, soil, kNeedles * .8f, kMoss);
}

// Three rows of crags, each taller than the one before it, parted for the mine and the fall.
void RaiseCliff(Layout& layout) {
  Dice dice{4};
  for (int row = 0; row < 3; ++row) {
    for (float x = -76; x < 76; x += dice(2.8f, 4.2f) + row * .5f) {
      const float radius = dice(2.3f, 3.1f) + row * .5f;
      const Vec2 foot(x, CliffFoot(x) + 1.6f + row * 3 + dice(-.7f, .7f));
      // Without dice and noise the rows reach 6.3, 12 and 17.7 m, so the last one overtops the
      // plateau at 15.
      float top = kCliffHeight * (.42f + .38f * row) + dice(-2.5f, 2.5f) + 3 * Patches(foot, 14, 1);
      // The back of the cliff stands where the terrain already climbs to the plateau. The cap
      // keeps the feet of those crags low, so that rock and not a bank of soil fills the face.
      float base = std::min(layout.Resolve(foot).y, 4.f);
      // The front row opens for the pool. The others are cut to 13.8 m, just under the brink of
      // the fall at 14.5.
      if (abs(x - kPool.x) < 4.2f) {
        if (row == 0) continue;
        top = kCliffHeight - 1.2f;
      }
      // The front row opens for the mine as well. The second hangs over the tunnel from 7.8 m up
      // and is at least 5 m tall, while the third stays whole and closes the rock behind.
      if (abs(x - kMine.x) < radius + 2.2f && row < 2) {
        if (row == 0) continue;
        base = kMineLevel + 6.2f;
        top = std::max(top, base + 5);
      }
      layout.Place(Crag(radius, std::max(top - base, 3.f), dice(0, 9999)), Raised(foot, base),
                   dice(0, 360));
    }
  }
}

// A kite one and a half times as long as length. Its longer, tapering end has the colour of
// shallow water, so the foam seems to dissolve there.
Shape FoamStreak(float length, float width) {
  Shape streak;
  streak.Quad({-kZ * length, kShallows}, {-kX * width, kFoam}, {kZ * length * .5f, kFoam},
              {kX * width, kFoam});
  return streak;
}

// Ropes of water side by side. Height falls with the square of v while the leap grows evenly, as
// for anything thrown; the first sixth of v carries the water 3.5 m forward over the brink. The
// middle ropes leap up to .6 m further than the outer ones, and the whole widens by 45% on its way
// down.
Piece Waterfall() {
  constexpr int kRopes = 13;
  Piece fall;
  Dice dice{8};
  for (int i = 0; i < kRopes; ++i) {
    const float across = 2.f * i / (kRopes - 1) - 1, leap = dice(3, 4.2f) - abs(across) * .6f;
    const Shape rope = Surface(1, 9, [&](float u, float v) {
      const float x = (across * 1.7f + (u - .5f) * .6f) * (1 + .45f * v);
      return Vertex{{x, kCliffHeight * (1 - v * v), 3.5f - leap * v - 3.5f * std::min(v * 6, 1.f)}};
    });
    fall.solid += Glowing(rope.TwoSided(), .55f).Edited([&](Vertex& v) {
      const float white = .5f + .7f * Noise({i * 3, v.position.y * .3f, 0});
      v.colour = mix(Hex(0x7cc0d4), kFoam, Clamp01(white + smoothstep(4.f, 0.f, v.position.y)));
    });
    // Nothing is stopped by the water but the camera, which would see only white inside it.
    fall.cameraStop += rope;
  }
  for (int i = 0; i < 16; ++i) {
    const Shape spray = Ellipsoid(Vec3(1, .7f, 1) * dice(.4f, 1), 6, kFoam).Smoothed();
    const Vec3 at{dice(-3, 3), 0, dice(-4.8f, -3)};
    fall.solid += Glowing(spray, .6f).At(at);
    fall.cameraStop += spray.At(at);
  }
  return fall;
}

void PourStream(Layout& layout) {
  // The sheet reaches 2.5 m past the pool's edge and 1.6 m past the stream's, so that its border
  // lies hidden under the banks that Height raises. It narrows between 12 and 24 m along, below
  // the pool.
  const Shape sheet = Surface(kStream.Length() / 2, 4, [&](float u, float v) {
    const float along = u * kStream.Length();
    const float half =
        mix(kPoolRadius + 2.5f, kStreamHalfWidth + 1.6f, smoothstep(12.f, 24.f, along));
    return Vertex{Raised(kStream.At(along, (2 * v - 1) * half), kWaterLevel)};
  });
  layout.Add({.water = sheet.Edited([](Vertex& v) {
    const Vec2 p = Plan(v.position);
    v.colour = mix(kShallows, kDeepWater, smoothstep(.5f, -2.8f, FromWater(p) + Patches(p, 3, 2)));
  })});
  layout.Place(Waterfall(), {kPool.x, kWaterLevel, CliffFoot(kPool.x) + .6f});

  Dice dice{12};
  for (float along = 5; along < kStream.Length() - 20; along += dice(.3f, .9f)) {
    // A little above the sheet, since two surfaces at one height would flicker.
    const Vec3 at = Raised(kStream.At(along, dice(-2.1f, 2.1f)), kWaterLevel + .04f);
    layout.Place({FoamStreak(dice(.3f, 1), dice(.02f, .06f))}, at, kStream.YawAt(along) + 180,
                 Sight::Middle);
  }
  for (float along = 14; along < kStream.Length() - 20; along += dice(.8f, 2.2f)) {
    const Vec2 at = kStream.At(along, dice(1.6f, 3.8f) * (dice(0, 1) < .5f ? -1 : 1));
    // Keeps the ford and the bridge clear of boulders.
    if (kRoad.Distance(at) < 4 || distance(at, kBridge) < 5) continue;
    layout.Place(MossyBoulder(dice(.3f, .85f), along * 7), Raised(at, kWaterLevel), dice(0, 360));
  }
  layout.Place(Crag(5, 9, 3), kStream.At(kStream.Length() - 8));
}

void AddSkyline(Layout& layout) {
  struct Summit {
    float bearing, range, height;
  };
  constexpr Summit kSummits[] = {{-8, 820, 520},  {16, 900, 470},  {38, 780, 400}, {-34, 800, 450},
                                 {-60, 900, 440}, {-88, 820, 370}, {68, 950, 420}, {98, 850, 340},
                                 {135, 950, 320}, {-125, 950, 330}};
  int seed = 0;
  // A summit and two lower shoulders make one massif. The seed runs on through all of them, so no
  // two peaks share one.
  for (const Summit& summit : kSummits) {
    Piece massif = SnowyPeak(summit.height, summit.height * .92f, ++seed);
    for (const float side : {-1, 1}) {
      const float height = summit.height * (.72f + .09f * Hash(++seed));
      massif += SnowyPeak(height, height, seed).At(Vec3(side * .3f, 0, -.1f) * summit.height);
    }
    layout.Place(massif, Raised(Heading(summit.bearing) * summit.range, 0), summit.bearing,
                 Sight::Backdrop);
  }
  layout.Add(Clouds(layout.atmosphere, 14, Hex(0xfffbe8), Hex(0xbccad8)).At(kY * 330.f),
             Sight::Backdrop);
}

}  // namespace

// The union of the stream's band and the pool's disc, with a shoreline that wanders a little.
// Terrain, soil, water colour and planting all measure from here, so a change moves them together.
float FromWater(Vec2 p) {
  return std::min(kStream.Distance(p) - kStreamHalfWidth, distance(p, kPool) - kPoolRadius) +
         .5f * Patches(p, 5, 9);
}

// The nearest clearing decides. The result is 1 from 2 m inside its outline and 0 from 3 m
// outside, before the noise frays it: around the glade, of radius 15, that means 13 and 18 m, and
// about .65 on the outline itself.
float Openness(Vec2 p) {
  const float outside =
      std::min({distance(p, kGlade) - 15, distance(p, kCamp) - 16, distance(p, kMine) - 14,
                distance(p, kDen) - 9, distance(p, kWayside) - 6,
                distance(p, kLookout - Vec2(4, 0)) - 10, distance(p, kTrapper) - 7,
                distance(p, kGiant) - 5, FromWater(p) - 2, kRoad.Distance(p) - 1.5f});
  return smoothstep(3.f, -2.f, outside + 2 * Patches(p, 6, 4));
}

// The terrain comes first, because RaiseCliff asks it for the ground under each crag.
void ShapeLand(Layout& layout) {
  layout.SetTerrain({.area = kLand,
                     .cell = 2,
                     .height = Height,
                     .soil = Soil,
                     .rock = [](Vec3 p) { return kGranite * (.85f + .1f * Noise(p)); },
                     .soilMapSize = 704,
                     .apron = 420});
  layout.bound = kEdge.Points(6);
  // kEdge ends on its first point, so the last sample would only repeat the first.
  layout.bound.pop_back();
  // FromTrodden reads these roads back when the woods are sown, so they must be added before that.
  layout.AddRoad({kRoad, 4.4f, kTrack});
  layout.AddRoad({kCampTrack, 3.8f, kTrack});
  for (const Path* trail : {&kFootpath, &kLookoutTrail, &kTrappersTrail})
    layout.AddRoad({*trail, 1.9f, kTrack * .92f, 0});
  RaiseCliff(layout);
  PourStream(layout);
  AddSkyline(layout);
}

}  // namespace dw::baker::forest
