#include "baker/cast/riding/rider.h"

namespace dw::baker::riding {
namespace {

using namespace biped;

// Takes the right hand from the thigh to the reins.
constexpr Vec3 kToReins{-.15f, .13f, .17f};

// Keeps the trunk upright while the saddle rocks under it. This is done at the hips, so that it
// also steadies a gun clip played on the upper body.
Pose Balance(const horse::Action& horse, float t, float share = .85f) {
  const Quat tilt = horse.Saddle(t).rotation;
  Pose pose;
  pose.turns[Body] = inverse(tilt);
  pose.turns[Pelvis] = tilt;
  return pose * share;
}

Pose Leaning(Vec3 degrees) {
  return Angles({{Spine, degrees * .65f},
                 {Chest, degrees * .35f},
                 {Neck, degrees * Vec3(-.4f, 0, -.3f)},
                 {Head, degrees * Vec3(-.45f, 0, -.3f)}});
}

Pose Looking(Vec3 degrees) {
  return Angles({{Chest, degrees * .2f}, {Neck, degrees * .3f}, {Head, degrees * .5f}});
}

Pose Idle(const horse::Action& horse, float t) {
  const float breath = 1 - Wave(t, 2);
  return Seated(
      Balance(horse, t) + Leaning({-.9f * breath, 0, 0}) + Looking({0, 6 * Wave(t, 1, .25f), 0}),
      {.left = kY * (.004f * breath)});
}

// Leans down to pat the horse's neck, then sits back and settles his hat.
Pose Fidget(const horse::Action& horse, float t) {
  const float down = Ramp(t, .06f, .22f) * (1 - Ramp(t, .46f, .6f));
  const float hat = Ramp(t, .62f, .74f) * (1 - Ramp(t, .84f, .98f));
  const Vec3 pat = Vec3(-.03f, -.08f, .46f) + Vec3(.035f, .025f, 0) * (1 + Wave(t, 11));
  const Vec3 brim(-.03f, .66f - .03f * Pulse(t, .74f, .8f, .86f), .06f);
  const Vec3 wayRound = Vec3(.08f, 0, .22f) * (4 * hat * (1 - hat));
  return Seated(
      Balance(horse, t) + Leaning(Vec3(27, -12, -5) * down) + Looking(kX * (22 * down + 9 * hat)),
      {.right = pat * down + brim * hat + wayRound});
}

// The hips go with the horse, and the shoulders follow a moment later.
Pose Walk(const horse::Action& horse, float t) {
  const Pose hips({0, .004f * Wave(t, 2, .3f), .012f * Wave(t, 2, .3f)},
                  {{Pelvis, {3 * Wave(t, 2, .05f), 3 * Wave(t), 0}}});
  return Seated(Balance(horse, t) + hips +
                    Leaning({1 + 2 * Wave(t, 2, .1f), 3 * Wave(t, 1, .6f), 2.2f * Wave(t, 1, .2f)}),
                {.left = kZ * (.018f * Wave(t, 2, .36f))});
}

// The knees take up the horse's rise and fall, and the hands give to its head.
Pose Gallop(const horse::Action& horse, float t) {
  const float give = Wave(t, 1, .6f);
  const Pose hips({0, .018f + .022f * Wave(t, 1, .2f), .01f + .03f * give},
                  {{Pelvis, {6 - 5 * give, 0, 0}}});
  const Vec3 reins(0, .02f * Wave(t, 1, .2f), .03f + .035f * give);
  return Seated(
      Balance(horse, t) + hips + Leaning({21 + 6 * Wave(t, 1, .38f), 0, 0}) + Looking(kX * -5.f) +
          Fist(Right),
      {.left = reins, .right = Vec3(.04f, .16f + .04f * Wave(t, 1, .1f), .08f + .03f * give)});
}

// Out of the saddle and low over the neck, pushing with both hands.
Pose Sprint(const horse::Action& horse, float t) {
  const float give = Wave(t, 1, .6f);
  const Pose hips({0, .055f + .025f * Wave(t, 1, .35f), -.02f + .03f * give},
                  {{Pelvis, {28, 0, 0}}});
  const Vec3 reins(0, -.01f + .025f * Wave(t, 1, .3f), .09f + .06f * give);
  return Seated(Balance(horse, t) + hips + Leaning({42 + 5 * Wave(t, 1, .42f), -3, 0}) +
                    Angles({{Spine, {14, 0, 0}}}) + Looking(kX * -14.f) + Fist(Right),
                {.left = reins, .right = kToReins + reins});
}

// The hand on the inside of the turn opens its rein, and he looks where he is going.
Pose Steering(int side, const Pose& trunk, float tug) {
  const float way = side == Right ? 1 : -1;
  const Vec3 opened = OnSide(side, {.2f, .05f, -.01f - .025f * tug});
  const Hands hands = side == Left ? Hands{opened, kToReins} : Hands{kX * .04f, kToReins + opened};
  return Seated(trunk + Leaning({0, way * 12, -way * 7}) + Looking(kY * (way * 20)) + Fist(Right),
                hands);
}

Pose PullUp(const horse::Action&, float t) {
  const float haul = Ramp(t, -.1f, .26f) * (1 - Ramp(t, .45f, .9f));
  const Vec3 reins = Vec3(0, .15f, -.13f) * haul;
  return Seated(Leaning({-19 * haul + 5 * Pulse(t, .65f, .85f, 1), 0, 0}) + Fist(Right, haul),
                {.left = reins, .right = kToReins * haul + reins});
}

// Thrown back as the horse starts, with his free arm out for balance, and then forward.
Pose Jolted(const horse::Action& horse, float t) {
  const float back = Pulse(t, 0, .25f, .65f), forward = Pulse(t, .5f, .76f, 1);
  return Seated(
      Balance(horse, t, .5f) + Leaning({-9 * back + 15 * forward, 12 * back, 6 * back}) +
          Fist(Right, -back),
      {.left = kY * (.06f * back), .right = Vec3(.36f, .5f, -.1f) * Pulse(t, 0, .32f, .95f)});
}

}  // namespace

Clips SeatedClips() {
  Clips clips;
  auto add = [&](const char* name, const horse::Action& twin, auto pose, bool loops = false) {
    const Motion motion = [=](float t) { return pose(twin, t); };
    clips.push_back({name, twin.seconds, SeenFrom(horse::Seat, motion), loops});
  };
  add("horseRideIdle01", horse::Idle(), Idle, true);
  add("horseRideIdle02", horse::Fidget(), Fidget);
  add("horseIdleForTransition", horse::IdleTransition(),
      [](const auto&, float) { return Seated(); });
  add("horseWalk", horse::Walk(), Walk);
  add("horseRun", horse::Gallop(), Gallop);
  add("horseRush", horse::Sprint(), Sprint);
  add("horseSpeedDown", horse::PullUp(), PullUp);
  add("horseBeHit", horse::Flinch(), Jolted);
  for (int side : kSides) {
    add(side == Right ? "horseTurnRight" : "horseTurnLeft", horse::TurnAtSpeed(side),
        [side](const auto&, float t) {
          return Steering(side, Leaning({19 + 2 * Wave(t, 1, .38f), 0, 0}), Wave(t));
        });
    add(side == Right ? "horseTurnRight_idle" : "horseTurnLeft_idle", horse::TurnOnTheSpot(side),
        [side](const auto& twin, float t) {
          return Steering(side, Balance(twin, t) + Leaning(kZ * (1.5f * Wave(t))), Wave(t, 2));
        });
  }
  return clips;
}

}  // namespace dw::baker::riding
