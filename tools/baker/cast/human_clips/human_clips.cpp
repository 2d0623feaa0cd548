#include "baker/cast/human_clips/human_clips.h"

#include "baker/cast/riding/riding.h"
#include "baker/cast/skeletons/biped.h"
#include "baker/rig/bundles.h"
#include "baker/rig/gait.h"

namespace dw::baker {
namespace {

using namespace biped;

constexpr float kWalkSeconds = Frames(28), kWalkSpeed = 1.7f;

Motion Idle(const Skeleton& skeleton) {
  // clang-format off
  const Pose stance({.015f, -.012f, 0},
      {{Pelvis, {0, 4, 3}}, {Spine, {-2, 2, 0}}, {Chest, {1, -3, -2}}, {Head, {-1, 2, 2}},
       {ArmR, {10, 0, 9}}, {ForearmR, {-28, 0, -4}}, {ArmL, {4, 0, -5}}, {ForearmL, {-18, 0, 4}}});
  const Pose breath({0, .002f, 0},
      {{Chest, {-1.2f, 0, 0}}, {Neck, {1, 0, 0}}, {ClavicleR, {0, 0, 1}}, {ClavicleL, {0, 0, -1}}});
  // clang-format on
  return [=](float t) {
    Pose pose = stance + breath * Wave(t);
    Plant(skeleton, pose, kLeg.On(Right), {{.135f, .09f, -.03f}, AngleAxis(16, kY)});
    Plant(skeleton, pose, kLeg.On(Left), {{-.16f, .09f, .04f}, AngleAxis(-16, kY)});
    return pose;
  };
}

Motion Walk(const Skeleton& skeleton) {
  Gait gait{kWalkSeconds, kZ * kWalkSpeed};
  for (int side : kSides) {
    gait.legs.push_back({.limb = kLeg.On(side),
                         .lands = .01f + .5f * side,
                         .duty = .56f,
                         .centre = OnSide(side, {-.025f, 0, -.05f}),
                         .lift = .05f,
                         .liftPeak = .3f,
                         .toe = kToeLength,
                         .heel = kHeelLength,
                         .strike = 20,
                         .push = 48,
                         .splay = side == Right ? 5.f : -5.f});
  }
  // clang-format off
  const Pose carriage = Symmetric(skeleton, {{0, -.015f, 0},
      {{Spine, {4, 0, 0}}, {Head, {-3, 0, 0}}, {ArmR, {3, 0, 5}}, {ForearmR, {-22, 0, 0}}}});
  // As the right foot lands: the shoulders and arms swing against the hips.
  const Pose swing = Angles(
      {{Pelvis, {0, -8, 0}}, {Spine, {0, 2, 0}}, {Chest, {0, 5, 0}}, {Head, {0, -6, 0}},
       {ArmR, {22, 0, 0}}, {ForearmR, {10, 0, 0}}, {ArmL, {-22, 0, 0}}, {ForearmL, {-10, 0, 0}}});
  const Pose sway({.018f, 0, 0}, {{Pelvis, {0, 0, 3}}, {Spine, {0, 0, -1}}});
  // clang-format on
  const Motion body =
      FollowThrough([=](float t) { return carriage + swing * Wave(t) + sway * Wave(t, 1, .25f); },
                    {{ForearmR, .06f}, {ForearmL, .06f}}, true);
  return [=](float t) { return Stepping(skeleton, gait, body(t), t); };
}

Files BakeHumans(const JobInputs&) {
  Files files;
  for (const Skeleton* skeleton : {&CowboySkeleton(), &NpcSkeleton()}) {
    Clips clips = RidingClips(Idle(*skeleton)(0));
    clips.push_back({"Idle_01", Frames(90), Idle(*skeleton)});
    clips.push_back({"walk", kWalkSeconds, Walk(*skeleton)});
    files.merge(CharacterBaseBundle(*skeleton, clips));
  }
  files.merge(CharacterBaseBundle(LadySkeleton(), {}));
  return files;
}

}  // namespace

void AddHumanClipJobs(Jobs& jobs) {
  jobs.push_back({.name = "cast/clips/humans", .run = BakeHumans});
}

}  // namespace dw::baker
