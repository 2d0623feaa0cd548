#include "baker/cast/human_clips/repertoire.h"
#include "baker/cast/human_clips/stagecraft.h"

namespace dw::baker::men {
namespace {

constexpr float kWalkSeconds = Frames(28), kWalkSpeed = 1.7f;
constexpr float kRunSeconds = Frames(22), kRunSpeed = 3.75f;
// When the game plays the right footstep.
constexpr float kRightLands = .01f, kRightLandsBackward = .49f;

// `right` is the right leg, which the left follows by half a cycle.
Motion OnLegs(Motion body, float seconds, float speed, Leg right) {
  right.toe = kToeLength;
  right.heel = kHeelLength;
  const Gait gait{seconds, kZ * speed, {right, OtherLeg(right)}};
  return [=](float t) { return Stepping(CowboySkeleton(), gait, body(t), t); };
}

Motion Walk() {
  // clang-format off
  const Pose carriage = Symmetric(CowboySkeleton(), {{0, -.015f, 0},
      {{Spine, {4, 0, 0}}, {Head, {-3, 0, 0}}, {ArmR, {3, 0, 8}}, {ForearmR, {-24, 0, 0}}}}) +
      Fist(Right, .4f) + Fist(Left, .4f);
  // As the right foot lands: the shoulders and arms swing against the hips.
  const Pose swing = Angles(
      {{Pelvis, {0, -8, 0}}, {Spine, {0, 2, 0}}, {Chest, {0, 5, 0}}, {Head, {0, -6, 0}},
       {ArmR, {22, 0, 0}}, {ForearmR, {10, 0, 0}}, {ArmL, {-22, 0, 0}}, {ForearmL, {-10, 0, 0}}});
  const Pose sway({.018f, 0, 0}, {{Pelvis, {0, 0, 3}}, {Spine, {0, 0, -1}}});
  // clang-format on
  const Motion body =
      FollowThrough([=](float t) { return carriage + swing * Wave(t) + sway * Wave(t, 1, .25f); },
                    {{ForearmR, .06f}, {ForearmL, .06f}}, true);
  return OnLegs(body, kWalkSeconds, kWalkSpeed,
                {.limb = kLeg,
                 .lands = kRightLands,
                 .duty = .56f,
                 .centre = {-.025f, 0, -.05f},
                 .lift = .05f,
                 .liftPeak = .3f,
                 .strike = 20,
                 .push = 48,
                 .splay = 5});
}

// 1 when the right leg is farthest ahead, a little before it lands.
float Stride(float t) { return Wave(t, 1, -.1f); }
// 1 when a leg bears the most weight.
float Load(float t) { return Wave(t, 2, .14f); }

// `twist` is how freely the shoulders swing against the hips.
Pose RunningTrunk(float t, float twist) {
  const Pose carriage({0, -.028f, .04f}, {{Pelvis, {11, 0, 0}}});
  const Pose hips = Angles({{Pelvis, {0, -10, 0}}});
  const Pose shoulders = Angles({{Spine, {0, 4, 0}}, {Chest, {0, 10, 0}}, {Head, {0, -12, 0}}});
  const Pose sink({0, -.028f, 0}, {{Spine, {1.5f, 0, 0}}, {Chest, {1, 0, 0}}});
  const Pose nod = Angles({{Head, {-2, 0, 0}}});
  const Pose sway({.014f, 0, 0}, {{Pelvis, {0, 0, 4}}, {Spine, {0, 0, -1.5f}}});
  return carriage + RunningLean() + (hips + shoulders * twist) * Stride(t) + sink * Load(t) +
         nod * Load(t + .03f) + sway * Wave(t, 1, .16f);
}

// `ahead` is 1 when the right arm is fully forward and -1 when it is fully back.
Pose PumpingArms(float ahead, float elbowAhead) {
  auto arm = [](float swing, float elbow) {
    return Angles({{ClavicleR, {0, -5 * swing, 0}},
                   {ArmR, {6 - 44 * swing, -10 - 8 * swing, 13}},
                   {ForearmR, {-86 - 16 * elbow, 0, 0}}}) +
           Fist(Right, .85f);
  };
  return arm(ahead, elbowAhead) + Mirrored(CowboySkeleton(), arm(-ahead, -elbowAhead));
}

Motion Running(Motion body) {
  return OnLegs(std::move(body), kRunSeconds, kRunSpeed,
                {.limb = kLeg,
                 .lands = kRightLands,
                 .duty = .29f,
                 .centre = {-.045f, 0, -.085f},
                 .lift = .33f,
                 .liftPeak = .44f,
                 .strike = 12,
                 .push = 52,
                 .curl = 38,
                 .splay = 4});
}

Pose EmptyHanded(float t) {
  return RunningTrunk(t, 1) + PumpingArms(-Stride(t), -Stride(t - .05f));
}

// Muzzles up, which suits a left hand with or without a gun.
Pose WithPistols(float t) {
  Stance stance(RunningTrunk(t, .7f), {}, {});
  for (int side : kSides) {
    const float ahead = side == Right ? -Stride(t) : Stride(t);
    const Vec3 fist(.27f - .02f * ahead, 1.25f + .06f * ahead - .03f * Load(t - .04f),
                    .39f + .11f * ahead);
    stance =
        stance.With(side, Grip(OnSide(side, fist), {-38 - 14 * ahead + 4 * Load(t - .08f), 0, 0}));
  }
  return stance.Solved();
}

// Across the chest, rocking with the shoulders.
Pose WithLongGun(float t) {
  const Stance port = Stance(Angles({{Chest, {0, 8, 0}}, {Head, {0, -8, 0}}}), {}, {})
                          .WithLongGun(Grip({.13f, 1.17f, .22f}, {-30, -66, 0}));
  return port.Carried(RunningTrunk(t, .8f))
      .Nudged(Right, {0, -.012f * Load(t - .05f), -.03f * Stride(t)}, {3 * Load(t - .1f), 0, 0})
      .Solved();
}

// On the balls of the feet, with the chest kept over them.
Motion RunBack() {
  auto body = [](float t) {
    const float stride = Wave(t, 1, .93f);
    const Pose carriage({0, -.065f, -.02f}, {{Pelvis, {8, 0, 0}}, {Spine, {3, 0, 0}}});
    const Pose twist = Angles({{Pelvis, {0, -8, 0}}, {Chest, {0, 7, 0}}, {Head, {0, -7, 0}}});
    return (carriage + twist * stride + PumpingArms(-.55f * stride, -.5f * stride))
        .Moved(kY * (-.026f * Wave(t, 2, .12f)));
  };
  return OnLegs(body, kRunSeconds, -kRunSpeed,
                {.limb = kLeg,
                 .lands = kRightLandsBackward,
                 .duty = .27f,
                 .centre = {-.02f, 0, -.08f},
                 .lift = .17f,
                 .liftPeak = .62f,
                 .strike = -42,
                 .push = -6,
                 .curl = 14,
                 .splay = 5});
}

}  // namespace

Clips GaitClips(Role role) {
  Clips clips = {{"walk", kWalkSeconds, Walk()},
                 {"run", kRunSeconds, Running(EmptyHanded)},
                 {"run_h", kRunSeconds, Running(WithPistols)},
                 {"run_r", kRunSeconds, Running(WithLongGun)}};
  if (role == Role::Cowboy) clips.push_back({"run_b", kRunSeconds, RunBack()});
  return clips;
}

}  // namespace dw::baker::men
