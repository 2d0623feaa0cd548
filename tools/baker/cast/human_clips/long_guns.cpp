/*
 * Builds the long-gun clips: unslinging, idling, firing and reloading, all but the first idle made
 * from one aim stance. LongGunClips chooses the aim's yaw by role and passes the stance to
 * builders that return a function from frame to stance, which Acted solves into poses. The left
 * hand rides the fore-end while `support` is 1, so moving the right grip or the pump brings it
 * along. A script's last key has to match the frame count given to Acted.
 */
#include "baker/cast/human_clips/repertoire.h"

namespace dw::baker::men {
namespace {

using enum Ease;

// The barrel's direction from which the aim rig starts: (0.1, 0, 1).
constexpr float kRigYaw = 5.7f;

// The butt in the shoulder and the cheek on the stock.
Stance Shouldered(float yaw) {
  // clang-format off
  const Pose trunk = Angles({{Spine, {6, 14, 0}}, {Chest, {2, 24, 0}}, {Neck, {10, -16, -8}},
                             {Head, {-2, -20 + yaw, -10}}, {ClavicleR, {0, -10, 10}},
                             {ClavicleL, {0, 10, 0}}});
  // clang-format on
  return Standing().Leaning(trunk).WithLongGun(Grip({.16f, 1.53f, .29f}, {0, yaw, 0}));
}

// Negative pitch lifts the muzzle, so the gun lies across the body, 20 degrees up and 58 to his
// left. The lean can come first because WithLongGun sets both hands anew.
Stance AtTheReady() {
  return Standing()
      .Leaning(Angles({{Spine, {2, 4, 0}}, {Chest, {0, 10, 0}}, {Head, {0, -14, 0}}}))
      .WithLongGun(Grip({.16f, 1.09f, .2f}, {-20, -58, 0}), kElbowBack);
}

// Over the shoulder, and down into the left hand. The right is on the gun from `grips` to `lifts`.
Acting Unslinging(const Stance& aim, float frames, float grips, float lifts, bool running) {
  // Scaled by 0, the lean adds nothing and he starts upright.
  const Pose lean = RunningLean() * (running ? 1 : 0);
  const Stance start = Standing().Carried(lean);
  const Stance turned = start.Carried(Angles(
      {{Spine, {4, 4, 2}}, {Chest, {2, 8, 3}}, {Head, {4, -12, 8}}, {ClavicleR, {0, 0, 14}}}));
  // Mount solves the turned stance, so the hand goes to where the gun hangs once the trunk has
  // turned.
  const Stance gripping = turned.With(Right, turned.Mount(SlungGun), kClosed, kElbowUp);
  // `fist` is a point of the chest at rest and follows the trunk; `degrees` are not turned with
  // it.
  auto swung = [&](const Stance& trunk, Vec3 fist, Vec3 degrees, Vec3 elbow) {
    return trunk.With(Right, Grip(trunk.PointOf(Chest, fist), degrees), kClosed, elbow);
  };
  // With(Left) clears the half support that Mix leaves, so the open hand waits at a place of its
  // own. The WithLongGun key after it brings support back to 1.
  const Stance catching =
      Mix(start, aim, .5f).With(Left, Grip({-.02f, 1.33f, .38f}, {-25, 45, 60}), kOpen);
  // Shares of the time after the lift: for 35 frames and a lift at 6, .48 is 6 + 29 * .48, about
  // frame 19.9.
  auto after = [&](float share) { return mix(lifts, frames, share); };
  return Script{
      {0, start},
      {grips * .4f, swung(Mix(start, turned, .4f), {.38f, 1.36f, .36f}, {-45, 10, 10}, kElbowDown),
       Linear},
      {grips * .7f,
       swung(Mix(start, turned, .8f), {.35f, 1.74f, .02f}, {-165, 10, 30}, {.8f, -.1f, 1}), Linear},
      {grips, gripping, Linear},
      {lifts, gripping.Nudged(Right, {0, 0, -.02f}), In},
      {after(.16f), swung(turned, {.35f, 1.74f, -.16f}, {-205, 10, 50}, kElbowUp), Flow},
      {after(.33f), swung(turned, {.37f, 1.7f, .14f}, {-110, 0, 10}, {1, -.2f, .5f}), Flow},
      {after(.48f), swung(catching, {.2f, 1.4f, .36f}, {-48, -8, 0}, kElbowOut), Flow},
      {after(.62f), Mix(start, aim, .85f).WithLongGun(Grip({.18f, 1.36f, .34f}, {3, -4, 0})), Flow},
      {frames, aim, Overshoot}};
}

// The kick drives the shoulder back, and the muzzle climbs about the butt.
Stance Kicked(const Stance& aim, float frame, float force) {
  // The shove peaks at frame 1.5 and the climb at 3, so the gun goes back before it tips. Both end
  // at 0 on frame 13, the length of the shooting clips.
  const Keys<float> shove{{0, 0}, {1.5f, 1, Out}, {9, -.1f}, {13, 0}};
  const Keys<float> climb{{0, 0}, {3, 1, Out}, {10, -.06f}, {13, 0}};
  const Pose rock = Angles({{Spine, {-4, 0, 0}}, {Chest, {-2, 3, 0}}, {Head, {3, -3, 0}}});
  const float rise = force * climb(frame), back = force * shove(frame);
  return aim.Carried(rock * back)
      .Nudged(Right, {0, .025f * rise, -.025f * back}, {-5.5f * rise, 0, 0});
}

Acting ShotgunBlast(const Stance& aim) {
  return [=](float frame) {
    Stance stance = Kicked(aim, frame, 1.6f);
    // The pump shortens the fore-end's reach: at .09 the left hand is .26 - .09 = .17 ahead of the
    // right.
    stance.pump = .09f * Pulse(frame, 5, 9, 13);
    return stance;
  };
}

// The hand throws the lever while the gun stays in the shoulder.
Acting RifleShot(const Stance& aim) {
  return [=](float frame) {
    // Moves the mount within the hand. Solved holds that mount at the grip, so the gun keeps still
    // and the hand moves.
    const Pose lever = Angles({{LongGun, {-28, 0, 0}}}).Moved({0, .02f, .075f}, LongGun);
    return Kicked(aim, frame, 1).Leaning(lever * Pulse(frame, 4, 8, 12.5f));
  };
}

// Two shells from the belt into the breech, and a rack of the action.
Acting Reload(const Stance& aim) {
  const Pose watch = Angles({{Chest, {5, 10, 0}}, {Neck, {10, -6, 0}}, {Head, {16, -6, 0}}});
  const Place gun = Grip({.17f, 1.17f, .22f}, {-14, -34, -30});
  const Stance low = Standing().Leaning(watch).WithLongGun(gun, kElbowBack);
  const Stance atBelt = low.With(Left, Grip({-.15f, 1.02f, .15f}, {55, 45, 0}), .7f, kElbowBack);
  // Placed relative to `gun`, so the hand stays at the same spot of it if `gun` is changed.
  const Stance over =
      low.With(Left, Grip(gun.Point({-.07f, .07f, .15f}), {5, 70, -30}), .6f, kElbowOut);
  const Stance pressed =
      over.Nudged(Left, {0, -.025f, .04f}).Nudged(Right, {0, -.012f, 0}, {3, 0, 0});
  // WithLongGun puts the left hand back on the fore-end, which racking needs: without support the
  // pump would not move it.
  const Stance raised = Mix(low, aim, .5f).WithLongGun(Grip({.18f, 1.28f, .25f}, {-34, -16, 0}));
  Stance racked = raised.Nudged(Right, {0, 0, -.02f}, {-5, 0, 0});
  racked.pump = .1f;
  return Script{{0, aim},          {8, low},         {13, atBelt},      {19, over},
                {21, pressed, In}, {27, atBelt},     {33, over},        {35, pressed, In},
                {41, raised},      {44, racked, In}, {47, raised, Out}, {56, aim, Overshoot}};
}

}  // namespace

Clips LongGunClips(Role role) {
  constexpr int kIdleFrames = 84;
  const Stance aim = Shouldered(role == Role::Cowboy ? kRigYaw : 0);
  auto breathing = [](const Stance& stance, float depth) {
    // One breath spans the clip, so the idle closes on itself.
    return [=](float frame) { return stance.Carried(Breath(frame / kIdleFrames, depth)); };
  };
  Clips clips = {Acted("rifePullgun_01", 35, Unslinging(aim, 35, 5, 6, false)),
                 Acted("rifeIdle_01", kIdleFrames, breathing(AtTheReady(), 1)),
                 Acted("rifeIdle_02", kIdleFrames, breathing(aim, .3f)),
                 Acted("rifeShootFront_R", 13, ShotgunBlast(aim)),
                 Acted("rifeShootFront_S", 13, RifleShot(aim)),
                 Acted("rifeReload_R", 56, Reload(aim))};
  if (role == Role::Cowboy) {
    clips.push_back(Acted("rifePullgun_02", 38, Unslinging(aim, 38, 5, 7, false)));
    clips.push_back(Acted("rifePullgun_02_r", 38, Unslinging(aim, 38, 5, 7, true)));
  }
  return clips;
}

}  // namespace dw::baker::men
