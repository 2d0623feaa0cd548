/*
 * Builds the canyon's larger set pieces and wild plants as Pieces in their own local space, with
 * the ground near y = 0, for callers to turn and place; RopeBridge instead spans two given points.
 * Legs, posts and trunks pass through Obstacle, while trim goes into solid alone and so adds
 * nothing to collision or barrier. The trestle and the gateway are built as one half, then turned
 * and joined, so parts that belong to the whole are added after the join. Variety comes from
 * seeds, with no state kept between calls.
 */
#include "baker/places/canyon/structures.h"

#include "baker/places/badlands/adobe.h"
#include "baker/scenery/buildings.h"
#include "baker/scenery/lettering.h"
#include "baker/scenery/props.h"

namespace dw::baker::canyon {
namespace {

using namespace palette;
using badlands::kPole;

constexpr Rgb kTarred = Hex(0x63483a), kRope = Hex(0xb59b68);
// Bent and Bracing both step down by this much and both take their widths from Splay, so the
// struts between frames meet the outer legs.
constexpr float kTier = 4.6f;

// How far a leg of the trestle stands from its middle, this far below the deck.
float Splay(float drop) { return 1.3f + drop * .15f; }

// One frame of the trestle, hanging from y = 0.
Piece Bent(float height) {
  Piece bent;
  for (const float side : {-1.f, -.35f, .35f, 1.f}) {
    const Vec3 foot(0, -height, side * Splay(height));
    bent += Obstacle(Beam({0, 0, side * Splay(0)}, foot, .36f, kTarred));
  }
  for (float drop = 0; drop + kTier < height; drop += kTier) {
    const float upper = Splay(drop), lower = Splay(drop + kTier);
    bent.solid += Box({.5f, .3f, upper * 2 + 1}, kTarred * 1.2f).At(kY * -drop);
    for (const float side : {-1, 1}) {
      // The two diagonals lie .2 to either side of the frame in x, so they cross without cutting
      // into each other.
      bent.solid += Beam({side * .2f, -drop, side * upper},
                         {side * .2f, -drop - kTier, -side * lower}, .18f, kPole);
    }
  }
  return bent;
}

// Struts between two frames, for so many tiers down.
Shape Bracing(float left, float right, int tiers) {
  Shape struts;
  for (int tier = 0; tier < tiers; ++tier) {
    for (const float side : {-1, 1}) {
      const Vec3 upper(0, -tier * kTier, side * Splay(tier * kTier));
      const Vec3 lower(0, upper.y - kTier, side * Splay((tier + 1) * kTier));
      struts += Beam(lower + kX * left, lower + kX * right, .22f, kTarred * 1.15f);
      struts += Beam(upper + kX * left, lower + kX * right, .17f, kPole);
      struts += Beam(lower + kX * left, upper + kX * right, .17f, kPole);
    }
  }
  return struts;
}

Piece Dwelling(Vec2 size, float height, int seed) {
  const float door = size.x * (.45f + .2f * Hash(seed)) - .4f;
  badlands::AdobeWall front{.height = height,
                            .thickness = .35f,
                            .plaster = Hex(0xe0b484) * (1 + .06f * Hash(seed, 1)),
                            .decay = 0};
  // Tall houses get a window near the roof: at 7.6 high it runs from 5.4 to 6.3. Low ones go by
  // seed: odd gives a doorway from 0 to 1.7, even a window from 1 to 1.9.
  const float sill = height > 4 ? height - 2.2f : seed % 2 ? 0 : 1;
  front.openings = {{{door, sill}, {door + .8f, std::max(sill + .9f, 1.7f)}}};
  Piece house = badlands::AdobeHouse(size, front);
  house.solid += Block({size.x - .8f, height - .6f, size.y - .8f}, kInk * 1.3f);
  // Keeps only the visible shape; whatever collision or barrier the house had is dropped.
  return {house.solid};
}

}  // namespace

Piece Trestle(float length, float height) {
  constexpr float kOpenSpan = 11, kSpan = 4.6f, kFooting = 3;
  Piece half;
  // Frames start 5.5 m out to leave the middle span open. A 44 m trestle gets them at 5.5, 10.1,
  // 14.7 and 19.3 in each half, with struts only between neighbours.
  for (float x = kOpenSpan / 2; x < length / 2; x += kSpan) {
    half += Bent(height + kFooting).At(kX * x);
    if (x + kSpan < length / 2) half.solid += Bracing(x, x + kSpan, 3);
  }
  half.solid += Bracing(0, kOpenSpan / 2, 1);
  half.solid += Box({length / 2, .55f, .4f}, kTarred).At({length / 4, .2f, 1.1f});
  half.solid += Box({length / 2, .55f, .4f}, kTarred).At({length / 4, .2f, -1.1f});
  // Starting at half the spacing keeps the ties .9 apart across the join and avoids two in one
  // place at x = 0.
  for (float x = .45f; x < length / 2; x += .9f)
    half.solid += Box({.34f, .16f, 3.8f + .3f * Hash(x * 9)}, kGreyWood * .8f).At({x, .55f, 0});
  Piece trestle = half.Turned({0, 180, 0});
  trestle += half;
  for (const float z : {-.75f, .75f})
    trestle.solid += Box({length, .14f, .1f}, kIron).At({0, .7f, z});
  // Until here the deck lay near y = 0 with the rail tops at .77, so this lift brings them to
  // about height. The legs are 3 m longer than height and end 3.75 below the origin, which allows
  // for uneven ground.
  return trestle.At(kY * (height - .75f));
}

Piece RopeBridge(Vec3 from, Vec3 to) {
  constexpr float kSag = 3.2f, kPlankGap = .55f, kHandrail = 1.1f;
  // Has to come to at least 1, since the curve below divides by it. The canyon's bridge is about
  // 32.2 m long, which gives 58, and so 59 plank places.
  const int planks = distance(from, to) / kPlankGap;
  const Vec3 across = Normalised(cross(kY, to - from)) * .8f;
  const auto at = [&](int plank) {
    const float t = float(plank) / planks;
    // 4t(1 - t) is 0 at both ends and 1 in the middle, so the curve drops by the full kSag there.
    return mix(from, to, t) - kY * kSag * 4.f * t * (1 - t);
  };
  Piece bridge;
  for (int i = 0; i <= planks; ++i) {
    if (Hash(i, 3) > .78f) continue;
    bridge.solid += Box({1.8f, .07f, .42f}, kGreyWood * (1 + .12f * Hash(i)))
                        .Placed(at(i), YawOf(Plan(to - from)) + 5 * Hash(i, 1));
  }
  for (const Vec3& side : {across, -across}) {
    std::vector<Vec3> rope;
    for (int i = 0; i <= planks; i += 3) {
      rope.push_back(at(i) + side);
      bridge.solid += Tube({rope.back(), rope.back() + kY * kHandrail}, .035f, 3, kRope);
    }
    for (const float y : {0.f, kHandrail}) bridge.solid += Tube(rope, .06f, 3, kRope).At(kY * y);
    for (const Vec3& end : {from, to})
      bridge.solid += Beam(end + side - kY * 2.f, end + side + kY * 1.8f, .25f, kPole);
  }
  return bridge;
}

Piece CliffDwellings() {
  struct House {
    Vec3 foot;
    Vec2 size;
    float height, yaw;
  };
  constexpr House kHouses[] = {
      {{-8.4f, 0, -1.6f}, {3.6f, 3.2f}, 2.9f, -14}, {{-4.6f, 0, -1}, {3.6f, 3.4f}, 3.4f, -4},
      {{-5.4f, 2.6f, 1.6f}, {4, 3}, 3.3f, -8},      {{-1.2f, 0, .6f}, {3, 3}, 7.6f, 3},
      {{2.4f, 0, -1.6f}, {4, 3}, 2.7f, 2},          {{2.8f, 2.4f, 1.6f}, {4.4f, 3}, 3.6f, 6},
      {{6.6f, 0, -.6f}, {3, 3}, 5.4f, 12},          {{9.4f, 0, -2}, {3, 2.8f}, 2.6f, 20}};
  Piece village;
  int seed = 0;
  // Seeds run from 1 to 8 in list order and decide between door and window, so reordering the
  // houses changes their fronts.
  for (const House& house : kHouses)
    village += Dwelling(house.size, house.height, ++seed).Placed(house.foot, house.yaw);
  // Fitted by hand to the second house: it ends at z = -2.7, the front wall (-1 less half of 3.4),
  // and .8 above the 3.4 m roof. If the house moves, the ladder has to follow.
  village.solid += badlands::Ladder({-3.6f, 0, -3.8f}, {-3.6f, 4.2f, -2.7f});
  village.solid += badlands::Ladder({1.6f, 2.3f, -1}, {1.6f, 6.6f, .1f});
  return village;
}

Piece Gateway(std::string_view words, float width, Rgb timber, Rgb board, Rgb letters) {
  constexpr float kHeight = 6.4f;
  const float half = width / 2;
  Piece side = Obstacle(Lathe({{.3f, -1.5f}, {.22f, kHeight + .7f}}, 6, timber).At(kX * half));
  side.solid += Beam({half, kHeight - 1.6f, 0}, {half - 1.6f, kHeight, 0}, .17f, timber);
  // The hanger reaches down to 5.8 and the board's top edge lies at 5.9, so they overlap. The
  // board is 5.2 wide at any gate width, so half has to stay above 2.6.
  side.solid += Beam({1.9f, kHeight, 0}, {1.9f, kHeight - .6f, 0}, .05f, kInk);
  side += props::Lantern().At({half - .5f, 3, 0});
  side.solid += Beam({half, 3.6f, 0}, {half - .65f, 3.6f, 0}, .06f, kInk);
  Piece gate = side.Turned({0, 180, 0});
  gate += side;
  gate.solid += Tube({{-half - .9f, kHeight, 0}, {half + .9f, kHeight + .1f, 0}}, .2f, 6, timber);
  return gate += Signboard(words, {5.2f, 1.1f}, board, timber, letters).At(kY * (kHeight - 1.05f));
}

Piece Palisade(float length, int seed) {
  constexpr float kStake = .3f;
  Dice dice{seed};
  Piece fence{.collision = Block({length, 1.1f, kStake}), .barrier = Block({length, 1.2f, kStake})};
  for (float x = -length / 2; x <= length / 2; x += kStake) {
    // The middle 60 percent stays between 1 and 1.25 high, and the ends rise by up to 1.1 more. On
    // a 5 m fence the rise starts 1.5 m from the centre.
    const float top = dice(1, 1.25f) + 1.1f * smoothstep(.3f, .5f, abs(x) / length);
    fence.solid +=
        Lathe({{.16f, -.6f}, {.15f, top - .25f}, {0, top + .1f}}, 4, kPole * dice(.9f, 1.3f))
            .Turned({dice(-9, -2), dice(-20, 20), dice(-3, 3)})
            .At(kX * x);
  }
  fence.solid += Box({length + .4f, .13f, .1f}, kTarred).At({0, .6f, .14f});
  return fence;
}

Piece Lookout() {
  constexpr float kDeck = 4.6f;
  Piece tower = buildings::Boards(3, .3f, {0, kDeck, -1.5f}, {0, kDeck, 1.5f}, kGreyWood, 3);
  for (int side = 0; side < 4; ++side) {
    // Each side brings just one corner leg, so the four quarter turns give four legs and not
    // eight.
    Piece face = Obstacle(Beam({1.6f, -1, -1.6f}, {1.2f, kDeck + 2.3f, -1.2f}, .2f, kPole));
    face.solid += Beam({1.5f, 1, -1.5f}, {-1.3f, kDeck, -1.3f}, .11f, kTarred).Mirrored();
    face.solid += PlankWall({2.7f, .9f}, .3f, kTimber, side).TwoSided().At({0, kDeck, -1.4f});
    tower += face.Turned({0, side * 90, 0});
  }
  tower.solid += Lathe({{2.4f, kDeck + 2.2f}, {0, kDeck + 3.2f}}, 4, kRed);
  tower.solid += badlands::Ladder({.5f, -.3f, -2.6f}, {.5f, kDeck + .6f, -1.5f});
  return tower;
}

Piece OverturnedCoach() {
  const std::vector<Vec2> side = {{-.8f, .7f},   {.8f, .7f},     {1.3f, 1.1f},  {1.4f, 1.6f},
                                  {1.3f, 2.35f}, {-1.3f, 2.35f}, {-1.4f, 1.6f}, {-1.3f, 1.1f}};
  Piece coach = Obstacle(Extrude(side, 1.5f, kRed));
  coach.solid += Box({2.9f, .1f, 1.65f}, kDarkLeather).At(kY * 2.4f);
  coach.solid += Box({2.75f, .08f, 1.54f}, kBrass).At(kY * 1.5f);
  // At 1.53 deep against the body's 1.5, the windows stand .015 proud on both sides and do not
  // share a plane with the panels.
  for (const float x : {-.85f, 0.f, .85f})
    coach.solid += Box({.58f, .58f, 1.53f}, kInk).At({x, 1.92f, 0});
  coach.solid += Box({.8f, .5f, 1.4f}, kLeather).At({1.7f, 1.8f, 0});
  coach.solid += Beam({-1.5f, .6f, 0}, {3.8f, .5f, -.4f}, .12f, kOchre);
  for (const float x : {-1.15f, 1.15f}) coach.solid += Beam({x, .6f, -1}, {x, .6f, 1}, .11f, kIron);
  for (const Vec3& hub : {Vec3(-1.15f, .6f, 1), {1.15f, .6f, 1}})
    coach += props::Wheel(hub.x < 0 ? .75f : .58f).Placed(hub, 90);
  // The coach was built upright. It is lowered so that it tips about the middle of its body, then
  // raised by .75, half the body's width, to lie on its side.
  Piece wreck = coach.At(-kY * 1.4f).Turned({-72, 0, 4}).At(kY * .75f).Turned({0, 180, 0});
  // Set after the tipping so that the block stays upright; the loose pieces below are added late
  // for the same reason.
  wreck.barrier = Block({3, 1.5f, 2});
  wreck += props::Wheel(.75f).Turned({0, 0, 84}).At({2.6f, .12f, -1.8f});
  wreck += props::Crate(.6f).Placed({-2.3f, 0, 1.2f}, 30);
  return wreck += props::Sack(2).At({-1.2f, 0, 2});
}

Piece PaintedSlab(int seed) {
  constexpr Rgb kChalk = Hex(0xf0dcb8);
  // The rock is .9 thick, so its face lies at -.45 and the chalk stands .02 in front of it.
  constexpr float kFace = -.47f;
  const std::vector<Vec2> outline = {{-2, -1},     {2.1f, -1},   {2.2f, 1.6f},
                                     {1.5f, 3.2f}, {-.6f, 3.6f}, {-1.9f, 2.6f}};
  Piece slab = Obstacle(Extrude(outline, .9f, Hex(0x7e4636)).Mottled(.03f));
  const auto draw = [&](Vec2 at, const std::vector<Vec2>& line) {
    // One strip for each pair of points, .05 longer than the gap to close the corners. A figure is
    // one unbroken line, so the hunter's runs back down the body to reach the second leg.
    for (size_t i = 1; i < line.size(); ++i) {
      const Vec2 step = line[i] - line[i - 1];
      slab.solid += Panel({.07f, length(step) + .05f}, kChalk, kChalk)
                        .Turned({0, 0, -YawOf(step)})
                        .At({at + line[i] - step / 2.f, kFace});
    }
  };
  std::vector<Vec2> spiral;
  // The points make about two and a half turns, out to a radius of .5. The seed only turns this
  // spiral, by quarters; the rest of the slab does not depend on it.
  for (int i = 0; i < 24; ++i) spiral.push_back(Heading(i * 40 + seed * 90) * (.04f + i * .02f));
  draw({-.6f, 2.6f}, spiral);
  for (const Vec2& sheep : {Vec2(.1f, 1.5f), {1.1f, 2}, {1.2f, .9f}}) {
    draw(sheep, {{-.3f, -.3f}, {-.25f, 0}, {.2f, 0}, {.25f, -.3f}});
    draw(sheep, {{-.3f, .06f}, {.2f, .06f}, {.36f, .24f}, {.24f, .42f}, {.06f, .34f}});
  }
  constexpr Vec2 kHunter{-1.1f, 1.2f};
  draw(kHunter, {{-.2f, -.5f}, {0, -.1f}, {0, .5f}, {0, -.1f}, {.2f, -.5f}});
  draw(kHunter, {{-.25f, .05f}, {0, .25f}, {.45f, .25f}, {.3f, .6f}, {.3f, -.1f}, {.45f, .25f}});
  return slab.Turned({12, 0, 0});
}

Piece Pine(int seed) {
  constexpr int kTiers = 5;
  Dice dice{seed};
  const float height = dice(7, 13);
  const Rgb needles = mix(Hex(0x35593c), Hex(0x587a42), dice(0, 1));
  Piece pine = Obstacle(Lathe({{.3f, -.5f}, {.16f, height * .5f}}, 5, kTarred));
  for (int tier = 0; tier < kTiers; ++tier) {
    // For a height of 10 the lowest cone spans 2.7 to 5.4 and the next starts at 4.12, so the
    // tiers overlap. The top one ends at 11.08, a little above height.
    const float t = float(tier) / kTiers, skirt = height * mix(.27f, .98f, t);
    pine.solid += Lathe({{height * mix(.23f, .05f, t), skirt}, {0, skirt + height * .27f}}, 7,
                        needles * (1 + .25f * t))
                      .Turned({dice(-2, 2), dice(0, 90), 0})
                      .Displaced(.22f, 1.1f);
  }
  return pine;
}

Piece Juniper(int seed) {
  Dice dice{seed};
  const Rgb green = mix(Hex(0x4c6a3c), kSage, dice(0, .7f));
  Shape crown;
  for (int i = 0; i < 8; ++i) {
    const Vertex tip{kY * dice(1.3f, 2.f), green * 1.25f};
    const auto root = [&](int side) {
      return Vertex{Raised(Heading(side * 120) * .55f, 0), green * .7f};
    };
    Shape spray;
    for (int side = 0; side < 3; ++side) spray.Triangle(root(side), root((side + 1) % 3), tip);
    // Each spray leans 9 degrees more than the last, up to 63, and turns by the golden angle,
    // which spreads them around the bush without lining up.
    crown += spray.Turned({i * 9, i * 137.5f, 0});
  }
  // Normals point away from a spot 1 m below the middle, so the flat triangles are lit like one
  // rounded bush. This comes before the lowering and scaling, which would shift that centre.
  return {crown.Edited([](Vertex& v) { v.normal = normalize(v.position + kY); })
              .At(kY * -.2f)
              .Scaled(Vec3(dice(.7f, 1.15f)))};
}

Piece Driftwood(int seed) {
  Dice dice{seed};
  const Rgb bleached = Hex(0xc4b49c) * dice(.85f, 1);
  // The trunk bends here and the branch starts at the same point, so it grows out of the wood
  // whatever the seed.
  const Vec3 fork(dice(-.2f, .2f), .16f, .2f);
  Piece log{Loft({{{0, .1f, -1.3f}, Vec2(.2f), bleached},
                  {fork, Vec2(.15f), bleached},
                  {{dice(-.5f, .5f), .25f, 1.5f}, Vec2(.06f), bleached}},
                 5)};
  log.solid += Tube({fork, fork + Vec3(dice(.3f, .7f), dice(.2f, .6f), .6f)}, .05f, 3, bleached);
  return log;
}

}  // namespace dw::baker::canyon
