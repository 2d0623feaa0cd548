/*
 * Makes the knife fighter's guard and his attack of two strokes. Crouched sets the trunk and both
 * feet for every stance, and the hands are added on top. The script therefore never moves a foot:
 * the lunge's step and the step back are laid over it by WithSteps.
 */
#include "baker/cast/human_clips/repertoire.h"

namespace dw::baker::men {
namespace {

using enum Ease;

constexpr Vec2 kLeadFoot{.19f, .16f};

// Bent by `bow` and turned by `turn` degrees, with the eyes kept on the foe.
Stance Crouched(Vec3 offset, float bow, float turn) {
  // The shares add up to more than one: the pelvis, spine and chest turn by 1.45 times `turn`, and
  // the neck and head take back .8 of it. A turn of -62 thus brings the chest round by about 90
  // degrees.
  const Pose trunk(offset, {{Pelvis, {bow * .4f, turn * .45f, 0}},
                            {Spine, {bow * .7f, turn * .55f, 0}},
                            {Chest, {bow * .3f, turn * .45f, 0}},
                            {Neck, {-bow * .3f, -turn * .35f, 0}},
                            {Head, {-bow * .4f, -turn * .45f, 0}}});
  return Standing().On(Boot(kLeadFoot, 8), Boot({-.2f, -.18f}, -34)).Carried(trunk);
}

Stance OnGuard() {
  return Crouched({-.015f, -.075f, -.02f}, 16, -12)
      .With(Right, Grip({.25f, 1.08f, .39f}, {28, -12, 0}), kClosed, kElbowOut)
      .With(Left, Grip({-.27f, 1.17f, .3f}, {-20, 15, -45}), -.5f);
}

// A lunge that lands on frame 10, and a backhand sweep that passes his front on frame 35. The game
// may begin the next attack from frame 51, so he is back on guard by then.
Acting Attack() {
  const Stance cocked =
      Crouched({-.03f, -.08f, -.07f}, 8, 26)
          .With(Right, Grip({.31f, 1.12f, -.04f}, {50, 0, 0}), kClosed, kElbowBack)
          .With(Left, Grip({-.12f, 1.28f, .42f}, {-25, 20, -50}), kOpen);
  const Stance lunge = Crouched({.03f, -.17f, .2f}, 24, -38)
                           .With(Right, Grip({.09f, 1.2f, .95f}, {48, -6, 0}))
                           .With(Left, Grip({-.36f, 1.02f, .05f}, {50, -20, 0}), .6f, kElbowBack);
  const Stance wound =
      Crouched({-.04f, -.13f, .06f}, 14, -62)
          .With(Right, Grip({-.3f, 1.36f, .22f}, {-15, -115, 80}), kClosed, {.5f, -.2f, 1})
          .With(Left, Grip({-.25f, .98f, -.14f}, {55, -60, 0}), .6f, kElbowBack);
  const Stance across = Crouched({.02f, -.18f, .15f}, 20, -10)
                            .With(Right, Grip({.1f, 1.22f, .84f}, {0, 22, 88}), kClosed, kElbowOut)
                            .With(Left, Grip({-.45f, 1.04f, .12f}, {35, -50, 0}), 0, kElbowBack);
  const Stance spent =
      Crouched({.08f, -.17f, .16f}, 17, 44)
          .With(Right, Grip({.78f, 1.1f, .1f}, {12, 120, 88}), kClosed, {0, -.5f, -1})
          .With(Left, Grip({-.26f, 1.12f, .52f}, {0, 5, -40}), -.4f);
  // The hand is set by hand because a plain mix would cut the corner, passing through x -.1 and z
  // .53. Here it swings wider, at -.24 and .6.
  const Stance entering =
      Mix(wound, across, .5f)
          .With(Right, Grip({-.24f, 1.3f, .6f}, {-8, -50, 85}), kClosed, {1, -.2f, .5f});
  // Likewise, the mix would draw the fist in to about .64 from his axis. This grip keeps it at
  // .83, close to the .85 it has in front.
  const Stance leaving =
      Mix(across, spent, .55f)
          .With(Right, Grip({.58f, 1.15f, .6f}, {6, 78, 88}), kClosed, {.6f, -.5f, -.7f});
  // In gathers speed into each stroke. The sweep then runs Linear through 35 and 37, so it doesn't
  // check in front of the foe, and slows only towards 41.
  const Script script{{0, OnGuard()},
                      {5, cocked},
                      {10, lunge, In},
                      {15, lunge.Carried({{0, -.015f, .02f}, {{Spine, {3, 0, 0}}}}), Out},
                      {27, wound},
                      {30, wound.Carried(Angles({{Chest, {0, -7, 0}}})), Out},
                      {33, entering, In},
                      {35, across, Linear},
                      {37, leaving, Linear},
                      {41, spent, Out},
                      {54, OnGuard().Carried({{0, -.015f, -.03f}, {{Chest, {2, -5, 0}}}})},
                      {73, OnGuard()}};
  // The right foot steps .34 forward and lands on frame 10 together with the thrust. It is back in
  // its place on 51, when another attack may start from there.
  return WithSteps(script,
                   {{Right, 3, 10, Boot({.21f, .5f}, 4)}, {Right, 43, 51, Boot(kLeadFoot, 8)}});
}

}  // namespace

Clips KnifeClips() {
  constexpr int kGuardFrames = 60;
  auto weaving = [](float frame) {
    // Both sines are zero at frames 0 and 60, so the loop closes on the plain guard. One cycle
    // sideways against two up and down makes the body trace a figure of eight.
    const float once = sin(kTau * frame / kGuardFrames),
                twice = sin(2 * kTau * frame / kGuardFrames);
    return OnGuard()
        .Carried({{.025f * once, -.008f * twice, .01f * once}, {{Chest, {twice, 3 * once, 0}}}})
        .Nudged(Right, {.015f * twice, .015f * once, 0}, {5 * twice, 0, 10 * once});
  };
  return {Acted("knifeTakeIdle", kGuardFrames, weaving), Acted("knifeAttack", 73, Attack())};
}

}  // namespace dw::baker::men
