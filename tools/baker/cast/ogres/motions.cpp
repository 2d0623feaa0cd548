// Ogres are slow to start and slow to stop. The ogre swings his club round and falls on his back;
// the boss shoulders his maul, brings it straight down, and dies on his knees.
#include "baker/cast/human_clips/stagecraft.h"
#include "baker/cast/ogres/ogres.h"

namespace dw::baker::ogres {
namespace {

using namespace men;
using enum Ease;

constexpr float kWalkSpeed = 1, kRunSpeed = 2.4f;
// The blow lands on frame 19 of these.
constexpr int kAttackFrames = 48;
// The idle and guard motions loop, so whatever moves in them has to be back where it began by the
// last frame.
constexpr int kIdleFrames = 120, kGuardFrames = 48;

const Skeleton& Bones() { return OgreSkeleton(); }

// The stance that the others are built on. The overlay is added to the body alone; the feet stay
// at these two places, the left a little ahead. The right fist is closed because it holds the
// weapon.
Stance Planted(const Pose& overlay = {}) {
  // clang-format off
  const Pose pose = Symmetric(Bones(), {{0, -.04f, 0},
      {{Spine, {3, 0, 0}}, {Head, {-4, 0, 0}}, {ArmR, {2, 0, 4}}, {ForearmR, {-22, 0, 0}}}});
  // clang-format on
  Stance stance(pose + overlay, Boot({.33f, -.08f}, 20), Boot({-.33f, .06f}, -18), Bones());
  stance.hands[Right].fist = kClosed;
  return stance;
}

Stance Crouched() { return Planted(Pose({0, -.08f, -.02f}, {}) + Bent({10, 8, 0}, {-12, -8, 0})); }

Stance OgreGuard() {
  return Crouched()
      .With(Right, Grip({.78f, 1.1f, .4f}, {0, 22, -22}))
      .With(Left, Grip({-.58f, 1.05f, .62f}, {15, 20, -35}), .2f, kElbowOut);
}

Stance Shouldering(const Stance& stance) {
  // The hand is placed from the chest as it stands in `stance`, so the maul rides on the shoulder
  // however the trunk is bent. Trunk movement therefore has to be in the stance beforehand, as it
  // is in Brooding and Lumbering.
  const Quat chest = PlaceOf(Bones(), stance.body, Chest).rotation;
  return stance.With(
      Right, {stance.PointOf(Chest, {.68f, 1.42f, .5f}), chest * FromEuler({-72, -8, -12})});
}

Stance BossGuard() {
  return Shouldering(Crouched())
      .With(Left, Grip({-.66f, 1, .5f}, {30, 20, -20}), kClosed, kElbowOut);
}

// Moves the whole trunk; the head keeps looking ahead.
Stance Heaved(const Stance& stance, Vec3 offset, Vec3 back) {
  // The pelvis takes .4 of the back's turn and the head gives back .55 of the whole bend. A back
  // of {-16, 46, 6} turns the pelvis by 18.4 and the head by {8.8, -25.3, -3.3}.
  return stance.Carried(Pose(offset, {{Pelvis, {0, back.y * .4f, 0}}}) + Bent(back, back * -.55f));
}

// Sniffs the air, and scratches his belly.
Stance Loafing(float frame) {
  const float t = frame / kIdleFrames, sniff = Pulse(t, .05f, .22f, .45f);
  // Three breaths and one sway fit the clip exactly, so its ends meet.
  const Stance stance =
      Planted(Breath(3 * t, 2.2f) + Pose({.035f, 0, 0}, {{Spine, {0, 0, 2}}}) * sin(kTau * t) +
              Bent({-4, 8, 0}, {-16 + 3 * Wave(t, 16), 26, 0}) * sniff);
  const Stance scratching = Clutching(stance.Leaning(Bent({}, {12, -12, 0})), Left,
                                      {-.26f, 1.16f + .05f * Wave(t, 11), .5f});
  // The scratching fades in over frames 54 to 70 or so, and out from about 101 to 118. The sniff
  // is over by frame 54, so the two gestures do not mix.
  return Mix(stance, scratching, Ramp(t, .45f, .58f) - Ramp(t, .84f, .98f));
}

// Looks over his cave, and cracks his neck.
Stance Brooding(float frame) {
  const float t = frame / kIdleFrames;
  // Subtracting the second pulse turns the same look to the other side. The two overlap from .28
  // to .36, so he sweeps across without stopping in the middle.
  const Pose look =
      Bent({0, 9, 0}, {0, 26, 0}) * (Pulse(t, 0, .15f, .36f) - Pulse(t, .28f, .46f, .66f));
  // Shouldering wraps the finished pose, so the maul follows the breath and the look. The neck
  // tips one way and then the other, and the second tilt ends at 1, where the loop starts again.
  return Shouldering(
      Planted(Breath(2 * t, 2.8f) + Bent({-5, 0, 0}) + look +
              Bent({}, {0, 0, 24}) * (Pulse(t, .66f, .78f, .82f) - Pulse(t, .8f, .86f, 1))));
}

Acting Panting(Stance guard) {
  // The guard is captured by copy, since the returned function outlives this call. Two breaths,
  // one sway and two dips of the weapon fit the 48 frames, so the loop closes.
  return [guard](float frame) {
    const float t = frame / kGuardFrames;
    return guard
        .Carried(Breath(2 * t, 3) + Pose({.05f, 0, 0}, {{Spine, {0, 4, 3}}}) * sin(kTau * t))
        .Nudged(Right, {}, {7 * sin(2 * kTau * t), 0, 0});
  };
}

struct Tread {
  int frames;
  // `duty` is the share of the cycle that a foot spends on the ground. Above .5 the steps overlap,
  // as in the walks; below it there are moments with both feet in the air, as in the runs.
  float speed, duty, lift;
  float lean, swing;  // degrees of the back, and of the arms
};

// He rolls from foot to foot and sinks onto each.
Clip Lumbering(std::string name, Tread tread, bool shouldered) {
  auto body = [=](float t) {
    const float arm = tread.swing;
    // Only Planted's body is used, because the stride places the feet. The head is bent back by as
    // much as the trunk leans, so he still looks ahead at a lean of 22.
    const Pose carriage = Planted().body + Bent({tread.lean, 0, 0}, {-tread.lean, 0, 0}) +
                          Angles({{ForearmR, {-arm, 0, 0}}, {ForearmL, {-arm * .8f, 0, 0}}});
    const Pose twist = Angles({{Pelvis, {0, -9, 0}}, {Chest, {0, 11, 0}}, {Head, {0, -9, 0}}});
    const Pose roll({.06f, 0, 0}, {{Pelvis, {0, 0, 3}}, {Spine, {0, 0, -5}}, {Head, {0, 0, 4}}});
    const Pose thud({0, -.03f, 0},
                    {{Chest, {2.5f, 0, 0}}, {ClavicleR, {0, 0, -3}}, {ClavicleL, {0, 0, 3}}});
    // Twist and roll go once through the cycle, a quarter apart, while the thud comes twice, once
    // for each footfall. Whole counts keep the loop closed.
    const Pose pose = carriage + twist * Wave(t) + roll * Wave(t, 1, .25f) +
                      thud * Wave(t, 2, .13f) +
                      Angles({{ArmR, {arm * .6f, 0, 0}}, {ArmL, {-arm, 0, 0}}}) * Wave(t, 1, .05f);
    Stance stance = Slack(Bones(), pose);
    // This stance is made from the pose alone, so the closed fist that Planted sets has to be set
    // again.
    stance.hands[Right].fist = kClosed;
    return (shouldered ? Shouldering(stance).Nudged(Right, {}, {-4 * Wave(t, 2, .22f), 0, 0})
                       : stance)
        .Solved();
  };
  const Leg right{.limb = kLeg,
                  .duty = tread.duty,
                  .centre = {-.02f, 0, 0},
                  .lift = tread.lift,
                  .strike = 12,
                  .push = 26,
                  .splay = 14};
  // The left leg is derived from the right, so a change to the tread reaches both.
  return Striding(std::move(name), Bones(), tread.frames, tread.speed, body,
                  {right, OtherLeg(right)});
}

Acting SteppingIn(const Script& script) {
  // The left foot lands on frame 17, just before the blow on 19, so his weight is already on it.
  // It is back at Planted's place by 43, ahead of the closing guard; the guards are built from
  // Planted, so the foot matches them.
  return WithSteps(script,
                   {{Left, 10, 17, Boot({-.33f, .52f}, -8)}, {Left, 33, 43, Planted().feet[Left]}});
}

Acting Clubbing() {
  const Stance guard = OgreGuard();
  // The trunk is wound 46 degrees one way here and unwinds through 14 and -26 to -58 at frame 26,
  // which carries the club from the right side across to the left.
  const Stance wound =
      Heaved(guard, {.1f, .02f, -.1f}, {-16, 46, 6})
          .With(Right, Grip({.78f, 1.75f, -.42f}, {-75, 55, -35}), kClosed, kElbowOut);
  // The fist passes from x 1.05 at frame 16 to .25 at 19 and -.5 at 26. The key on 19 is the blow:
  // the move into it is Linear so that the club does not slow before it strikes, and easing out
  // waits for the follow-through.
  return SteppingIn(
      {{0, guard},
       {11, wound},
       {16,
        Heaved(guard, {.03f, 0, .1f}, {-4, 14, 0})
            .With(Right, Grip({1.05f, 1.55f, .62f}, {-10, 62, -62}), kClosed, kElbowBack),
        In},
       {19,
        Heaved(guard, {-.05f, -.06f, .26f}, {8, -26, -4})
            .With(Right, Grip({.25f, 1.2f, 1.15f}, {20, -58, -85})),
        Linear},
       {26,
        Heaved(guard, {-.1f, -.1f, .28f}, {16, -58, -8})
            .With(Right, Grip({-.5f, .95f, .85f}, {25, -135, -95}), kClosed, kElbowOut),
        Out},
       {37, Heaved(guard, {-.03f, -.02f, .12f}, {8, -20, 0})
                .With(Right, Grip({.3f, .98f, .8f}, {20, -35, -35}))},
       {kAttackFrames, guard}});
}

Acting Smashing() {
  const Stance guard = BossGuard();
  // The left hand lets go of its guard and opens for balance. The right goes up to 2.3, from where
  // it drops to 1.8 at frame 17 and .56 at 19, so most of the fall is in the last two frames.
  const Stance raised =
      Heaved(guard, {0, .08f, -.1f}, {-30, 14, 4})
          .With(Right, Grip({.42f, 2.3f, -.2f}, {-135, 0, 0}), kClosed, {1, .2f, .6f})
          .With(Left, Grip({-.7f, 1.6f, .6f}, {-25, -10, -60}), kOpen);
  const Stance down = Heaved(guard, {0, -.16f, .22f}, {34, -24, 0})
                          .With(Right, Grip({.16f, .56f, 1}, {76, -6, 0}), kClosed, kElbowOut);
  // `down` is keyed at 19 and again at 29, with a small sink and rebound at 22 between them, so
  // the maul lies on the ground for ten frames before he heaves it up.
  return SteppingIn(
      {{0, guard},
       {12, raised},
       {17,
        Heaved(guard, {0, .02f, .12f}, {4, -8, 0})
            .With(Right, Grip({.3f, 1.8f, .92f}, {-35, -4, 0}), kClosed, kElbowOut),
        In},
       {19, down, Linear},
       {22,
        down.Leaning(Pose({0, -.04f, 0}, {}) + Bent({}, {12, 0, 0})).Nudged(Right, {}, {-7, 0, 0}),
        Out},
       {29, down},
       {39, Heaved(guard, {0, -.02f, .02f}, {2, 4, 0})
                .With(Right, Grip({.55f, 1.15f, .7f}, {-5, 0, -5}))},
       {kAttackFrames, guard}});
}

// Rocked back, he shakes it off.
Acting Stung(Stance guard, float force) {
  // `force` scales the offset and the bend together: the boss at .6 is driven back .072 where the
  // ogre goes .12.
  const Stance struck =
      guard.Carried((Pose({0, .03f, -.12f}, {}) + Bent({-20, -16, 5}, {-18, -18, 0})) * force);
  const Script script{
      {0, guard}, {4, struck, Out}, {13, Heaved(guard, {0, -.04f, 0}, {8, 5, 0})}, {24, guard}};
  return [=](float frame) {
    // The shake of the head is laid over the script from frame 9 on, while the trunk is still
    // recovering, so the keys need not carry it.
    return script(frame).Leaning(Bent({}, {0, 22, 8}) * Settle(frame, 9, 24, 2));
  };
}

Acting Toppling() {
  const Stance guard = OgreGuard(), limp = Planted();
  // The right foot is caught half a metre behind him while the left stays where Planted has it.
  const Place back = Boot({.34f, -.5f}, 28), front = limp.feet[Left];
  // The clutching hand has the same target here and in `reeling`, so it stays at his chest while
  // the trunk staggers under it.
  const Stance struck = Clutching(Tumbled(limp, {0, .92f, -.12f}, {-6, 0, 0}, -22, {-22, 0, 0}),
                                  Left, {-.12f, 1.42f, .44f});
  const Stance reeling = Clutching(Tumbled(limp, {.05f, .84f, -.34f}, {0, 12, -4}, 14, {18, 0, 12}),
                                   Left, {-.12f, 1.42f, .44f})
                             .On(back, front);
  // The hips drop from .84 to .3 and slide back to -.78, so he sits before he falls flat; `flat`
  // then pitches him from -38 to -87 degrees with the hips almost where they were.
  const Stance seated =
      Tumbled(limp, {0, .3f, -.78f}, {-38, 0, 0}, 18, {20, 0, 0})
          .On(Lying({.45f, -.12f}, {-35, 25, 0}), Lying({-.36f, -.02f}, {-45, -20, 0}))
          .WithBoth(Grip({.9f, .85f, -.55f}, {-10, 50, -30}));
  const Stance flat =
      Tumbled(limp, {0, .28f, -.85f}, {-87, 0, 0}, -8, {-30, 42, 0})
          .On(Lying({.48f, -.1f}, {-62, 35, 0}), Lying({-.38f, -.08f}, {-62, -30, 0}))
          .WithBoth(Grip({1.25f, .13f, -1.2f}, {0, 80, -88}), .4f, {.2f, 0, -1});
  // Frame 11 is halfway between two poses, with the right foot lifted to .2, so that he steps back
  // rather than sliding. The last fall is Linear, to hit the ground without slowing. The 46 after
  // the script repeats its last key and has to change with it; the clip's 70 frames leave 24 for
  // lying still.
  return Collapsing(
      Script{{0, guard},
             {5, struck, Out},
             {11, Mix(struck, reeling, .5f).On(Grip({.34f, .2f, -.3f}, {15, 24, 0}), front), In},
             {17, reeling, Out},
             {28, reeling.Carried(Pose({0, .02f, -.1f}, {}) + Bent({-24, -8, 6}, {-30, 0, -20}))},
             {39, seated, In},
             {46, flat, Linear}},
      46, 14);
}

Acting Foundering() {
  const Stance guard = BossGuard(), limp = Planted();
  const Place right = Boot({.33f, -.12f}, 10, 65), left = Boot({-.33f, -.04f}, -10, 65);
  // Both arms are flung wide and the head thrown back, with the hips still at standing height,
  // before the knees give way.
  const Stance roaring = Tumbled(limp, {0, .92f, -.06f}, {-4, 0, 0}, -26, {-30, 0, 0})
                             .WithBoth(Grip({1.08f, 1.7f, .1f}, {-45, 55, -20}));
  const Place propped = Grip({.75f, .72f, .8f}, {84, 20, 0});
  // Hips at .53 bring the knees to the ground. The left hand holds his chest and the right is
  // propped out in front, at .72, to hold him up.
  const Stance kneeling =
      Clutching(Tumbled(limp, {0, .53f, .26f}, {4, 0, 0}, 14, {14, 0, 0}), Left, {-.1f, 1.4f, .46f})
          .On(right, left)
          .With(Right, propped);
  // Pitched 84 degrees forward with the hips brought on to z .72, so he ends face down, where the
  // ogre ends on his back.
  const Stance prone =
      Tumbled(limp, {0, .33f, .72f}, {84, 0, 0}, 0, {-48, -45, 0})
          .On(Grip({.38f, .2f, -.05f}, {120, 15, 0}), Grip({-.38f, .2f, -.05f}, {120, -15, 0}))
          .With(Right, Grip({1.05f, .15f, 1.75f}, {0, 25, -90}), kClosed, {1, .2f, -.4f})
          .With(Left, Grip({-.85f, .12f, .7f}, {0, -165, 80}), 0, {1, .3f, .2f});
  // The knees strike on 31 and he sinks .05 more by 35, which gives the landing its weight. The
  // slow lean to 48 delays the last fall, and 64 is both the final key and the frame handed to
  // Collapsing.
  return Collapsing(
      Script{{0, guard},
             {7, roaring, Out},
             {20, roaring.Carried(Bent({-4, 14, 4}, {0, 20, 0}))},
             {31, kneeling, In},
             {35, kneeling.Leaning(Pose({0, -.05f, 0}, {}) + Bent({10, 0, 0}, {12, 0, 0})), Out},
             {48, kneeling.Leaning(Bent({-8, 0, 4}, {-32, 0, 0}))},
             {64, prone, In}},
      64, -10);
}

}  // namespace

Clips OgreMotions() {
  // The idle goes out under two names with the same motion. The acted parts that are called here
  // build their keys once and return the function that gives the stance for a frame.
  return {Acted("idle01", kIdleFrames, Loafing),
          Acted("Idle_01", kIdleFrames, Loafing),
          Lumbering("walk", {36, kWalkSpeed, .62f, .09f, 4, 16}, false),
          Lumbering("run", {22, kRunSpeed, .42f, .22f, 22, 38}, false),
          Acted("attack", kAttackFrames, Clubbing()),
          Acted("attackIdle", kGuardFrames, Panting(OgreGuard())),
          Acted("beHit", 24, Stung(OgreGuard(), 1)),
          Acted("die", 70, Toppling())};
}

Clips BossMotions() {
  // Speeds are divided by kBossScale, so that once he is enlarged by it he covers the ground at
  // the ogre's pace. His cycles take more frames, which makes each step heavier.
  return {Acted("idle01", kIdleFrames, Brooding),
          Acted("Idle_01", kIdleFrames, Brooding),
          Lumbering("walk", {44, kWalkSpeed / kBossScale, .64f, .1f, -2, 14}, true),
          Lumbering("run", {26, kRunSpeed / kBossScale, .48f, .17f, 10, 30}, true),
          Acted("attack", kAttackFrames, Smashing()),
          Acted("attackIdle", kGuardFrames, Panting(BossGuard())),
          Acted("beHit", 24, Stung(BossGuard(), .6f)),
          Acted("die", 88, Foundering())};
}

}  // namespace dw::baker::ogres
