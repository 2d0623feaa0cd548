/*
 * Shapes the ground, sets up the site's cave and turns it into painted, solid rock with water and
 * loose stones. GrowCrystals casts a ray into the cave, plants a cluster where it lands and notes
 * a glimmer in the site. BuildRock reads those glimmers while it colours the skin, so a crystal
 * grown after it would cast no light on the rock. FloorLevel is the smooth floor for building on,
 * while BedLevel adds the unevenness and the pools that the rock itself shows.
 */
#include "baker/places/mine/site.h"
#include "baker/places/mine/works.h"
#include "baker/scenery/nature.h"

namespace dw::baker::mine {
namespace {

// Bounds both the mesh and the scatter, so every hollow has to fit inside with a cell to spare.
// The chasm's bottom, for one, lies near -2 - 10 = -12.
constexpr Bounds kExtent{{-18, -17.3f, -28}, {132, 15, 97}};
constexpr float kPoolDepth = 1.2f, kWaterBelowFloor = .3f;
constexpr Rgb kDirt = Hex(0x8a7154), kWater = Hex(0x1f8f98);

float BedLevel(Vec2 point) {
  float level = FloorLevel(point) - .05f + .08f * Patches(point, 1.3f, 4);
  for (const Pool& pool : kPools) {
    const float out = distance(point, pool.centre) / pool.radius + .15f * Patches(point, 3, 2);
    // The edges run backwards, so the dip is full within half the radius and gone at the rim; at
    // .75 it is .6.
    level -= kPoolDepth * smoothstep(1.f, .5f, out);
  }
  return level;
}

// Trodden dirt, and dipping beds of rock.
Rgb RockColour(Vec3 point, Vec3 normal) {
  constexpr Rgb kBeds[] = {kStone, Hex(0x6b5444), Hex(0x4e4b50),
                           kStone, Hex(0x75634e), Hex(0x574744)};
  const float grain = Hash(point.x * 9, point.y * 9, point.z * 9);
  // Ground is whatever tilts less than about 37 degrees; steeper rock shows its beds.
  if (normal.y > .8f) {
    const float stony = smoothstep(.05f, .3f, Rolling(Plan(point), 4.5f, 5));
    const float damp = smoothstep(.25f, .5f, Patches(Plan(point), 2.6f, 8));
    return mix(kDirt, kStone * 1.2f, stony) * (1 - .16f * damp) *
           (1 + (.04f + .05f * stony) * grain);
  }
  const float bed = (point.y + point.x * .12f + 1.2f * Noise(point * .12f)) / 1.3f;
  // The bed number can be negative, hence floor and Modulo: -1.54 becomes -2 and wraps to bed 4.
  return kBeds[Modulo(int(std::floor(bed)), int(std::size(kBeds)))] * (1 + .07f * grain);
}

// Lamps have one colour, so the crystals' cold light is painted on.
void Glimmer(Vertex& v, const std::vector<Vec3>& glimmers) {
  constexpr float kReach = 6.5f;
  float light = 0;
  for (const Vec3& source : glimmers) {
    const float nearness = Clamp01(1 - distance(source, v.position) / kReach);
    // Fades with the square of nearness: at half the reach a quarter is left. A facet turned away
    // still gets a fifth of what one facing the source gets.
    light += nearness * nearness * (.6f + .4f * dot(v.normal, Normalised(source - v.position)));
  }
  light = std::min(light * 1.2f, .8f);
  v.colour = mix(v.colour, v.colour * Rgb(.35f, 1.25f, 1.5f), light);
  v.light.w = light * .8f;
}

Piece Water(Vec2 radius) {
  const Shape sheet = Surface(4, 16, [&](float out, float around) {
    return Vertex{Raised(Heading(around * 360) * radius * out, 0), kWater};
  });
  return {.water = Glowing(sheet, .45f)};
}

// What grows from a wall turns upward.
Piece GrowingFrom(const Piece& piece, const Cave::Hit& hit) {
  // A roof crystal hangs straight along the normal. On an upright wall the lift of .9 brings it to
  // about 48 degrees from vertical.
  const float lift = hit.normal.y < -.5f ? 0 : .9f;
  const Vec3 up = Normalised(hit.normal + kY * lift);
  return piece.Turned({Angle(up, kY), YawOf(Plan(up)), 0}).At(hit.position + hit.normal * .25f);
}

// Low enough to be walked over: mostly a few chips of stone, sometimes a slab or a lost plank.
Piece Litter(int seed) {
  Dice dice{seed};
  const float kind = dice(0, 1);
  if (kind < .025f) return {Block({dice(.9f, 1.7f), .09f, .22f}, palette::kTimber * dice(.7f, 1))};
  if (kind < .17f) {
    const Shape slab = Lathe({{1, -.05f}, {.8f, .09f}}, 5, kStone * dice(.85f, 1.15f));
    return {slab.Scaled({dice(.3f, .7f), 1, dice(.25f, .45f)})};
  }
  Piece chips;
  for (int i = 0; i < 3; ++i) {
    const Shape chip = Lathe({{1, -.1f}, {0, .75f}}, 4, kStone * dice(.7f, 1.3f));
    chips.solid += chip.Scaled(Vec3(1.3f, 1, .9f) * dice(.04f, .14f))
                       .Placed({dice(-.4f, .4f), 0, dice(-.4f, .4f)}, dice(0, 90));
  }
  return chips;
}

// Stones underfoot, rubble and gold along the walls, and dripstones under the high roofs.
void Strew(Layout& layout, const Cave& cave) {
  constexpr int kTries = 42000;
  Dice dice{7};
  for (int i = 0; i < kTries; ++i) {
    const Vec2 spot{dice(kExtent.low.x, kExtent.high.x), dice(kExtent.low.z, kExtent.high.z)};
    // All five numbers are drawn before any test, so a try that is dropped does not shift the ones
    // after it.
    const float luck = dice(0, 1), size = dice(0, 1), yaw = dice(0, 360);
    const Vec3 foot = Raised(spot, cave.floor(spot)), eye = foot + kY * 2.f;
    const float room = -cave.Depth(eye);
    // Drops spots inside a wall, and spots with air just under the floor, as over the chasm.
    if (room < .1f || cave.Depth(foot - kY * .3f) < 0) continue;
    if (distance(spot, kChasm.centre) < kChasm.radius.x && cave.Depth(foot - kY * 2.f) < 1)
      continue;
    // The bounds on luck are cumulative, and a failed test on room falls through: with room .7 in
    // a cavern, luck .4 misses the gold and gives crystals.
    if (room < 1.1f && luck < .33f) {
      layout.Place({rocks::Boulder(.25f + size * size * .5f, i, kStone).solid}, foot, yaw,
                   Sight::Middle);
    } else if (room < .6f && luck < .41f) {
      layout.Place(GoldLump(i), foot, yaw, Sight::Middle);
    } else if (room < .9f && luck < .44f && cave.InCavern(spot)) {
      layout.Place(Crystals(.3f + size * .3f, i), foot, yaw, Sight::Middle);
    } else if (luck < .24f + .3f * Patches(spot, 3, 6)) {
      layout.Place(Litter(i), foot, yaw, Sight::Near);
    } else if (luck > .975f && cave.InCavern(spot) && distance(spot, kSkylight) > 6) {
      const Vec3 roof = cave.Cast(eye, kY).position;
      // Leaves at least five of headroom: a roof 12 above the foot with size .4 gives 7 * .5 =
      // 3.5. Low roofs come out below .7 and get none.
      const float length = std::min((roof.y - foot.y - 5) * (.3f + size * .5f), 4.f);
      if (length > .7f)
        layout.Place(Dripstone(length, i).Turned({180, 0, 0}), roof, yaw, Sight::Far);
    }
  }
}

}  // namespace

float FloorLevel(Vec2 point) {
  // The second ramp lies further east on the haulage side than on the drift side. The two agree
  // along y = 45 only for x below 49 or above 74, so a tunnel that crosses that line between them
  // would meet a step.
  const float secondRamp = point.y > 45 ? smoothstep(68.f, 80.f, point.x + (57 - point.y) * .5f)
                                        : smoothstep(49.f, 65.f, point.x);
  return -2 * smoothstep(10.f, 24.f, point.x) - 2 * secondRamp;
}

// The cave takes copies of the paths, which are declared before it; changing a path later does not
// move its tunnel.
Site::Site()
    : cave{.floor = BedLevel,
           .tunnels = {haulage, drift, spur, deadEnd, wayOut},
           .caverns = {kGallery, kJunction, kChamber, kLake, kGrotto},
           .chasms = {kChasm},
           .pillars = {{{73, 28}, 1.3f}, {{96, 30}, 1.2f}, {{29, -7}, .8f}}} {}

void GrowCrystals(Layout& layout, Site& site, Vec3 from, Vec3 direction, float size) {
  const Cave::Hit hit = site.cave.Cast(from, Normalised(direction));
  // The seed is the number of glimmers so far, so an added call reshapes all the clusters grown
  // after it.
  Piece crystals = GrowingFrom(Crystals(size, site.glimmers.size()), hit);
  crystals.barrier = Column(size * .4f, size * .7f).At(hit.position);
  layout.Add(crystals, Sight::Far);
  site.glimmers.push_back(hit.position + hit.normal * size * .6f);
}

void BuildRock(Layout& layout, Site& site) {
  const Shape skin = site.cave.Skin(kExtent, RockColour);
  // Only the drawn copy is painted; the collision keeps the plain skin.
  layout.Add(
      {.solid = skin.Edited([&](Vertex& v) { Glimmer(v, site.glimmers); }), .collision = skin},
      Sight::Far);
  for (const Pool& pool : kPools) {
    Piece water = Water(Vec2(pool.radius));
    water.barrier = Column(pool.radius * .78f, 1.5f).At(kY * -.5f);
    layout.Place(water, Raised(pool.centre, FloorLevel(pool.centre) - kWaterBelowFloor));
  }
  // The sheet has the chasm's full width at floor level, so at this depth its rim is hidden in the
  // rock.
  layout.Place(Water(Plan(kChasm.radius)), Raised(kChasm.centre, FloorLevel(kChasm.centre) - 6.5f),
               kChasm.yaw);
  Strew(layout, site.cave);
}

}  // namespace dw::baker::mine
