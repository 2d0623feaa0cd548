// What the rider's clips share. Places are in the space of the horse at rest.
#pragma once

#include "baker/cast/horse/motions.h"
#include "baker/cast/skeletons/biped.h"

namespace dw::baker::riding {

// The cowboy's and the npc's bones are the same as far as these clips go.
inline const Skeleton& Man() { return biped::CowboySkeleton(); }

// A pose built up from the hips outward: give it the trunk, then say where hands and feet are.
struct Figure {
  Pose pose;

  Figure(const Pose& whole) : pose(whole) {}
  Figure(Vec3 hips, std::initializer_list<BoneAngles> angles);
  operator const Pose&() const { return pose; }

  // `knee` and `elbow` are directions.
  Figure Foot(int side, Vec3 ankle, Vec3 degrees, Vec3 knee) const;
  Figure Foot(int side, const Pose& asIn) const;
  Figure InStirrup(int side) const;
  Figure Hand(int side, Vec3 wrist, Vec3 elbow) const;
  // Flat on something level, with the fingers forward.
  Figure Palm(int side, Vec3 wrist, Vec3 elbow) const;
  Figure Fist(int side, float closed = 1) const;
};

// Where the wrists are, from their usual places: the left on the reins, the right on the thigh.
struct Hands {
  Vec3 left{0}, right{0};
};
// In the saddle and the stirrups, with `trunk` laid over the usual seat.
Pose Seated(const Pose& trunk = {}, const Hands& hands = {});

// The motion as it looks from one of the horse's points.
Motion SeenFrom(Bone point, Motion motion);
// Where a man is who has the pose `standing` on one of the horse's points.
Pose StandingOn(Bone point, const Pose& standing);

Clips SeatedClips();
Clips MountingClips(const Pose& standing);
Clips FallingClips(const Pose& standing);

}  // namespace dw::baker::riding
