/*
 * Combines poses and bends limbs to reach targets. A pose keeps each bone's turn and shift
 * relative to its parent; PlaceOf multiplies them up from the root to get a place in the model,
 * and Orient turns a rotation there back into a relative one. No place is cached, so each call
 * sees the changes made so far, and a bone has to be oriented after those above it.
 */
#include "baker/rig/pose.h"

namespace dw::baker {
namespace {

// A limb stops this short of straight, where its middle joint would have no direction.
constexpr float kFullStretch = .9995f;

// The turn that takes one segment and its hinge onto another.
Quat Alignment(Vec3 from, Vec3 fromHinge, Vec3 to, Vec3 toHinge) {
  // The hinge settles the twist about the segment, which the two directions alone would leave
  // open.
  return LookRotation(to, toHinge) * inverse(LookRotation(from, fromHinge));
}

}  // namespace

Pose::Pose(Vec3 offset, std::initializer_list<BoneAngles> angles) : Pose() {
  *this = With(angles).Moved(offset);
}

Pose Pose::With(std::initializer_list<BoneAngles> angles) const {
  Pose pose = *this;
  for (const auto& [bone, degrees] : angles) pose.turns.at(bone) = FromEuler(degrees);
  return pose;
}

Pose Pose::Moved(Vec3 offset, Bone bone) const {
  Pose pose = *this;
  pose.shifts.at(bone) += offset;
  return pose;
}

Pose operator+(const Pose& base, const Pose& overlay) {
  Pose sum;
  for (Bone bone = 0; bone < kMaxBones; ++bone) {
    // The overlay turns after the base, about the parent's axes, so swapping the two poses can
    // give another result.
    sum.turns[bone] = overlay.turns[bone] * base.turns[bone];
    sum.shifts[bone] = base.shifts[bone] + overlay.shifts[bone];
  }
  return sum;
}

Pose operator*(const Pose& pose, float amount) { return Mix(Pose(), pose, amount); }

Pose Mix(const Pose& from, const Pose& to, float fraction) {
  Pose pose;
  for (Bone bone = 0; bone < kMaxBones; ++bone) {
    pose.turns[bone] = normalize(glm::slerp(from.turns[bone], to.turns[bone], fraction));
    pose.shifts[bone] = mix(from.shifts[bone], to.shifts[bone], fraction);
  }
  return pose;
}

Pose Mirrored(const Skeleton& skeleton, const Pose& pose) {
  Pose mirrored;
  for (Bone bone : skeleton.Bones()) {
    mirrored.turns[skeleton[bone].twin] = Reflected(pose.turns[bone]);
    mirrored.shifts[skeleton[bone].twin] = OnSide(Left, pose.shifts[bone]);
  }
  return mirrored;
}

Pose Symmetric(const Skeleton& skeleton, const Pose& pose) {
  Pose symmetric = pose;
  for (Bone bone : skeleton.Bones()) {
    if (skeleton[bone].twin <= bone) continue;
    // The lower-numbered bone of a pair is the one read, and its reflection replaces whatever the
    // other had. This relies on the twin lying Left places further on.
    symmetric.turns[bone + Left] = Reflected(pose.turns[bone]);
    symmetric.shifts[bone + Left] = OnSide(Left, pose.shifts[bone]);
  }
  return symmetric;
}

Pose WithBranch(const Skeleton& skeleton, const Pose& base, Bone branch, const Pose& other) {
  Pose pose = base;
  for (Bone bone : skeleton.Bones()) {
    if (!skeleton.IsInBranch(bone, branch)) continue;
    pose.turns[bone] = other.turns[bone];
    pose.shifts[bone] = other.shifts[bone];
  }
  return pose;
}

Place PlaceOf(const Skeleton& skeleton, const Pose& pose, Bone bone) {
  if (bone == kNoBone) return {};
  const Joint& joint = skeleton[bone];
  // Pivots are places in the model at rest, so the parent's is taken off: with pivots at heights 1
  // and 1.4, the bone sits .4 above its parent.
  const Vec3 parentPivot = joint.parent == kNoBone ? Vec3(0) : skeleton[joint.parent].pivot;
  return PlaceOf(skeleton, pose, joint.parent) *
         Place{joint.pivot - parentPivot + pose.shifts[bone], pose.turns[bone]};
}

Place NodePlaceOf(const Skeleton& skeleton, const Pose& pose, Bone bone) {
  if (bone == kNoBone) return {};
  return PlaceOf(skeleton, pose, bone) * Place{.rotation = skeleton[bone].axes};
}

void Orient(const Skeleton& skeleton, Pose& pose, Bone bone, Quat rotation) {
  const Quat parent = PlaceOf(skeleton, pose, skeleton[bone].parent).rotation;
  pose.turns[bone] = normalize(inverse(parent) * rotation);
}

void Reach(const Skeleton& skeleton, Pose& pose, const Limb& limb, Vec3 target,
           std::optional<Vec3> pole) {
  const Place upper = PlaceOf(skeleton, pose, limb.upper);
  const Place lower = PlaceOf(skeleton, pose, limb.lower);
  const Vec3 first = lower.position - upper.position;
  const Vec3 second = PlaceOf(skeleton, pose, limb.end).position - lower.position;
  const float a = length(first), b = length(second);

  const Vec3 restLine = skeleton[limb.end].pivot - skeleton[limb.upper].pivot;
  const Vec3 restHinge = cross(restLine, limb.bend);
  const Vec3 line = Normalised(target - upper.position);
  if (!pole) {
    // Without a pole, the bend at rest is carried along by the parent and then by the shortest
    // turn onto the new line.
    const Quat parent = PlaceOf(skeleton, pose, skeleton[limb.upper].parent).rotation;
    pole = FromToRotation(parent * restLine, line) * parent * limb.bend;
  }
  const Vec3 hinge = Normalised(cross(line, *pole));

  // With both segments .5 long, a target 2 away gives a span of .9995: the limb points at it
  // without arriving.
  const float span =
      Clamp(distance(target, upper.position), abs(a - b) + .001f, (a + b) * kFullStretch);
  // By the law of cosines, segments of .5 and a span of .8 put the joint .4 along the line and .3
  // out towards the pole.
  const float along = (a * a - b * b + span * span) / (2 * span);
  const Vec3 middle =
      line * along + cross(hinge, line) * std::sqrt(std::max(0.f, a * a - along * along));
  Orient(skeleton, pose, limb.upper,
         Alignment(first, upper.rotation * restHinge, middle, hinge) * upper.rotation);
  // The upper bone goes first because Orient reads the parent's new rotation, while the segments
  // and old rotations were all measured before either moved.
  Orient(
      skeleton, pose, limb.lower,
      Alignment(second, lower.rotation * restHinge, line * span - middle, hinge) * lower.rotation);
}

void Plant(const Skeleton& skeleton, Pose& pose, const Limb& limb, const Place& target,
           std::optional<Vec3> pole) {
  // Reaching swings the end along with the limb, so its rotation has to be set afterwards.
  Reach(skeleton, pose, limb, target.position, pole);
  Orient(skeleton, pose, limb.end, target.rotation);
}

void Hold(const Skeleton& skeleton, Pose& pose, const Limb& limb, Bone mount, const Place& target,
          std::optional<Vec3> pole) {
  // Measured before the limb moves, and true afterwards only if the mount moves rigidly with the
  // end. A mount .1 beyond the end leaves the end .1 short of the target.
  const Place endFromMount =
      NodePlaceOf(skeleton, pose, mount).Inverse() * PlaceOf(skeleton, pose, limb.end);
  Plant(skeleton, pose, limb, target * endFromMount, pole);
}

}  // namespace dw::baker
