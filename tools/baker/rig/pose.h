// Poses are tables of plain angles about the model's axes, each on top of its parent's: +x tips the
// top of a bone forward (so it swings a hanging limb back), +y turns right, +z lifts the right
// side.
#pragma once

#include <initializer_list>
#include <optional>

#include "baker/rig/skeleton.h"

namespace dw::baker {

struct BoneAngles {
  Bone bone;
  Vec3 degrees;
};

struct Pose {
  std::array<Quat, kMaxBones> turns;
  std::array<Vec3, kMaxBones> shifts{};  // of each pivot; shifts[0] moves the whole body

  Pose() { turns.fill(kNoRotation); }
  Pose(Vec3 offset, std::initializer_list<BoneAngles> angles);

  // With these bones' angles replaced.
  Pose With(std::initializer_list<BoneAngles> angles) const;
  Pose Moved(Vec3 offset, Bone bone = 0) const;
};

inline Pose Angles(std::initializer_list<BoneAngles> angles) { return {Vec3(0), angles}; }

// Layers one pose on another, as in `stance + breath * Wave(t)`.
Pose operator+(const Pose& base, const Pose& overlay);
inline Pose& operator+=(Pose& base, const Pose& overlay) { return base = base + overlay; }
Pose operator*(const Pose& pose, float amount);
// Goes on beyond the two for a fraction outside [0, 1].
Pose Mix(const Pose& from, const Pose& to, float fraction);

// Left for right.
Pose Mirrored(const Skeleton& skeleton, const Pose& pose);
// The pose of a right side, with the left side made to match.
Pose Symmetric(const Skeleton& skeleton, const Pose& pose);
// `base`, with `branch` and all that follows it taken from `other`.
Pose WithBranch(const Skeleton& skeleton, const Pose& base, Bone branch, const Pose& other);

// Where a bone is in model space.
struct Place {
  Vec3 position{0};
  Quat rotation = kNoRotation;

  Vec3 Point(Vec3 local) const { return position + rotation * local; }
  Place operator*(const Place& local) const {
    return {Point(local.position), rotation * local.rotation};
  }
  Place Inverse() const { return {inverse(rotation) * -position, inverse(rotation)}; }
};

// The bone's pivot, and how far it has turned from rest.
Place PlaceOf(const Skeleton& skeleton, const Pose& pose, Bone bone);
// The same with the node's own axes: for a mount point, the place of what is attached to it.
Place NodePlaceOf(const Skeleton& skeleton, const Pose& pose, Bone bone);
// Turns a bone so that it has turned by `rotation` from rest, whatever its parents do.
void Orient(const Skeleton& skeleton, Pose& pose, Bone bone, Quat rotation);

// A leg or an arm. Bones that lie between these three keep the angles that they have.
struct Limb {
  Bone upper, lower, end;
  Vec3 bend;  // where the middle joint points at rest: +Z for a knee, -Z for an elbow or a hock

  Limb On(int side) const { return {upper + side, lower + side, end + side, OnSide(side, bend)}; }
};

// Bends the limb so that its end's pivot is at `target`, or as near as it gets. The middle joint
// points toward `pole`, a direction; without one it swings along with the limb.
void Reach(const Skeleton& skeleton, Pose& pose, const Limb& limb, Vec3 target,
           std::optional<Vec3> pole = {});
// Reaches, and orients the end: a foot on the ground, a hand on a saddle horn.
void Plant(const Skeleton& skeleton, Pose& pose, const Limb& limb, const Place& target,
           std::optional<Vec3> pole = {});
// Bends the limb so that `mount`, which follows its end, has the NodePlaceOf `target`: for a gun,
// {grip, LookRotation(barrel)}.
void Hold(const Skeleton& skeleton, Pose& pose, const Limb& limb, Bone mount, const Place& target,
          std::optional<Vec3> pole = {});

}  // namespace dw::baker
