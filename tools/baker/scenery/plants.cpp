#include "baker/scenery/nature.h"

namespace dw::baker::plants {
namespace {

using namespace palette;

constexpr float kGoldenAngle = 137.5f;

Shape CactusStem(const std::vector<Vec3>& path, float radius, int sides) {
  Rings rings;
  for (const Vec3& p : path) rings.push_back({p, Vec2(radius), kCactus});
  rings.front().radius *= .8f;
  if (sides > 4)
    rings.push_back({path.back() + kY * radius * .7f, Vec2(radius * .7f), kCactus * 1.1f});
  rings.push_back({path.back() + kY * radius, Vec2(radius * .2f), kCactus * 1.1f});
  int corner = 0;  // alternate facets become ribs
  return Loft(rings, sides).Edited([&](Vertex& v) { v.colour *= corner++ / 6 % 2 ? .88f : 1.06f; });
}

struct Bough {
  Vec3 from, direction;
  float length, radius;
  int forks;
  // Bare, with no leaves to hide the camera's way among the boughs, which would fill its view: the
  // thick ones stop it and shots as walls do, and the thinner ones its line of sight, as posts do.
  // The twigs at their ends are too slight to matter.
  bool bare = false;
};

// Thick boughs go into the solid and twigs into the detail. Notes where the last ones end.
void Grow(const Bough& bough, Rgb bark, Dice& dice, Piece& tree, std::vector<Vec3>& tips) {
  const auto stray = [&] { return Vec3{dice(-1, 1), dice(-.3f, .5f), dice(-1, 1)}; };
  const Vec3 knee = bough.from + (bough.direction * .5f + stray() * .09f) * bough.length;
  const Vec3 tip = bough.from + bough.direction * bough.length;
  const float tipRadius = bough.radius * (bough.forks ? .62f : .15f);
  const Rings rings = {{bough.from, Vec2(bough.radius), bark},
                       {knee, Vec2(bough.radius * .76f), bark * 1.08f},
                       {tip, Vec2(tipRadius), bark}};
  (bough.forks ? tree.solid : tree.detail) += Loft(rings, bough.radius > .15f ? 6 : 3);
  if (bough.bare && bough.forks) {
    (bough.radius > .15f ? tree.shotStop : tree.sightStop) += Loft(rings, 3);
  }
  if (!bough.forks) return tips.push_back(tip);
  const int count = bough.radius > .15f ? 3 : 2;
  const float twist = dice(0, kTau);
  for (int i = 0; i < count; ++i) {
    const float angle = twist + kTau * i / count;
    const Vec3 way = bough.direction + Vec3(sin(angle), .15f, cos(angle)) * dice(.55f, .95f);
    Grow({tip - bough.direction * tipRadius, normalize(way), bough.length * dice(.62f, .85f),
          tipRadius * .85f, bough.forks - 1, bough.bare},
         bark, dice, tree, tips);
  }
}

}  // namespace

Piece Cactus(int seed) {
  Dice dice{seed};
  const float height = dice(2.8f, 4.6f);
  const Vec3 root = -kY * .3f, top(.04f, height, 0);
  // Its collision is a plainer stem of the same shape, domed like it, since the camera that backs
  // into a cactus must stop outside every part of it, the top and the arms too, or it sees only
  // green.
  Piece cactus{.detail = CactusStem({root, kY * height / 2.f, top}, .25f, 8),
               .far = CactusStem({root, top}, .29f, 4),
               .collision = CactusStem({root, top}, .29f, 6)};
  for (int i = 0; i < 2 + (seed % 3 == 0); ++i) {
    const float y = height * dice(.3f, .55f);
    const Vec3 joint(0, y, 0), hand(0, y + height * dice(.25f, .4f), .78f);
    const std::vector<Vec3> bend = {
        joint, {0, y, .42f}, {0, y + .12f, .66f}, {0, y + .4f, .77f}, hand};
    const Piece arm{.detail = CactusStem(bend, .17f, 8),
                    .far = CactusStem({joint, {0, y + .1f, .72f}, hand}, .2f, 3),
                    .collision = CactusStem(bend, .2f, 4)};
    cactus += arm.Turned({0, 80 + i * 165 + dice(-20, 20), 0});
  }
  return cactus;
}

Piece PricklyPear(int seed) {
  Dice dice{seed};
  const auto pad = [&] {
    return Lathe({{.04f, 0}, {.19f, .2f}, {.17f, .38f}, {.03f, .48f}}, 4,
                 mix(kCactus, kSage, dice(0, .6f)) * 1.1f)
        .Turned({0, 45, 0})
        .Scaled({1, 1, .3f});
  };
  Shape plant;
  for (int i = 0; i < 4; ++i) {
    Shape stalk = pad();
    Shape upper = pad();
    if (i % 2) upper += Lathe({{.02f, .46f}, {.045f, .54f}, {0, .58f}}, 3, kScarlet);
    stalk += upper.Turned({0, dice(-40, 40), i % 2 ? 28 : -24}).At(kY * .42f);
    plant += stalk.Turned({12, 0, dice(-30, 30)}).At(kZ * .14f).Turned({0, i * kGoldenAngle, 0});
  }
  return {plant.Scaled(Vec3(dice(.9f, 1.4f)))};
}

Piece Agave(int seed) {
  Dice dice{seed};
  const Rgb green = mix(Hex(0x6f9a84), kSage, dice(0, .6f));
  Shape plant;
  for (int i = 0; i < 13; ++i) {
    const Vertex root{{}, green * .6f}, tip{{0, dice(.75f, 1.05f), .1f}, green * 1.2f};
    Shape leaf;
    leaf.Quad(root, {{-.09f, .32f, 0}, green}, tip, {{.09f, .32f, 0}, green});
    plant += leaf.TwoSided().Turned({4 + i * 5, i * kGoldenAngle, 0});
  }
  // No collider: a rider crosses a field of them at the gallop, where a cactus would stop him.
  return {.solid = plant.Edited([](Vertex& v) { v.normal = normalize(v.position + kY * .5f); })};
}

// Blades take an upward normal, so that they light like the ground instead of sparkling.
Piece GrassTuft(int seed, Rgb tip) {
  Dice dice{seed};
  tip = mix(tip, kSage, dice(0, .8f)) * 1.1f;
  const Rgb root = tip * Hex(0xb8a890);
  const float height = dice(.25f, .55f);
  Shape tuft;
  for (int i = 0; i < 7; ++i) {
    Shape blade;
    blade.Triangle({{-.028f, -.02f, .04f}, root}, {{.028f, -.02f, .04f}, root},
                   {Vec3{0, dice(.6f, 1.1f), dice(.2f, .8f)} * height, tip});
    tuft += blade.TwoSided().Turned({0, dice(0, 360), 0});
  }
  return {tuft.Edited([](Vertex& v) { v.normal = kY; })};
}

// Loose leaf triangles over a dark core, lit as if they formed one dome.
Piece Shrub(int seed, Rgb leaf) {
  Dice dice{seed};
  leaf = mix(leaf, seed % 3 ? kCactus : kStraw, dice(0, .5f));
  Piece shrub{.detail = Lathe({{.34f, -.1f}, {.34f, .22f}, {0, .42f}}, 5, leaf * .8f),
              .far = Lathe({{.5f, -.1f}, {.42f, .33f}, {0, .58f}}, 4, leaf * .92f)};
  for (int i = 0; i < 22; ++i) {
    Shape sprig;
    sprig.Triangle({{}, leaf * .6f}, {{-.12f, .52f, 0}, leaf * 1.1f},
                   {{.09f, dice(.55f, .75f), 0}, leaf * 1.2f});
    shrub.detail +=
        sprig.TwoSided().Turned({0, dice(0, 180), 0}).Turned({10 + i * 3.1f, i * kGoldenAngle, 0});
  }
  return shrub.Scaled(Vec3(dice(.8f, 1.4f))).Edited([](Vertex& v) {
    v.normal = normalize(v.position + kY * .4f);
  });
}

Piece DeadTree(int seed, Rgb bark) {
  Dice dice{seed};
  Piece tree{.collision = Column(.26f, 2.2f)};
  std::vector<Vec3> tips;
  const Vec3 lean = normalize(Vec3{dice(-.15f, .15f), 1, dice(-.15f, .15f)});
  Grow({-kY * .3f, lean, dice(2.2f, 2.9f), .32f, 3, true}, bark, dice, tree, tips);
  return tree;
}

Piece Cottonwood(int seed, Rgb leaf) {
  Dice dice{seed};
  Piece tree{.collision = Column(.36f, 2.8f)};
  std::vector<Vec3> tips;
  Grow({-kY * .3f, kY, dice(3.1f, 3.6f), .44f, 2}, kDarkWood * 1.35f, dice, tree, tips);
  // The boughs and crowns spread above a rider's hat, where nobody walks but the camera swings:
  // they stop it alone, as they are drawn, since they are few faces each. Twigs are left to it.
  tree.cameraStop = tree.solid;
  for (const Vec3& tip : tips) {
    const float size = dice(1.25f, 1.8f);
    const Rgb tint = mix(leaf, kStraw, dice(0, .3f));
    const Shape crown = Ellipsoid({size, size * .7f, size}, 7, tint).At(tip).Displaced(.35f, .9f);
    tree.solid += crown.Mottled(.06f).Smoothed(.35f);
    tree.cameraStop += crown;
  }
  return tree;
}

}  // namespace dw::baker::plants
