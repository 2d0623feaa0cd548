/*
 * Builds the cemetery's gate, walls, crypts, chapel, keeper's house and hearse out of simple
 * solids. Private helpers lay masonry, railings, roofs and arches, and the public functions add up
 * their results into one Piece, which can carry collision, barriers and sight stops along with
 * what is seen. Masonry takes its outline from a function asked step by step, which is how
 * doorways, windows and ruin come about. IronFence and DryStoneWall are built along the feet they
 * are given, whereas the others stand about their own origin for the caller to place. Nothing is
 * kept between calls: variety comes from seeds and positions.
 */
#include "baker/places/cemetery/structures.h"

#include "baker/places/cemetery/graves.h"
#include "baker/places/cemetery/site.h"
#include "baker/scenery/buildings.h"
#include "baker/scenery/lettering.h"
#include "baker/scenery/props.h"

namespace dw::baker::cemetery {
namespace {

using namespace palette;

constexpr Rgb kSlate = Hex(0x4c5460), kOldOak = Hex(0x5e5046), kLamplight = Hex(0xffb050);

// Whether there is a stone at this point of a wall.
using WallShape = std::function<bool(Vec2)>;

// Courses of blocks about z = 0, centred on x = 0. A ruin is a matter of leaving some out.
Piece Masonry(Vec2 size, int seed, const WallShape& stands) {
  constexpr float kCourse = .45f, kStep = .25f, kThickness = .6f;
  Dice dice{seed};
  Piece wall;
  // Two courses go below zero, to -.9, so that the wall still meets the ground on a slope.
  // `stands` is therefore asked about negative heights too, from -.675 up.
  for (float y = -2 * kCourse; y < size.y; y += kCourse) {
    const auto filled = [&](float x) {
      return x < size.x / 2 - .01f && stands({x + kStep / 2, y + kCourse / 2});
    };
    for (float x = -size.x / 2; x < size.x / 2; x += kStep) {
      if (!filled(x)) continue;
      // Joins filled steps into one block until a gap or the rolled length: a roll of 1 gives four
      // steps, 1 m, and without a gap blocks come out from .75 to 1.5 m. x is left on the block's
      // last step for the loop to move on.
      const float start = x, longest = dice(.6f, 1.4f);
      while (filled(x + kStep) && x + kStep - start < longest) x += kStep;
      const float length = x + kStep - start;
      const Shape block = Block({length, kCourse, kThickness + dice(0, .07f)},
                                mix(kStone * .85f, kDarkStone * .8f, dice(.15f, .9f)))
                              .At({start + length / 2, y, 0});
      wall.solid += Weathered(block);
      if (y < 5) wall.collision += block;
    }
  }
  return wall;
}

// Whether a point is within a pointed arch that stands on `sill`.
bool InArch(Vec2 p, Vec2 sill, Vec2 size) {
  // The half width grows with the square root of the depth below the tip and is full one arch
  // width down. An arch 1.6 m wide is .4 m to each side at .4 m below its tip and .8 m from 1.6 m
  // down. The sill itself is outside, so with a sill at 0 the courses below ground stay whole.
  const float fromTop = sill.y + size.y - p.y;
  return p.y > sill.y && fromTop > 0 &&
         abs(p.x - sill.x) < size.x / 2 * std::sqrt(std::min(fromTop / size.x, 1.f));
}

// Dressed stone round that arch, which hides the steps of the courses.
Shape ArchSurround(Vec2 sill, Vec2 size) {
  // Runs InArch backwards: at t the curve is size.x * t * t below the tip, where the half width is
  // size.x / 2 * t. Change one and the other must follow. One jamb is drawn and the mirror adds
  // the other.
  std::vector<Vec3> jamb = {{size.x / 2, 0, 0}};
  for (const float t : {1.f, .72f, .45f, .2f, 0.f})
    jamb.push_back({size.x / 2 * t, size.y - size.x * t * t, 0});
  return Weathered(
      Tube(jamb, .27f, 4, kStone).Scaled({1, 1, 2.1f}).Mirrored().Mottled(.05f).At({sill, 0}));
}

Shape Bar(Vec3 foot, float height) {
  Shape bar = Tube({foot, foot + kY * height}, .026f, 3, kWrought);
  return (bar += Lathe({{.065f, height}, {0, height + .24f}}, 3, kWrought).At(foot)).Smoothed();
}

Piece Railings(Vec3 from, Vec3 to, int seed) {
  constexpr float kHeight = 1.85f, kSpacing = .27f;
  Piece railings{.barrier = Slab(from, to, kHeight, .1f),
                 .sightStop = Slab(from, to, kHeight + .24f, .1f)};
  for (const float y : {.3f, 1.55f})
    railings.solid += Tube({from + kY * y, to + kY * y}, .04f, 3, kWrought).Smoothed();
  // Rounded down, so gaps are never narrower than kSpacing: a 4 m span gives 14 gaps of .286 m and
  // room for 13 bars. The ends get no bar.
  const int bars = distance(from, to) / kSpacing;
  for (int i = 1; i < bars; ++i) {
    if (Hash(seed, i) > .88f) continue;
    const Vec3 foot = mix(from, to, float(i) / bars);
    railings.detail += Bar({}, kHeight).Turned({0, 0, 2 * Hash(i, seed)}).At(foot);
    if (i % 2)
      railings.far += Lathe({{.06f, 0}, {0, kHeight + .4f}}, 3, kWrought).Smoothed().At(foot);
  }
  return railings;
}

Piece Pier() {
  const Shape pier = Lathe({{.42f, -.5f}, {.38f, 2}, {.52f, 2.05f}, {.52f, 2.2f}, {0, 2.6f}}, 4,
                           kDarkStone * 1.15f);
  return {.solid = Weathered(pier), .collision = Block({.55f, 2.2f, .55f})};
}

// Its ridge lies along Z.
Piece SlateRoof(Vec2 size, float eaves, float rise, int seed) {
  constexpr int kCourses = 4;
  // One slope is described facing -Z, from the eaves at t = 0 to the ridge at t = 1, and the turns
  // below make it the two sides. size.x is thus the span and size.y the length of the ridge.
  const auto at = [&](float t) { return Vec3(0, eaves + rise * t, -size.x / 2 * (1 - t)); };
  Piece roof;
  for (int i = 0; i < 2 * kCourses; ++i) {
    const float t = float(i / 2) / kCourses;
    roof +=
        buildings::Boards(size.y, .5f, at(t) + kY * .09f, at(t + 1.f / kCourses), kSlate, seed + i)
            .Turned({0, i % 2 ? 90 : -90, 0});
  }
  return roof;
}

// About the origin, with some prised up and gone.
Shape Flagstones(Vec2 size) {
  constexpr float kSide = .95f;
  Dice dice{7};
  Shape floor;
  for (float z = (kSide - size.y) / 2; z < size.y / 2; z += kSide) {
    for (float x = (kSide - size.x) / 2; x < size.x / 2; x += kSide) {
      const Rgb stone = mix(kStone * .85f, kLichen, dice(0, .6f));
      if (dice(0, 1) < .8f)
        floor +=
            Panel(Vec2(kSide - .07f), stone, stone).Turned({90, dice(-3, 3), 0}).At({x, .03f, z});
    }
  }
  return floor;
}

Piece Belfry() {
  Piece belfry = Masonry({3, 4.4f}, 9, [](Vec2 p) {
    return p.y < 4.6f - abs(p.x) * 1.1f && !InArch(p, {0, .5f}, {1.5f, 2.6f});
  });
  // The belfry sits out of reach on the gable, so its stones' collision is dropped.
  belfry.collision = {};
  belfry.solid += ArchSurround({0, .5f}, {1.6f, 2.7f});
  belfry.solid += Lathe({{.5f, 1.3f}, {.33f, 1.55f}, {.26f, 2.05f}, {.04f, 2.25f}, {.04f, 3}}, 8,
                        kBrass * .55f);
  // Raised before it is tilted, so it leans about a point 1 m below itself and not about its own
  // origin.
  belfry.solid += Cross(2, .2f, kStone).At(kY * 1.f).Turned({0, 0, 9}).At(kY * 4.3f);
  return belfry;
}

}  // namespace

Piece GlowingLantern() {
  return props::Lantern(true) += Halo(.75f, kLamplight * .13f).At(kY * .16f);
}

Piece LanternPost() {
  Piece post{
      .solid = Tube({-kY * .3f, kY * 3.5f, {0, 3.9f, -.2f}, {0, 3.95f, -.5f}, {0, 3.75f, -.7f}},
                    .045f, 4, kWrought),
      .barrier = Column(.12f, 2),
      .sightStop = Column(.05f, 3.9f)};
  post.solid += Lathe({{.2f, -.2f}, {.16f, .35f}, {.05f, .6f}}, 5, kWrought);
  return post += GlowingLantern().At({0, 3.16f, -.7f});
}

Piece LychGate() {
  constexpr float kHalf = 2.7f, kEaves = 4, kRise = 2.5f, kDepth = 1.3f;
  // Only the +X half is built and then copied with X reversed. What must not be doubled or
  // mirrored, such as the sign with its lettering, is added after that.
  Piece side = Masonry({3.2f, .9f}, 2, [](Vec2) { return true; }).Placed(kX * kHalf, 90);
  for (const float z : {-kDepth, kDepth}) {
    side.solid += Tessellated(Beam({kHalf, .8f, z}, {kHalf, kEaves + .3f, z}, .3f, kOldOak), 1.2f);
    side.solid += Tube({{kHalf, 2.7f, z}, {kHalf - .45f, 3.6f, z}, {kHalf - 1.3f, kEaves + .1f, z}},
                       .13f, 4, kOldOak);
    side.solid += Beam({0, kEaves + .15f, z}, {kHalf + .4f, kEaves + .15f, z}, .28f, kOldOak);
    side.solid += Beam({0, kEaves + kRise - .2f, z}, {kHalf + .7f, kEaves - .1f, z}, .22f, kOldOak);
    side.solid += Beam({0, kEaves + .2f, z}, {1.3f, kEaves + 1.3f, z}, .14f, kOldOak);
    side.collision += Column(.2f, kEaves).At({kHalf, 0, z});
  }
  side += Railings({kHalf - .3f, 0, kDepth}, {kHalf - .1f, 0, kDepth + 2.3f}, 1);
  side += GlowingLantern().At({kHalf - .55f, 2.5f, -kDepth - .3f});
  Piece gate = SlateRoof({2 * kHalf + 1.9f, 4}, kEaves - .1f, kRise + .15f, 1);
  gate += side;
  gate += side.Scaled({-1, 1, 1});
  gate += Signboard("ALL ARE WELCOME", {3.7f, .55f}, kInk, kOldOak, kBone)
              .Turned({0, 0, -2})
              .At({0, kEaves + .15f, -kDepth - .22f});
  gate.solid += Cross(1.2f, .12f, kStone).At({0, kEaves + kRise + .6f, -1.8f});
  return gate += Crow().Placed({0, kEaves + kRise + .05f, -.6f}, 70);
}

Piece IronFence(const std::vector<Vec3>& feet) {
  Piece fence;
  for (size_t i = 1; i < feet.size(); ++i) {
    // Seeds come from where a foot stands, not from i, because Enclose passes two feet at a time
    // and i is then always 1.
    fence += Railings(feet[i - 1], feet[i], feet[i].x * 9);
    fence += Pier().Turned({2 * Hash(feet[i].x), 0, 0}).At(feet[i]);
    if (Hash(feet[i].x, feet[i].z) > .7f)
      fence += Crow().Placed(feet[i] + kY * 2.58f, feet[i].x * 50);
  }
  return fence;
}

Piece DryStoneWall(const std::vector<Vec3>& feet) {
  Piece wall;
  for (size_t i = 1; i < feet.size(); ++i) {
    const Vec3 span = feet[i] - feet[i - 1];
    const auto tumbled = [&](Vec2 p) { return p.y < 1.05f + .5f * Noise({p.x * .7f, i, 0}); };
    // Masonry is level and centred, so it goes at the middle of the span, halfway between the
    // feet's heights. Its buried courses make up the difference at the lower end.
    wall += Masonry({length(span), 1.6f}, i, tumbled)
                .Placed(feet[i] - span / 2.f, YawOf(Plan(span)) + 90);
  }
  return wall;
}

Piece Crypt(std::string_view family, Vec2 size, bool haunted) {
  constexpr float kEaves = 3.6f, kPorch = 1.1f;
  const float half = size.x / 2, rise = half * .6f;
  const auto whole = [](Vec2) { return true; };
  Piece crypt = Masonry({size.x, kEaves - .1f}, 1, [](Vec2 p) {
                  return !InArch(p, {0, 0}, {1.6f, 2.9f});
                }).At(kZ * .3f);
  crypt += Masonry({size.x, kEaves - .1f}, 2, whole).At(kZ * size.y);
  for (const float side : {-1, 1})
    crypt += Masonry({size.y - .75f, kEaves - .1f}, 3, whole)
                 .Placed({side * (half - .3f), 0, size.y / 2 + .2f}, 90);
  // One block takes the place of the collision of all four walls, so it must come after them and
  // before the porch columns. It fills the doorway too: nobody walks in.
  crypt.collision = Block({size.x, kEaves + 1, size.y + .3f}).At({0, -.5f, size.y / 2 + .15f});

  const float length = size.y + kPorch + .7f, middle = (size.y - kPorch) / 2;
  Shape stone = Block({size.x + .3f, .5f, length}, kStone).At({0, kEaves - .1f, middle});
  stone += Extrude({{-half, 0}, {half, 0}, {0, rise}}, length - .3f, kStone * .85f)
               .At({0, kEaves + .4f, middle});
  stone += Cross(1.2f, .17f, kStone).At({0, kEaves + rise + 1, -kPorch});
  stone +=
      Lathe({{.36f, -.5f}, {.34f, .4f}, {.24f, .5f}, {.2f, 3.2f}, {.34f, 3.5f}}, 8, kStone * 1.1f)
          .At({half - .35f, 0, .15f - kPorch})
          .Mirrored();
  stone += Block({size.x + .4f, 1, kPorch + .6f}, kDarkStone).At({0, -.86f, -kPorch / 2 - .2f});
  stone += ArchSurround({0, 0}, {1.8f, 3}).At(kZ * .3f);
  crypt.solid += Weathered(stone);
  crypt.collision += Column(.3f, kEaves).At({half - .35f, 0, .15f - kPorch}).Mirrored();
  crypt += SlateRoof({size.x + .7f, length + .2f}, kEaves + .32f, rise + .22f, 4).At(kZ * middle);
  crypt.lettering += Lettering(family, {.3f * family.size(), .3f}, kInk)
                         .At({0, kEaves + .15f, middle - length / 2 - .015f});

  // The panel is larger than the 1.6 by 2.9 m opening and set within the wall's thickness, so the
  // stones hide its edges.
  const Shape doorway = haunted ? Glowing(Panel({1.8f, 3}, kSickly * .85f, kSickly * .1f))
                                : Panel({1.8f, 3}, kInk, kInk * .5f);
  crypt.solid += doorway.At({0, 1.5f, .45f});
  if (haunted) crypt += Halo(1.9f, kSickly * .09f).At({0, .9f, -.3f});
  return crypt +=
         Railings({-.85f, .1f, .05f}, haunted ? Vec3(-1.3f, .1f, -1.4f) : Vec3(.85f, .1f, .05f), 3);
}

Piece RuinedChapel() {
  constexpr float kHalf = 4.5f, kEnd = 7, kEaves = 5.4f, kRidge = 9.6f;
  const auto gable = [](Vec2 p) { return p.y < mix(kRidge + .8f, kEaves, abs(p.x) / kHalf); };
  // The sill at -2 lies below the lowest course, so the doorway is cut through the buried stones
  // as well. The last test leaves a round hole of 1 m radius for the window.
  Piece chapel = Masonry({2 * kHalf, kRidge}, 1, [&](Vec2 p) {
                   return gable(p) && !InArch(p, {0, -2}, {3, 6.4f}) && distance(p, {0, 6.5f}) > 1;
                 }).At(-kZ * kEnd);
  chapel += Belfry().At({0, kRidge + .3f, -kEnd}).Scaled({1, 1, 1.005f});
  chapel.solid += ArchSurround({0, -2}, {3, 6.4f}).At(-kZ * kEnd);
  chapel.solid += ArchSurround({0, 2.2f}, {2, 4.4f}).At(kZ * kEnd);
  Shape tracery = Box({.64f, .3f, .8f}, kStone).At(kY * 1.02f);
  tracery += Box({.07f, 1, .15f}, kDarkStone).At(kY * .5f).Turned({0, 0, 15});
  // Twelve arms at 30 degrees make the round window. Each lies .002 m behind the last, or their
  // overlapping faces would flicker.
  for (int i = 0; i < 12; ++i)
    chapel.solid += tracery.Turned({0, 0, i * 30}).At({0, 6.5f, -kEnd + .002f * i});
  chapel.solid += Beam({kHalf + .3f, kEaves - .2f, 0}, {1.3f, kRidge - .4f, 0}, .5f, kStone * .9f)
                      .Scaled({1, 1, 1.7f})
                      .Mirrored()
                      .At(-kZ * kEnd);
  chapel += Masonry({2 * kHalf, kRidge}, 2, [&](Vec2 p) {
              return gable(p) && p.y < 8.5f - p.x && !InArch(p, {0, 2.2f}, {2, 4.4f});
            }).At(kZ * kEnd);
  for (const float side : {-1, 1}) {
    const auto stands = [&](Vec2 p) {
      // p.x runs along the chapel here, as the wall is turned by 90 degrees. The breach is full
      // within 1 m of p.x = side and gone 4.5 m away. At full depth the +X wall drops to about
      // -1.6, taking even the buried stones, while the -X wall keeps about 3.8 m; Noise then frays
      // both.
      const float breach = smoothstep(4.5f, 1.f, abs(p.x - side));
      const float top = kEaves - breach * (side > 0 ? 7 : 1.6f) + .5f * Noise({p.x, side, 0});
      // Windows repeat every 4 m, at p.x = -6, -2, 2 and 6. Adding 12 keeps the first argument
      // positive, since fmod would otherwise give negative remainders on one half.
      return p.y < top && !InArch({std::fmod(p.x + 12, 4.f), p.y}, {2, 1.8f}, {1.2f, 2.7f});
    };
    chapel +=
        Masonry({2 * kEnd - .5f, kEaves}, 4 + side, stands).Placed(kX * side * (kHalf - .3f), 90);
    for (const float z : {.3f - kEnd, kEnd - .3f}) {
      const Shape buttress =
          Extrude({{0, -1}, {1.3f, -1}, {1.3f, 1.8f}, {.7f, 2.6f}, {.7f, 3.6f}, {0, 4.7f}}, .7f,
                  kDarkStone * 1.15f);
      chapel += Obstacle(Weathered(buttress).At({kHalf, 0, z}).Scaled({side, 1, 1}));
    }
    chapel += GlowingLantern().At({side * 2.1f, 2.5f, -kEnd - .55f});
    for (const float z : {-3.6f, -1.2f, 1.2f}) {
      if (side > 0 && z == -1.2f) continue;
      chapel += props::Bench()
                    .Tinted(kOldOak, .7f)
                    .Placed({side * 2.5f, 0, z}, 180 + 22 * Hash(z * 3, side));
    }
    chapel += Candles().At(kAltarTop + kX * side * .85f);
  }
  for (const float z : {-5.6f, -4.f, 4.2f, 5.7f}) {
    // Rafters at negative z are whole pairs; the others keep just the -X half, so the roof looks
    // fallen in towards the far end.
    const Shape rafter = Beam({-kHalf, kEaves - .3f, z}, {0, kRidge - .3f, z}, .22f, kOldOak);
    chapel.solid += z < 0 ? rafter.Mirrored() : rafter;
  }
  chapel.solid += Flagstones({2 * kHalf - 1.4f, 2 * kEnd - 1});
  chapel.solid += Beam({0, kRidge - .3f, -kEnd}, {0, kRidge - .4f, -2}, .24f, kOldOak);
  chapel.solid += Beam({-kHalf, 4, 2.6f}, {-1.4f, 0, 3}, .24f, kOldOak);
  // Height and place come from kAltarTop, which the candles and the mark for bottle 31 use too.
  chapel += Obstacle(Weathered(Block({2.4f, kAltarTop.y, 1}, kStone)).At(kZ * kAltarTop.z));
  chapel.solid += Cross(3, .2f, kOldOak).Turned({0, 0, -7}).At({0, 2.4f, 6.2f});
  return chapel;
}

Piece KeepersHouse() {
  constexpr Rgb kPaint = Hex(0x6c6c6c), kTrim = Hex(0xa09c90);
  constexpr float kHalf = 3.4f, kPorch = 2.2f;
  buildings::House plan{.size = {2 * kHalf, 8},
                        .eaves = 5.9f,
                        .rise = 3.6f,
                        .paint = kPaint,
                        .trim = kTrim,
                        .roof = kSlate,
                        .lit = true};
  Piece house = buildings::Shed(plan, 3);
  // The same plan is changed for the smaller wing, which keeps the paint, trim, roof and lights.
  // The main house must be built before this.
  plan.size = {4.6f, 4.6f};
  plan.eaves = 3;
  plan.rise = 2;
  house += buildings::Shed(plan, 5).Placed({kHalf + 4.4f, 0, 4}, -90);
  house += buildings::Door(kRed * .7f, kTrim).At({-1.4f, .2f, 0});
  house += buildings::Window({1.2f, 1.3f}, kTrim, true).At({1.5f, 1.7f, 0});
  house += buildings::Window({.7f, 1}, kTrim, true).At(kY * 7.2f);
  for (const float x : {-1.5f, 1.5f})
    house += buildings::Window({.9f, 1.3f}, kTrim).At({x, 4.9f, 0});
  for (const float tilt : {-24, 8, 30})
    house.detail += Box({1.4f, .18f, .04f}, kGreyWood)
                        .Turned({0, 0, tilt})
                        .At({1.5f, 4.9f + tilt * .008f, -.2f - tilt * .001f});

  house += buildings::Boards(2 * kHalf, .3f, {0, .2f, -kPorch}, kY * .2f, kOldOak * 1.3f, 2);
  house.collision += Block({2 * kHalf, .2f, kPorch}).At(-kZ * kPorch / 2.f);
  house += buildings::Boards(2 * kHalf + .5f, .45f, {0, 2.9f, -kPorch - .3f}, kY * 3.7f, kSlate, 3);
  for (const float x : {.15f - kHalf, 0.f, kHalf - .15f}) {
    house.solid += Beam({x, -.2f, .15f - kPorch}, {x + .08f, 3, .15f - kPorch}, .15f, kTrim);
    house.barrier += Column(.12f, 2).At({x, 0, .15f - kPorch});
    house.sightStop += Column(.08f, 3).At({x, 0, .15f - kPorch});
  }
  house += props::Railing({0, .2f, .15f - kPorch}, {kHalf - .15f, .2f, .15f - kPorch}, kTrim);
  house += GlowingLantern().At({-2.4f, 2.3f, -kPorch + .2f});
  house += Obstacle(
      Weathered(Lathe({{1.1f, -.4f}, {1, 3}, {.6f, 4.2f}, {.55f, 9.6f}, {.7f, 9.7f}, {.7f, 10}}, 4,
                      kDarkStone))
          .At({-kHalf - .3f, 0, 4}));
  house += Crow().Placed({0, 9.6f, .2f}, 40);
  // The years have pushed it askew.
  Mat4 lean(1);
  // Adds .035 of height to x: the ridge, 9.5 m up, moves .33 m while the ground line stays put.
  // Whatever should lean has to be added before this.
  lean[1].x = .035f;
  return house.Transformed(lean);
}

Piece Hearse() {
  constexpr Rgb kLacquer = Hex(0x24222a), kDrape = Hex(0x6a2440), kGilt = kBrass * .8f;
  Shape side = Box({.04f, .05f, 3.1f}, kGilt).At({.76f, 1.1f, 0});
  for (const float z : {-1.42f, 0.f, 1.42f}) {
    side += Beam({.68f, 1.2f, z}, {.68f, 2.3f, z}, .08f, kLacquer);
    side += Lathe({{.03f, 2.4f}, {.07f, 2.52f}, {.02f, 2.6f}}, 4, kGilt).At({.68f, 0, z});
    if (z == 0) continue;
    side += Lathe({{.02f, 2.6f}, {.13f, 2.9f}, {0, 3.1f}}, 5, kLacquer).At({.68f, 0, z});
    side +=
        Extrude({{0, 1.3f}, {.16f, 1.75f}, {.6f, 2.1f}, {1.42f, 2.15f}, {1.42f, 2.3f}, {0, 2.3f}},
                .03f, kDrape)
            .Placed({.67f, 0, z}, z > 0 ? 90 : -90);
  }
  // One block from z = -1.6 to 2.4 stands for the whole body, and the shafts reach out beyond it
  // to 4.4.
  Piece hearse{.solid = side.Mirrored(), .collision = Block({1.7f, 2.4f, 4}).At(kZ * .4f)};
  hearse.solid += Box({1.5f, .4f, 3.1f}, kLacquer).At(kY * 1.05f);
  hearse.solid += Box({1.65f, .2f, 3.25f}, kLacquer, .08f).At(kY * 2.36f);
  hearse.solid += Box({1.2f, .6f, .6f}, kLacquer).At({0, 1.4f, 1.85f});
  hearse.solid += Box({1.25f, .1f, .62f}, kDrape).At({0, 1.75f, 1.85f});
  hearse.solid += Beam({.5f, .7f, 1.6f}, {.45f, .05f, 4.4f}, .07f, kLacquer).Mirrored();
  hearse += Coffin(false).At({0, 1.25f, -.6f});
  for (const float x : {-.88f, .88f}) {
    hearse += props::Wheel(.75f).Tinted(kDrape, .7f).At({x, .75f, -.9f});
    hearse += props::Wheel(.55f).Tinted(kDrape, .7f).At({x, .55f, 1.4f});
  }
  return hearse += GlowingLantern().At({-.9f, 1.75f, 1.55f});
}

}  // namespace dw::baker::cemetery
