/*
 * Makes the women's clips and offers them to the baker as one job, whose lambda builds them when
 * it is run. Motions starts with the two dances and adds nine clips for each of the three manners,
 * named by the manner's suffix. Most are stances sampled frame by frame through Acted; the walk
 * and the run give Striding a trunk and a pair of legs instead, and the manner's carriage supplies
 * the arms. The helpers at the end are the vocabulary of the manners and dances: they pose the
 * trunk first and then find the hands' places on it.
 */
#include "baker/cast/lady_clips/lady_clips.h"

#include "baker/cast/lady_clips/manner.h"
#include "baker/rig/bundles.h"

namespace dw::baker {
namespace ladies {
namespace {

using enum Ease;

// The three manners share these speeds, so the length of a cycle decides the stride: a walk of 30
// frames covers a quarter more ground per cycle than one of 24.
constexpr float kWalkSpeed = 1, kRunSpeed = 3;
constexpr int kIdleFrames = 120, kTransitionFrames = 9, kFlinchFrames = 22;

Acting Resting(const Manner& manner) {
  // The function keeps copies, so it does not depend on how long `manner` lives. The whole sway is
  // carried, which keeps hands that rest on the hip or skirt in place. At a hipSway of 8 the body
  // shifts .024 and the pelvis turns 2.4 degrees.
  return [rest = manner.rest, sway = manner.carriage.hipSway](float frame) {
    const float t = frame / kIdleFrames;
    const Pose shift({.003f, 0, 0}, {{Pelvis, {0, .3f, .3f}}, {Spine, {0, 0, .3f}}});
    return rest.Carried(Breath(2 * t) + shift * (sway * sin(kTau * t)) +
                        Bent({}, {0, 14, 3}) *
                            (Pulse(t, .1f, .3f, .5f) - Pulse(t, .55f, .75f, .95f)));
  };
}

// She trembles, and steals looks to either side.
Acting Cowering(const Manner& manner) {
  return [frightened = manner.frightened](float frame) {
    const float t = frame / kFrightFrames;
    return frightened.Carried(Pose({0, .012f, 0}, {{Spine, {-2, 0, 0}}}) * Wave(t, 3) +
                              Bent({0, 13, 0}) * sin(kTau * t) + Bent({0, 0, .9f}) * Wave(t, 10));
  };
}

Acting Flinching(const Manner& manner) {
  // The trunk and arms start afresh from Poised, but the feet are those of the manner's rest, so
  // the boots do not slide when the blow comes.
  const Stance struck = Poised(Pose({0, -.02f, -.05f}, {}) + Bent({-15, 12, 0}, {-14, 10, 0}))
                            .WithBoth(Grip({.36f, 1.28f, .16f}, {-55, 25, 30}), kOpen)
                            .On(manner.rest.feet[Right], manner.rest.feet[Left]);
  return Script{{0, manner.rest},
                {3, struck, Out},
                {11, Mix(manner.rest, manner.frightened, .8f)},
                {kFlinchFrames, manner.rest}};
}

// The feet come down on one line, and the hips swing over them.
Clip Walk(const Manner& manner) {
  auto body = [carriage = manner.carriage](float t) {
    const float sway = carriage.hipSway;
    const Pose twist = Angles(
        {{Pelvis, {0, -1.1f * sway, 0}}, {Chest, {0, .7f * sway, 0}}, {Head, {0, -.6f * sway, 0}}});
    const Pose roll(
        {.004f * sway, 0, 0},
        {{Pelvis, {0, 0, .8f * sway}}, {Spine, {0, 0, .3f * sway}}, {Head, {0, 0, -.3f * sway}}});
    return carriage.walking(Poised(twist * Wave(t) + roll * Wave(t, 1, .22f)), t).Solved();
  };
  // A foot is down for .58 of the cycle, so the two overlap on the ground. The run's .32 is below
  // a half, which leaves moments with both feet in the air.
  const Leg right{.limb = kLeg,
                  .duty = .58f,
                  .centre = {-.05f, 0, -.02f},
                  .lift = .03f,
                  .strike = 10,
                  .push = 30,
                  .splay = 5};
  return Striding("walk_" + manner.suffix, LadySkeleton(), manner.carriage.walkFrames, kWalkSpeed,
                  body, {right, OtherLeg(right)});
}

Clip Run(const Manner& manner) {
  auto body = [carriage = manner.carriage](float t) {
    const Pose twist = Angles({{Pelvis, {0, -7, 0}}, {Chest, {0, 12, 0}}, {Head, {0, -10, 0}}});
    const Pose trunk = Pose({0, -.02f, .02f}, {{Pelvis, {3, 0, 0}}}) +
                       Bent({22, 0, 0}, {-19, 0, 0}) + twist * Wave(t, 1, -.08f) +
                       Pose({0, -.022f, 0}, {{Chest, {1.5f, 0, 0}}}) * Wave(t, 2, .16f);
    return carriage.running(Poised(trunk), t).Solved();
  };
  const Leg right{.limb = kLeg,
                  .duty = .32f,
                  .centre = {-.045f, 0, 0},
                  .lift = manner.carriage.lift,
                  .liftPeak = .36f,
                  .strike = 4,
                  .push = 40,
                  .curl = 20,
                  .splay = 3};
  return Striding("run_" + manner.suffix, LadySkeleton(), manner.carriage.runFrames, kRunSpeed,
                  body, {right, OtherLeg(right)});
}

}  // namespace

Clips Motions() {
  Clips clips = Dances();
  for (const Manner& manner : {Townswoman(), Showgirl(), Coquette()}) {
    const std::string& suffix = manner.suffix;
    // The transition clip is the first nine frames of idle01: Resting divides the frame by
    // kIdleFrames whatever the clip's length, so it moves at the same pace.
    clips.insert(clips.end(),
                 {Acted("idle01_" + suffix, kIdleFrames, Resting(manner)),
                  Acted("idle01_" + suffix + "_ForTrasition", kTransitionFrames, Resting(manner)),
                  Acted("idle02_" + suffix, kPastimeFrames, manner.pastime),
                  Acted("talk_" + suffix, kTalkFrames, manner.talk),
                  Acted("shock_" + suffix, kFrightFrames, Cowering(manner)),
                  Acted("behit_" + suffix, kFlinchFrames, Flinching(manner)),
                  Acted("die_" + suffix, kDeathFrames, manner.death), Walk(manner), Run(manner)});
  }
  return clips;
}

// The arms are written for the right and mirrored, and the overlay is added afterwards, so it may
// be lopsided. The boots are places and do not move with it. The skeleton must be passed, since a
// Stance otherwise takes the cowboy's.
Stance Poised(const Pose& overlay) {
  const Pose pose = Symmetric(LadySkeleton(), {{0, -.008f, 0},
                                               {{Chest, {-3, 0, 0}},
                                                {Head, {2, 0, 0}},
                                                {ArmR, {2, 0, 12}},
                                                {ForearmR, {-20, 0, 6}},
                                                {HandR, {0, 0, 18}}}});
  return {pose + overlay, Boot({.075f, -.02f}, 12), Boot({-.075f, .02f}, -12), LadySkeleton()};
}

// The numbers are mirrored for the left hand, then moved and turned with the bone as `stance` has
// it now. The hand is not tied to the bone: a later Leaning leaves it behind and a later Carried
// takes it along, so bend the trunk first.
Stance Touching(const Stance& stance, int side, Bone bone, Vec3 at, Vec3 degrees, float fist,
                Vec3 elbow) {
  const Quat turn = side == Right ? FromEuler(degrees) : Reflected(FromEuler(degrees));
  const Quat carried = PlaceOf(LadySkeleton(), stance.body, bone).rotation;
  return stance.With(side, {stance.PointOf(bone, OnSide(side, at)), carried * turn}, fist, elbow);
}

Stance HandOnHip(const Stance& stance, int side) {
  return Touching(stance, side, Pelvis, {.16f, 1.01f, .06f}, {35, -40, 35}, -.3f, {1, 0, -.45f});
}

// Halfway, at .5, the hand is at x .315 and y .92. It goes by the pelvis, so the skirt follows the
// hips.
Stance HoldingSkirt(const Stance& stance, int side, float out) {
  return Touching(stance, side, Pelvis, mix(Vec3(.23f, .86f, .13f), Vec3(.4f, .98f, .14f), out),
                  {60 - 35 * out, 30 * out, 30}, .8f, {.5f + out, 0, -1});
}

}  // namespace ladies

void AddLadyClipJobs(Jobs& jobs) {
  jobs.push_back({.name = "cast/clips/ladies", .run = [](const JobInputs&) {
                    return CharacterBaseBundle(biped::LadySkeleton(), ladies::Motions());
                  }});
}

}  // namespace dw::baker
