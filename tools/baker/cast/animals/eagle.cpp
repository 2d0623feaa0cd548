// A bald eagle on the wing: white head and fan, and broad dark wings that end in fingers.
#include <utility>

#include "baker/cast/animals/features.h"
#include "baker/cast/animals/kinds.h"

namespace dw::baker::animals {
namespace {

// clang-format off
enum : Bone { Body, Pelvis, Spine, Neck, Head, Fan, Wing, WingL, Forewing, ForewingL, Hand, HandL, Tips, TipsL };
// clang-format on

constexpr FurRamp kPlumage{Hex(0x241a16), Hex(0x3f2b1e), Hex(0x63452b), Hex(0x96744a),
                           Hex(0xf8f5ec)};
constexpr Rgb kYellow = Hex(0xf2b420);
constexpr float kHeight = .16f;  // of the spine, so that the tucked feet clear the ground

// The leading edge of the right wing, from the shoulder out.
constexpr std::array<Vec3, 4> kWingJoints{
    {{.07f, .04f, .13f}, {.3f, .05f, .15f}, {.58f, .05f, .21f}, {.82f, .05f, .17f}}};

// Every joint is raised by kHeight, while the model is drawn round a spine at height zero and
// lifted by the same amount at the end of Model. The two must change together.
Skeleton Bones() {
  Skeleton skeleton("eagle");
  auto add = [&](Bone bone, std::string name, Bone parent, float z) {
    skeleton.Add(bone, std::move(name), parent, {0, kHeight, z}, FourLeggedAxes());
  };
  add(Body, "Bip01", kNoBone, 0);
  add(Pelvis, "Bip01 Pelvis", Body, -.06f);
  add(Spine, "Bip01 Spine", Pelvis, .04f);
  add(Neck, "Bip01 Neck", Spine, .2f);
  add(Head, "Bip01 Head", Neck, .3f);
  add(Fan, "Bip01 Tail", Pelvis, -.24f);
  Bone bone = Wing, parent = Spine;
  for (std::string_view name :
       {"Bip01 {} UpperArm", "Bip01 {} Forearm", "Bip01 {} Hand", "Bip01 {} Finger0"}) {
    // Right and left bones alternate in the enum, so a step of 2 reaches the next joint out and
    // half the distance from Wing is its index in kWingJoints. The exchange then makes the pair
    // just added the parent of the next. Reordering the enum breaks this.
    skeleton.AddPair(bone, name, parent, kWingJoints[(bone - Wing) / 2] + kY * kHeight);
    parent = std::exchange(bone, bone + 2);
  }
  return skeleton;
}

// Walks out along the joints and keeps the last blend reached. At x = .3 the second joint gives a
// half, so the vertex is shared equally by Wing and Forewing. The joints are at least .23 apart,
// more than the .14 a blend spans, so no more than two bones ever meet.
Skin WingSkin(float x) {
  constexpr float kBlend = .07f;
  Skin skin(Spine);
  for (size_t i = 0; i < kWingJoints.size(); ++i) {
    const float past = InverseLerp(-kBlend, kBlend, x - kWingJoints[i].x);
    if (past > 0) skin = {skin.second, Wing + 2 * static_cast<int>(i), past};
  }
  return skin;
}

// A flat vane that points `yaw` degrees to the right of straight back. It is tipped a little, so
// that a row of them overlap like slates.
Shape Feather(Vec3 root, float yaw, Vec2 size, Vec2 tones, Detail detail) {
  // `along` runs from root to tip, straight back; `across` runs from -1 to 1 over the width and
  // also lifts the right edge by .004, which is the tip that makes the row overlap.
  auto edge = [&](float along, float across) {
    return Vertex{{across * size.x / 2, across * .004f, -along * size.y},
                  Tone(mix(tones.x, tones.y, along))};
  };
  Shape vane;
  if (detail.near) {
    vane.Quad(edge(0, -.7f), edge(0, .7f), edge(.5f, 1), edge(.5f, -1));
    vane.Quad(edge(.5f, -1), edge(.5f, 1), edge(.88f, .8f), edge(.88f, -.8f));
    vane.Triangle(edge(.88f, -.8f), edge(.88f, .8f), edge(1, 0));
  } else {
    vane.Quad(edge(0, -1), edge(0, 1), edge(1, .7f), edge(1, -.7f));
  }
  // The vane has no thickness, so it needs both faces. A positive turn would swing its backward
  // tip to the left, hence the minus.
  return vane.TwoSided().Placed(root, -yaw);
}

Shape WingShape(Detail detail) {
  // The arm and its coverts are drawn as a body is, with the span for z, and then turned outward.
  auto cut = [](float span, float front, float chord, float thickness) {
    // The last value slides the cut so that its leading edge lands on `front` after the turn. For
    // front .17 and chord .3 it is -.02: the cut spans -.17 to .13, which becomes .17 forward to
    // .13 back.
    return Section{{span, .045f + thickness},
                   {span, .045f - thickness},
                   chord / 2,
                   0,
                   {2.2f, 1.6f, 1.2f},
                   0,
                   2,
                   chord / 2 - front};
  };
  const Hide arm({Spine}, std::vector{cut(.03f, .17f, .3f, .04f), cut(.16f, .165f, .27f, .032f),
                                      cut(.3f, .18f, .26f, .027f), cut(.44f, .215f, .26f, .024f),
                                      cut(.58f, .24f, .24f, .021f), cut(.7f, .23f, .19f, .016f),
                                      cut(.84f, .19f, .09f, .008f)});
  Shape wing = arm.Mesh(detail(8, 4)).Turned(kY * 90.f);

  constexpr int kSecondaries = 10, kPrimaries = 8;
  for (int i = 0; i < kSecondaries; ++i) {
    const float f = i / (kSecondaries - 1.f);
    const Vec3 root(mix(.09f, .6f, f), .042f, mix(.02f, .09f, f));
    // Alternate feathers end in a tone of .3 or .7, so that neighbours can be told apart.
    wing += Feather(root, mix(-6.f, 14.f, f), {.075f, .28f + .07f * sin(f * 2.2f)},
                    {1.3f, .3f + i % 2 * .4f}, detail);
    // The three rows of coverts, two above the wing and one below, are for the near model only.
    if (!detail.near) continue;
    wing += Feather(root + Vec3(.02f, .018f, .01f), 12 * f, {.07f, .18f}, {1.6f, 2.7f}, detail);
    wing += Feather(root + Vec3(.03f, mix(.04f, .026f, f), .07f), 16 * f, {.06f, .12f},
                    {1.5f, 2.9f}, detail);
    wing += Feather(root + Vec3(.02f, -.018f, .03f), 12 * f, {.07f, .19f}, {1.4f, 3}, detail);
  }
  // The primaries fan from 22 degrees to 96, just forward of straight out, and narrow as they go,
  // which opens the gaps between the fingers.
  for (int i = 0; i < kPrimaries; ++i) {
    const float f = i / (kPrimaries - 1.f);
    wing +=
        Feather({mix(.62f, .8f, f), .044f, mix(.1f, .17f, f)}, mix(22.f, 96.f, f),
                {mix(.078f, .046f, f), .35f + .07f * sin(f * 2.8f)}, {1.1f, i % 2 * .3f}, detail);
  }
  // Replaces the arm's placeholder binding to Spine and binds the feathers too. It has to come
  // before mirroring, because WingSkin expects x to grow outward.
  return wing.Edited([](Vertex& v) { v.skin = WingSkin(v.position.x); });
}

Shape Foot(Detail detail) {
  Shape foot = Spike({{.045f, -.05f, -.03f}, {.045f, -.085f, -.12f}, {.04f, -.085f, -.21f}}, .04f,
                     detail(6, 3), Tone(1), Tone(1));
  for (float spread : {-.016f, 0.f, .016f}) {
    foot += Spike(
        {{.04f, -.085f, -.17f}, {.04f + spread, -.09f, -.25f}, {.04f + spread, -.065f, -.285f}},
        .012f, 3, kYellow, kYellow);
  }
  return foot.Bound(Pelvis);
}

Shape Model(Detail detail) {
  constexpr Vec3 kDark(1.6f, 1.2f, 1), kWhiteHead(4);
  const Hide trunk(
      {Fan, Pelvis, Spine, Neck, Head},
      std::vector<Section>{{{-.32f, .015f}, {-.32f, -.012f}, .04f, 0, kWhiteHead},
                           {{-.24f, .035f}, {-.24f, -.04f}, .06f, .5f, kWhiteHead},
                           {{-.21f, .042f}, {-.21f, -.052f}, .068f, .8f, kDark},
                           {{-.08f, .072f}, {-.08f, -.092f}, .098f, 1.2f, kDark},
                           {{.06f, .082f}, {.06f, -.11f}, .108f, 2, kDark},
                           {{.18f, .07f}, {.18f, -.08f}, .084f, 2.4f, kDark},
                           {{.215f, .066f}, {.215f, -.062f}, .07f, 2.8f, kWhiteHead},
                           {{.29f, .064f}, {.29f, -.04f}, .054f, 3.5f, kWhiteHead},
                           {{.35f, .064f}, {.35f, -.028f}, .046f, 4, kWhiteHead, .2f},
                           {{.395f, .046f}, {.39f, -.018f}, .028f, 4, kWhiteHead, .2f}});
  Shape half = WingShape(detail);
  half += Foot(detail);
  half += Eye(trunk.At(8.3f, 64), {{.013f, .009f}, Hex(0xf3d24a), 22, .4f}, detail);
  // Each feather sits lower, turns 9 degrees further out and is .01 shorter than the last, which
  // rounds the fan.
  for (int i = 0; i < 4; ++i)
    half += Feather({.008f + i * .011f, .006f - i * .003f, -.24f}, 4.f + i * 9,
                    {.066f, .31f - i * .01f}, {3.8f, 4}, detail)
                .Bound(Fan);

  Shape shape = trunk.Mesh(detail(12, 6), detail(1.5f, 1.f));
  if (detail.near) shape += trunk.Fur({{6.1f, 7}, {0, 360}, 2, 10, {0, 0, -.075f}, .04f, .3f});
  shape += Spike({{0, .02f, .38f}, {0, .022f, .425f}, {0, .01f, .455f}, {0, -.024f, .464f}}, .024f,
                 detail(6, 4), kYellow, kYellow)
               .Bound(Head);
  shape +=
      Spike({{0, -.004f, .375f}, {0, -.008f, .445f}}, .017f, 4, kYellow, kYellow * .8f).Bound(Head);
  shape += Bones().BothSides(half);
  return Coloured(shape.At(kY * kHeight), kPlumage);
}

// The stroke runs out along the wing, which is spread going down and half folded coming up.
Pose Wingbeat(const Skeleton& skeleton, float t) {
  // The fold starts at .45, peaks at .77 and ends at 1.11. Repeat carries the tail of it round to
  // .11 of the next beat, so the loop has no jump.
  const float folded = Pulse(Repeat(t - .45f, 1), 0, .32f, .66f);
  // The sideways angles alternate in sign, 10, -20 and 34, so the wing closes like a Z.
  const Pose wing = Angles({{Wing, {-7 * Wave(t, 1, .75f), 10 * folded, 7 + 29 * Wave(t)}},
                            {Forewing, {0, -20 * folded, 13 * Wave(t, 1, .1f) - 3}},
                            {Hand, {0, 34 * folded, 20 * Wave(t, 1, .2f) - 6}},
                            {Tips, {0, 8 * folded, 15 * Wave(t, 1, .28f)}}});
  // The pitches of body, neck and head add up to 2 degrees whatever `lift` is, so the head keeps
  // its angle while the body heaves.
  const float lift = Wave(t, 1, .52f);
  return Symmetric(skeleton, wing) + Pose(kY * .03f * lift, {{Body, kX * (-3 - 2 * lift)},
                                                             {Neck, kX * 7.f * lift},
                                                             {Head, kX * (5 - 5 * lift)},
                                                             {Fan, kX * 7.f * Wave(t, 1, .7f)}});
}

// Rocks on the air with its fingers bent up, trims with its tail and searches the ground.
Pose Glide(const Skeleton& skeleton, float t) {
  // One full rock per loop. The other waves also run whole cycles, so the ends meet. The head's
  // roll of -8 undoes the body's 8 and keeps its gaze level.
  const float bank = sin(kTau * t);
  const Pose wing = Angles({{Wing, kZ * (9 + 2 * Wave(t, 2))},
                            {Forewing, kZ * -3.f},
                            {Hand, kZ * (2 * Wave(t, 2, .08f) - 2)},
                            {Tips, kZ * (15 + 3 * Wave(t, 7))}});
  return Symmetric(skeleton, wing) +
         Pose(kY * .02f * Wave(t, 2, .1f), {{Body, kZ * 8.f * bank},
                                            {Neck, {8, -10 * bank, 0}},
                                            {Head, {12, -22 * bank, -8 * bank}},
                                            {Fan, kZ * -13.f * Wave(t, 1, .15f)}});
}

}  // namespace

Files Eagle() {
  const Skeleton skeleton = Bones();
  // The lambdas borrow `skeleton`, so they must not be called after this function returns.
  Files files = CharacterBaseBundle(
      skeleton, {{"fly", Frames(24), [&](float t) { return Wingbeat(skeleton, t); }, true},
                 {"idle01", Frames(120), [&](float t) { return Glide(skeleton, t); }, true}});
  files.merge(ElementBundles(skeleton, {{"eagle_eagle_01", Model}}));
  return files;
}

}  // namespace dw::baker::animals
