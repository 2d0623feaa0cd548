/*
 * Builds the horse's mesh by lofting surfaces over rows of rings, where a ring gives a centre, a
 * size, a colour and the bones that carry it. Model adds up the parts in one shared space and
 * scales the sum at the very end, so the positions here are the unscaled ones. Painted parts get
 * their place in the coat picture from their position, and hair gets dyes. Detail thins the rings
 * and sides for the distant version, which also goes without facial features and bridle.
 */
#include "baker/cast/horse/model.h"

#include "baker/cast/horse/coats.h"
#include "baker/kit/palette.h"

namespace dw::baker::horse {
namespace {

constexpr float kCarved = .6f;
constexpr Rgb kEye = Hex(0x120e0e);

// A darker back and paler belly give the coat form even in flat light.
Shape WithHide(const Shape& shape) {
  // Smoothing comes before the edit, which reads the normal: a surface facing straight up is
  // multiplied by .9 and one facing straight down by 1.
  return shape.Smoothed(kCarved).Edited([](Vertex& v) {
    // Leaves dyed parts such as the hooves alone. The test is for the exact kPainted, which the
    // shading below alters, so hide can't be told by its colour afterwards.
    if (v.colour != kPainted) return;
    v.uv = HideUv(v.position);
    v.colour *= .95f - .05f * v.normal.y;
  });
}

// In a pair of bones the number is the share of the second: at z = -.46 the pelvis has .7 and at
// -.25 just .15, so the back bends gradually. Model lofts these rings and also passes them to
// Saddlery, so reshaping them affects both.
Rings Barrel() {
  return {{{0, 1.29f, -.85f}, {.08f, .1f}, kPainted, Pelvis},
          {{0, 1.28f, -.78f}, {.19f, .19f}, kPainted, Pelvis},
          {{0, 1.27f, -.64f}, {.26f, .255f}, kPainted, Pelvis},
          {{0, 1.265f, -.46f}, {.285f, .28f}, kPainted, {Body, Pelvis, .7f}},
          {{0, 1.225f, -.25f}, {.275f, .275f}, kPainted, {Body, Pelvis, .15f}},
          {{0, 1.165f, 0}, {.305f, .31f}, kPainted, Body, 2.1f, .1f},
          {{0, 1.17f, .25f}, {.285f, .33f}, kPainted, Body, 2.1f, .18f},
          {{0, 1.22f, .44f}, {.235f, .365f}, kPainted, {Body, Chest}, 2, .3f},
          {{0, 1.2f, .62f}, {.21f, .3f}, kPainted, Chest, 2, .2f},
          {{0, 1.19f, .76f}, {.175f, .21f}, kPainted, Chest},
          {{0, 1.19f, .83f}, {.08f, .11f}, kPainted, Chest}};
}

// For the distance: every other ring, and the last.
Rings Sparse(const Rings& rings, Detail detail) {
  if (detail.near) return rings;
  Rings kept;
  // Stopping short of the last ring keeps it from being added twice. Nine rings leave 0, 2, 4, 6
  // and 8; the list must not be empty.
  for (size_t i = 0; i + 1 < rings.size(); i += 2) kept.push_back(rings[i]);
  kept.push_back(rings.back());
  return kept;
}

Shape Features(const Rings& skull) {
  auto on = [&](float z, float degrees) {
    return OnLoft(skull, kZ, z, degrees, .002f, {}).position;
  };
  Shape half = Ellipsoid({.014f, .017f, .027f}, 6, kEye).Turned({-25, 0, 0}).At(on(.19f, 124));
  half += Panel(Vec2(.008f), Rgb(1), Rgb(1)).Turned({0, -90, 0}).At(on(.186f, 127) + kX * .016f);
  half += Ellipsoid({.01f, .016f, .024f}, 5, kEye).At(on(.58f, 128));
  half += Tube({on(.51f, 62), on(.56f, 62), on(.61f, 58)}, .005f, 3, palette::kInk);
  // This tuft of hair is added after the mirroring, or there would be two of it.
  return half.Mirrored() += Loft({{{0, .06f, -.03f}, {.025f, .02f}, kHair},
                                  {{0, .092f, .05f}, {.048f, .022f}, kHair},
                                  {{.025f, .092f, .17f}, {.004f, .004f}, kHair}},
                                 5);
}

// Modelled level, along +Z from the poll, and then hung on the neck.
Shape HeadShape(Detail detail) {
  const Rings skull = {{{0, -.02f, -.05f}, {.05f, .06f}, kPainted},
                       {{0, -.04f, .03f}, {.09f, .115f}, kPainted},
                       {{0, -.066f, .14f}, {.106f, .152f}, kPainted, 0, 2.5f, -.18f},
                       {{0, -.064f, .25f}, {.094f, .142f}, kPainted, 0, 2.5f, -.18f},
                       {{0, -.036f, .35f}, {.07f, .1f}, kPainted, 0, 2.5f, -.15f},
                       {{0, -.03f, .47f}, {.057f, .078f}, kPainted, 0, 2.5f},
                       {{0, -.036f, .55f}, {.066f, .082f}, kPainted, 0, 2.6f},
                       {{0, -.04f, .605f}, {.057f, .066f}, kPainted, 0, 2.4f},
                       {{0, -.044f, .63f}, {.03f, .036f}, kPainted}};
  const float poll = skull.front().centre.z, lips = skull.back().centre.z;
  // An odd number of sides puts an edge down the middle of the face, where the picture is mirrored.
  Shape head = Loft(Sparse(skull, detail), detail(13, 7), kZ).Smoothed(kCarved);
  // Runs while the skull is still level, because it reads the position along Z, and before the
  // features and bridle are added, so those keep their own colours.
  head = head.Edited([&](Vertex& v) {
    // Goes from 0 on top of the face, through .5 at the side where y is -.045, to 1 under the jaw.
    // The abs gives both cheeks the same half of the picture.
    const float round = std::atan2(abs(v.position.x), (v.position.y + .045f) * .75f) / kPi;
    v.uv = FaceUv(InverseLerp(poll, lips, v.position.z), round);
    v.colour *= .93f;
  });
  if (detail.near) {
    head += Features(skull);
    head += Bridle(skull);
  }
  const Shape ear = Loft({{{.052f, .04f, .02f}, {.024f, .022f}, kPainted, Head},
                          {{.068f, .11f, -.025f}, {.033f, .024f}, kPainted * .75f, EarR},
                          {{.072f, .195f, -.065f}, {.003f, .003f}, kPainted, EarR}},
                         detail(5, 3))
                        .Smoothed(.5f)
                        .Edited([](Vertex& v) { v.uv = FaceUv(.1f, .5f); });
  // Bound has to come before the ears are added: it ties the whole skull to Head, and the ears
  // would lose the bones that let them turn.
  head = head.Bound(Head) += HorseSkeleton().BothSides(ear);
  return head.Scaled(Vec3(1.08f)).Turned({48, 0, 0}).At({0, 1.99f, 1.17f});
}

Rings NeckRings() {
  return {{{0, 1.22f, .5f}, {.19f, .29f}, kPainted, Chest, 2, .1f},
          {{0, 1.44f, .69f}, {.16f, .265f}, kPainted, {Chest, Neck, .6f}, 2, .2f},
          {{0, 1.65f, .83f}, {.118f, .195f}, kPainted, Neck, 2, .2f},
          {{0, 1.82f, .97f}, {.094f, .148f}, kPainted, {Neck, Crest, .7f}, 2, .15f},
          {{0, 1.915f, 1.11f}, {.083f, .122f}, kPainted, {Crest, Head, .3f}},
          {{0, 1.93f, 1.22f}, {.07f, .09f}, kPainted, Head}};
}

// Hair is paler toward its ends, and each lock has its own shade.
Shape Lock(const Rings& rings, int sides, int seed) {
  const Vec3 root = rings.front().centre;
  // Must not be zero, as it divides below: the first and last rings need different centres. Up to
  // .35 of this distance a lock has the root colour, and from .9 the tip colour.
  const float reach = distance(root, rings.back().centre);
  return Loft(rings, sides).Smoothed(.4f).Edited([&](Vertex& v) {
    const float tip = smoothstep(.35f, .9f, distance(v.position, root) / reach);
    v.colour = mix(kHair, kHairTips, tip) * (.9f + .1f * Hash(seed));
  });
}

// A row of overlapping locks, rooted along the top of the neck and falling to either side.
Shape Mane(Detail detail) {
  const Rings neck = NeckRings();
  // One point for each of NeckRings, in the same order. The code below uses one index for both, so
  // a ring added there needs a point here.
  constexpr Vec3 kCrest[] = {{0, 1.56f, .42f}, {0, 1.63f, .51f},  {0, 1.78f, .69f},
                             {0, 1.94f, .88f}, {0, 2.03f, 1.07f}, {0, 2.03f, 1.16f}};
  Shape mane;
  if (!detail.near) {
    Rings ridge;
    for (size_t i = 1; i < neck.size(); ++i)
      ridge.push_back({kCrest[i] - kY * .03f, {.1f, .07f}, kHair, neck[i].skin});
    return Loft(ridge, 4);
  }
  constexpr int kLocks = 24;
  for (int i = 0; i < kLocks; ++i) {
    // Runs from .7 to 4.7, so `ring` is at most 4 and `ring + 1` stays inside the six points. The
    // last lock is rooted .7 of the way from point 4 to point 5 and takes its skin from ring 5.
    const float along = .7f + 4 * i / (kLocks - 1.f);
    const int ring = static_cast<int>(along);
    const Vec3 root = mix(kCrest[ring], kCrest[ring + 1], along - ring);
    const Skin skin = neck[RoundToInt(along)].skin;
    const int side = i % 2;
    const Vec3 fall = OnSide(side, {.125f, -.2f, -.06f}) * (1 + .22f * Hash(i, 1));
    // The root goes with the neck and only the end hangs on a mane bone, so moving that bone
    // swings the lock without pulling it off.
    mane += Lock({{root + Vec3(0, .005f, .03f), {.03f, .045f}, kHair, skin},
                  {root + OnSide(side, {.052f, -.012f, -.035f}), {.04f, .078f}, kHair, skin},
                  {root + fall, Vec2(.004f), kHair, (along < 2.6f ? ManeLowR : ManeHighR) + side}},
                 4, i);
  }
  return mane;
}

Shape TailShape(Detail detail) {
  Shape tail;
  for (int i = 0; i < detail(5, 1); ++i) {
    // Lock 0 hangs straight; the others go to alternate sides, and each ends .06 higher than the
    // one before. Lock 4 strays by (-.07, .24, .09), so it ends at a height of .72 instead of .48.
    const Vec3 stray = i ? Vec3((i % 2 ? .07f : -.07f), i * .06f, (i - 2.5f) * .06f) : Vec3(0);
    const float full = detail(1.f, 1.4f);
    tail += Lock(
        {{{0, 1.43f, -.76f}, Vec2(.035f), kHair, Pelvis},
         {{0, 1.4f, -.91f}, {.045f, .048f}, kHair, Dock},
         {Vec3(0, 1.2f, -1.01f) + stray * .25f, Vec2(.062f, .075f) * full, kHair, {Dock, Tail}},
         {Vec3(0, .88f, -1.03f) + stray * .6f, Vec2(.056f, .07f) * full, kHair, {Tail, TailTip}},
         {Vec3(0, .48f, -1.02f) + stray, Vec2(.004f), kHair, TailTip}},
        detail(5, 4), i);
  }
  return tail;
}

// Flared hoof, sloped pastern and fetlock are the same front and back.
Shape LegShape(Detail detail, Vec2 at, Bone cannon, Bone hoof, const Rings& upper) {
  const float x = at.x, z = at.y;
  Rings rings = {{{x, 0, z + .055f}, {.066f, .078f}, kHoof, hoof},
                 {{x, .075f, z + .036f}, {.054f, .06f}, kPainted, hoof},
                 {{x, .115f, z + .022f}, {.041f, .045f}, kPainted, hoof},
                 {{x, .175f, z - .004f}, {.05f, .057f}, kPainted, {cannon, hoof}},
                 {{x, .25f, z}, {.037f, .044f}, kPainted, cannon}};
  if (!detail.near) rings = {rings[0], rings[1], rings[3]};
  for (size_t i = 0; i < upper.size(); ++i) {
    // For the distance this keeps the odd rings and the last but one: 1, 3, 5, 6 and 7 of eight.
    // The top ring survives because its index is odd, so `upper` needs an even number of rings.
    if (detail.near || i % 2 == 1 || i + 2 == upper.size()) rings.push_back(upper[i]);
  }
  return WithHide(Loft(rings, detail(10, 5), kY));
}

Shape Legs(Detail detail) {
  Shape right =
      LegShape(detail, {.155f, .53f}, CannonR, HoofR,
               {{{.155f, .44f, .533f}, {.037f, .043f}, kPainted, CannonR},
                {{.155f, .515f, .542f}, {.054f, .06f}, kPainted, {ForearmR, CannonR}},
                {{.155f, .6f, .533f}, {.046f, .055f}, kPainted, ForearmR},
                {{.16f, .83f, .527f}, {.07f, .096f}, kPainted, ForearmR},
                {{.165f, .98f, .52f}, {.086f, .135f}, kPainted, {ShoulderR, ForearmR, .45f}},
                {{.155f, 1.17f, .575f}, {.108f, .2f}, kPainted, {Chest, ShoulderR, .8f}},
                {{.125f, 1.34f, .54f}, {.1f, .16f}, kPainted, {Chest, ShoulderR, .35f}},
                {{.06f, 1.5f, .46f}, {.04f, .07f}, kPainted, Chest}});
  right += LegShape(detail, {.17f, -.74f}, HockR, HindHoofR,
                    {{{.17f, .46f, -.748f}, {.038f, .049f}, kPainted, HockR},
                     {{.17f, .565f, -.757f}, {.054f, .08f}, kPainted, {GaskinR, HockR}},
                     {{.17f, .65f, -.705f}, {.046f, .07f}, kPainted, GaskinR},
                     {{.175f, .78f, -.62f}, {.068f, .115f}, kPainted, GaskinR},
                     {{.18f, .93f, -.54f}, {.1f, .19f}, kPainted, {ThighR, GaskinR, .45f}},
                     {{.172f, 1.09f, -.545f}, {.135f, .26f}, kPainted, {Pelvis, ThighR, .85f}},
                     {{.155f, 1.29f, -.56f}, {.148f, .275f}, kPainted, {Pelvis, ThighR, .3f}},
                     {{.1f, 1.47f, -.53f}, {.09f, .16f}, kPainted, Pelvis}});
  return HorseSkeleton().BothSides(right);
}

}  // namespace

Shape Model(Detail detail) {
  const Rings barrel = Barrel();
  Shape horse = WithHide(Loft(barrel, detail(16, 8), kZ));
  horse += WithHide(Loft(NeckRings(), detail(12, 6)));
  horse += HeadShape(detail);
  horse += Mane(detail);
  horse += Legs(detail);
  horse += TailShape(detail);
  horse += Saddlery(barrel, detail);
  // HideUv has already read the positions, so scaling here doesn't shift the paint.
  return horse.Scaled(Vec3(kBuild));
}

}  // namespace dw::baker::horse
