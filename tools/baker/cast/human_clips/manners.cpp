// Standing about, talking and showing off.
#include "baker/cast/human_clips/repertoire.h"

namespace dw::baker::men {
namespace {

using enum Ease;

// Idling divides by this whatever the clip's length, so the 9-frame transition clip plays just the
// first twentieth of the idle.
constexpr int kIdleFrames = 180;

// Two breaths and one shift of weight fill the cycle. The shift is fullest at .55 * 180, frame 99,
// and gone at both ends, so the loop has no jump.
Stance Idling(float frame) {
  const float t = frame / kIdleFrames;
  const Pose otherLeg({-.03f, 0, .005f},
                      {{Pelvis, {0, -2, -4}}, {Chest, {0, 2, 2}}, {Head, {0, -5, -2}}});
  return Standing().Carried(Breath(2 * t) + otherLeg * Pulse(t, 0, .55f, 1));
}

// The shares of yaw add up to 1, and so do those of pitch. A yaw of -55 gives the spine -5.5, the
// chest -11, the neck -13.75 and the head -24.75.
Pose Looking(float yaw, float pitch = 0) {
  return Angles({{Spine, {0, yaw * .1f, 0}},
                 {Chest, {pitch * .15f, yaw * .2f, 0}},
                 {Neck, {pitch * .35f, yaw * .25f, 0}},
                 {Head, {pitch * .5f, yaw * .45f, 0}}});
}

// The hands go to fixed points that do not follow the trunk, so any lean has to be settled before
// or after with that in mind.
Stance HandsOnBelt(const Stance& stance) {
  return stance.WithBoth(Grip({.15f, 1.03f, .15f}, {40, -50, 10}), .6f, kElbowOut);
}

// He scans the horizon, sets his hat and hitches his belt.
Acting Restless() {
  // Moved shifts the hips while the feet stay planted, which puts his weight on one leg.
  const Stance left = Standing().Carried(Looking(-55, -4).Moved({-.04f, 0, 0}));
  const Stance right = Standing().Carried(Looking(48, -4));
  const Stance belted = HandsOnBelt(Standing().Leaning(Looking(0, 14)));
  // Raises the hips slightly and both shoulders. Carried takes the hands along with the chest, and
  // the nudges then pull them 3 cm further along their own y axes.
  const Pose hitch({0, .008f, 0},
                   {{ClavicleR, {0, 0, 10}}, {ClavicleL, {0, 0, -10}}, {Chest, {-6, 0, 0}}});
  // TouchingHat wraps the finished lean in these keys because it reads the brim from the head's
  // pose. A lean added afterwards would leave the hand behind.
  return Script{{0, Standing()},
                {16, left},
                {30, left.Leaning(Looking(-6))},
                {48, TouchingHat(right, Left)},
                {62, TouchingHat(right.Leaning(Looking(6, -6)), Left)},
                {72, TouchingHat(Standing().Leaning(Looking(8, 16)), Left)},
                {90, belted},
                {97, belted.Carried(hitch).Nudged(Right, kY * .03f).Nudged(Left, kY * .03f)},
                {104, belted},
                {122, Standing()}};
}

Acting Talking() {
  // One beat of speech: the right hand gestures while the left rests near the belt. Keys with a
  // deep nod and a strong roll alternate with lighter ones to mark the stresses.
  auto offering = [](float nod, Vec3 fist, float roll) {
    return Standing()
        .Leaning(Looking(6, nod) + Angles({{Chest, {2, -7, 0}}}))
        .With(Right, Grip(fist, {-8, 18, roll}), kOpen)
        .With(Left, Grip({-.17f, 1.02f, .14f}, {40, 50, -10}), .6f, kElbowOut);
  };
  const Pose shrug =
      Angles({{ClavicleR, {0, 0, 11}}, {ClavicleL, {0, 0, -11}}, {Head, {-5, 0, 8}}});
  const Stance spread =
      Standing().Leaning(shrug).WithBoth(Grip({.4f, 1.2f, .28f}, {-8, 38, -65}), kOpen);
  // The key at 64 takes back .6 of the shrug, so the shoulders are still .4 raised as he looks
  // down.
  return Script{{0, Standing()},
                {12, offering(-5, {.25f, 1.25f, .34f}, -20)},
                {18, offering(9, {.28f, 1.16f, .38f}, -55), In},
                {26, offering(-3, {.22f, 1.27f, .34f}, -15)},
                {32, offering(10, {.3f, 1.17f, .39f}, -60), In},
                {42, offering(0, {.29f, 1.19f, .36f}, -50), Out},
                {54, spread, Overshoot},
                {64, spread.Carried(shrug * -.6f + Looking(0, 10))},
                {84, Standing()}};
}

// In the shop: he looks over each sleeve, straightens his lapels and touches his hat.
Acting TryingOnClothes() {
  auto admiring = [](int side) {
    // Mirrors the yaw and roll for the left arm; OnSide does the same for the position. The hips
    // shift by -.04 for the right and .01 for the left.
    const float way = side == Right ? 1 : -1;
    return Standing()
        .Carried(Looking(38 * way, 30).Moved({-.025f * way - .015f, 0, 0}))
        .With(side, Grip(OnSide(side, {.42f, 1.24f, .34f}), {-8, -5 * way, 70 * way}), 0,
              kElbowOut);
  };
  const Stance lapels = Standing()
                            .Leaning(Looking(0, 16))
                            .WithBoth(Grip({.1f, 1.36f, .18f}, {-50, -55, 0}), kClosed, kElbowOut);
  const Stance tugged = Standing()
                            .Leaning(Looking(0, -10) + Angles({{Chest, {-4, 0, 0}}}))
                            .WithBoth(Grip({.11f, 1.27f, .18f}, {-35, -55, 0}), kClosed, kElbowOut);
  // The 60-degree nudges turn each wrist from a roll of 70 back to 10, to show the other face of
  // the sleeve. Two equal `tugged` keys hold the pull from 57 to 62.
  return Script{{0, Standing()},
                {12, admiring(Right)},
                {20, admiring(Right).Nudged(Right, {}, {0, 0, -60})},
                {33, admiring(Left)},
                {41, admiring(Left).Nudged(Left, {}, {0, 0, 60})},
                {52, lapels},
                {57, tugged, Overshoot},
                {62, tugged},
                {73, TouchingHat(Standing(), Right)},
                {80, TouchingHat(Standing().Leaning(Looking(0, 16)), Right)},
                {98, Standing()}};
}

}  // namespace

Stance TouchingHat(const Stance& stance, int side) {
  // The brim is a point of the head at rest, carried by the head as it is now, so the fingers meet
  // the hat however he looks. The hand's own angle does not follow the head.
  const Vec3 brim = stance.PointOf(Head, OnSide(side, {.15f, 1.72f, .17f}));
  return stance.With(side, Grip(brim, {-68, side == Right ? -35 : 35, 0}), .3f, {1, -.5f, .1f});
}

Clips MannerClips(Role role) {
  Clips clips = {Acted("Idle_01", kIdleFrames, Idling), Acted("talk", 84, Talking()),
                 Acted("bothHandsIdle_01_ForTransition", 9, Idling)};
  if (role == Role::Cowboy) {
    clips.push_back(Acted("idle02", 122, Restless()));
    clips.push_back(Acted("CoatShow", 98, TryingOnClothes()));
  }
  return clips;
}

}  // namespace dw::baker::men
