/*
 * Builds the horse's moves over the ground, each as a length in seconds and a function that gives
 * the pose at t, which counts cycles of the gait. A Step holds the timing that a pair of legs
 * shares, Timed writes it into a Leg, and the Legs go into a Gait together with the speed. For
 * each t the trunk, neck and tail are posed first, and that pose then goes through Stepping with
 * the Gait. Foreleg and HindLeg also serve the standing moves, which use them without timing.
 */
#include "baker/cast/horse/motions.h"

namespace dw::baker::horse {
namespace {

constexpr float kHoofToe = .14f, kHoofHeel = .02f;

// How a pair of legs moves in a gait.
struct Step {
  // Fractions of the cycle, as is `duty`, the share of it that the hoof spends on the ground. With
  // .left = .28 and .duty = .29 the hoof is down from .28 to .57.
  float left, right;  // when each lands
  float duty, ahead, lift, liftPeak, curl;
  float trail = 0, reach = 0;
};

// Takes a leg with its fixed build and overwrites just its timing and path, so strike, push and
// girdle stay as Foreleg or HindLeg set them. A positive `track` moves the hoof inward on either
// side, since OnSide mirrors the offset.
Leg Timed(Leg leg, int side, const Step& step, float track) {
  leg.lands = side == Left ? step.left : step.right;
  leg.duty = step.duty;
  leg.centre = OnSide(side, {-track, 0, step.ahead});
  leg.lift = step.lift;
  leg.liftPeak = step.liftPeak;
  leg.curl = step.curl;
  leg.trail = step.trail;
  leg.reach = step.reach;
  return leg;
}

// A moving horse sets its hooves nearer the line under its spine.
Gait FourLegs(float seconds, float speed, const Step& fore, const Step& hind) {
  constexpr float kTrack = .04f;
  Gait gait{seconds, kZ * speed};
  for (int side : kSides) {
    gait.legs.push_back(Timed(Foreleg(side), side, fore, kTrack));
    gait.legs.push_back(Timed(HindLeg(side), side, hind, kTrack));
  }
  return gait;
}

// The body rocks like a see-saw: up in front as the hind legs land, down over the leading foreleg,
// and gathered with its back rounded while all four are in the air. `effort` is 0 to 1.
Pose Galloping(float effort, float t) {
  // In GallopGait the last foreleg lands at .45 and leaves at .45 + .29 = .74, and the first hind
  // leg lands at 1, so the horse is off the ground from .74 to 1. `gather` peaks at .88, about the
  // middle of that.
  const float rock = Wave(t, 1, .64f), gather = Wave(t, 1, .88f), nod = Wave(t, 1, .6f);
  // The poll turns back by about as much as the neck goes down, so the face roughly keeps its
  // angle: 17 against -19 at no effort, 30 against -36 at full.
  const Pose body({0, -.045f - .025f * effort + .05f * gather, .03f * Wave(t, 1, .35f)},
                  {{Body, {-1 + (5.5f - effort) * rock, 0, 1.2f * Wave(t, 1, .3f)}},
                   {Pelvis, {-2 - (6 + 3 * effort) * gather, 0, 0}},
                   {Chest, {1.5f * gather, 0, 0}},
                   {Neck, {17 + 13 * effort + 6 * nod, 0, 0}},
                   {Crest, {2 * nod, 0, 0}},
                   {Poll, {-19 - 17 * effort - 5 * Wave(t, 1, .68f), 0, 0}},
                   {EarR, {-15 - 40 * effort, 0, 0}},
                   {EarL, {-15 - 40 * effort, 0, 0}},
                   {Dock, {46 + 12 * effort, 0, 0}},
                   {Tail, {16, 0, 0}},
                   {TailTip, {6, 0, 0}}});
  // The mane lifts as the neck drops away under it.
  auto streaming = [&](float peak) {
    return Vec3(.04f, .05f, -.1f) + Vec3(.04f, .075f, 0) * Wave(t, 1, peak);
  };
  const Pose mane = Pose().Moved(streaming(.48f), ManeLowR).Moved(streaming(.34f), ManeHighR);
  return body + Symmetric(HorseSkeleton(), mane) + TailWave({11, 5, 0}, t - .2f);
}

Gait GallopGait() {
  return FourLegs(Frames(20), 6,
                  {.left = .28f,
                   .right = .45f,
                   .duty = .29f,
                   .ahead = -.02f,
                   .lift = .42f,
                   .liftPeak = .5f,
                   .curl = 85,
                   .trail = .04f,
                   .reach = .2f},
                  {.left = 0,
                   .right = .16f,
                   .duty = .29f,
                   .ahead = .14f,
                   .lift = .26f,
                   .liftPeak = .52f,
                   .curl = 60,
                   .trail = .2f,
                   .reach = .05f});
}

}  // namespace

// Adding `side` to a right-hand bone picks the left one, because Right is 0 and Left is 1 and each
// left bone directly follows its right one.
Leg Foreleg(int side) {
  return {.limb = kForeleg.On(side),
          .toe = kHoofToe,
          .heel = kHoofHeel,
          .strike = 8,
          .push = 42,
          .girdle = ShoulderR + side,
          .girdleSwing = 36,
          .girdleGive = .13f};
}

Leg HindLeg(int side) {
  return {.limb = kHindLeg.On(side),
          .toe = kHoofToe,
          .heel = kHoofHeel,
          .strike = 8,
          .push = 42,
          .girdle = ThighR + side,
          .girdleSwing = 44,
          .girdleGive = .07f};
}

Action Walk() {
  // The hooves land a quarter of a cycle apart: left hind at 0, left fore at .25, right hind at
  // .5, right fore at .75. As duty is a little over .5, a hoof stays down for .02 of a cycle after
  // the other of its pair has landed, so neither end of the horse is ever without support.
  const Gait gait = FourLegs(Frames(22), 3,
                             {.left = .25f,
                              .right = .75f,
                              .duty = .52f,
                              .ahead = 0,
                              .lift = .15f,
                              .liftPeak = .4f,
                              .curl = 55},
                             {.left = 0,
                              .right = .5f,
                              .duty = .52f,
                              .ahead = .12f,
                              .lift = .1f,
                              .liftPeak = .4f,
                              .curl = 35});
  // Withers and croup rise in turn, each as one of its legs passes under it; the head nods as a
  // forefoot lands.
  auto motion = [=](float t) {
    const Pose body({.012f * Wave(t, 1, .85f), -.05f + .008f * Wave(t, 2, .2f), 0},
                    {{Body, {1.8f * Wave(t, 2, .26f), 1.2f * Wave(t), 1.5f * Wave(t, 1, .6f)}},
                     {Pelvis, {0, 2.5f * Wave(t), 3 * Wave(t, 1, .75f)}},
                     {Chest, {0, 2 * Wave(t, 1, .25f), 0}},
                     {Neck, {12 + 3 * Wave(t, 2, .36f), -2.5f * Wave(t, 1, .2f), 0}},
                     {Poll, {-11 - 2.5f * Wave(t, 2, .42f), 0, 0}},
                     {Dock, {14, 0, 0}}});
    return Stepping(HorseSkeleton(), gait, body + TailWave({0, 0, 8}, t), t);
  };
  return {gait.seconds, motion};
}

Action Gallop() {
  const Gait gait = GallopGait();
  return {gait.seconds,
          [=](float t) { return Stepping(HorseSkeleton(), gait, Galloping(0, t), t); }};
}

Action Sprint() {
  // The last foreleg leaves the ground at .46 + .205 = .665, so a third of the cycle is spent in
  // the air, against about a quarter in GallopGait.
  const Gait gait = FourLegs(Frames(18), 10,
                             {.left = .32f,
                              .right = .46f,
                              .duty = .205f,
                              .ahead = -.04f,
                              .lift = .5f,
                              .liftPeak = .55f,
                              .curl = 90,
                              .trail = .14f,
                              .reach = .42f},
                             {.left = 0,
                              .right = .12f,
                              .duty = .205f,
                              .ahead = .16f,
                              .lift = .38f,
                              .liftPeak = .35f,
                              .curl = 75,
                              .trail = .46f,
                              .reach = .16f});
  return {gait.seconds,
          [=](float t) { return Stepping(HorseSkeleton(), gait, Galloping(1, t), t); }};
}

// The forehand steps into the turn while the quarters step out of it.
Action TurnOnTheSpot(int side) {
  constexpr float kSeconds = Frames(26), kSidestep = .55f;
  const float way = side == Right ? 1 : -1;
  // The two ends move opposite ways, which one Gait with its single velocity can't express. `hind`
  // reads `fore.velocity`, so `fore` has to be declared first.
  Gait fore{kSeconds, kX * (way * kSidestep)}, hind{kSeconds, -fore.velocity};
  const Step foreStep{.left = .05f,
                      .right = .55f,
                      .duty = .6f,
                      .ahead = 0,
                      .lift = .16f,
                      .liftPeak = .5f,
                      .curl = 40};
  const Step hindStep{.left = .8f,
                      .right = .3f,
                      .duty = .62f,
                      .ahead = .08f,
                      .lift = .1f,
                      .liftPeak = .5f,
                      .curl = 25};
  for (int leg : kSides) {
    fore.legs.push_back(Timed(Foreleg(leg), leg, foreStep, 0));
    hind.legs.push_back(Timed(HindLeg(leg), leg, hindStep, 0));
    // Replaces the 42 that came with each leg, so it has to follow the push_back.
    fore.legs.back().push = hind.legs.back().push = 12;
  }
  auto motion = [=](float t) {
    const Pose body({.012f * Wave(t, 1, .8f), -.015f + .006f * Wave(t, 2, .3f), 0},
                    {{Body, {0, 0, 1.2f * Wave(t, 1, .3f)}},
                     {Chest, {0, way * 5, 0}},
                     {Pelvis, {0, -way * 5, 0}}});
    const Pose bent =
        AtEase() + body + NeckBent({2 * Wave(t, 2, .15f), way * 36, 0}) + TailWave({0, 0, 9}, t);
    // The inner call steps the forelegs, and its result is the pose in which the outer one steps
    // the hind legs.
    return Stepping(HorseSkeleton(), hind, Stepping(HorseSkeleton(), fore, bent, t), t);
  };
  return {kSeconds, motion};
}

// The game lays this neck over every gait, in no fixed phase, so it hardly nods.
Action TurnAtSpeed(int side) {
  const Gait gait = GallopGait();
  const float way = side == Right ? 1 : -1;
  auto motion = [=](float t) {
    // With replaces these joints where + would add to them, so most of the gallop's nod is gone;
    // the empty Crest entry clears that joint.
    const Pose steady = Galloping(0, t).With(
        {{Neck, {16 + 1.5f * Wave(t, 1, .6f), 0, 0}}, {Crest, {}}, {Poll, {-15, 0, 0}}});
    const Pose body = steady + NeckBent({0, way * 30, 0}) + Angles({{Body, {0, 0, -way * 6}}});
    return Stepping(HorseSkeleton(), gait, body, t);
  };
  return {gait.seconds, motion};
}

}  // namespace dw::baker::horse
