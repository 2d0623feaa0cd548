// What the motions of men, women and monsters have in common: walking, falling and lying still.
#pragma once

#include "baker/cast/human_clips/stance.h"
#include "baker/rig/gait.h"

namespace dw::baker::men {

// The left leg that matches a right one, half a cycle later.
Leg OtherLeg(Leg right);
// One cycle of `body` carried on these legs at `speed`, in metres a second.
Clip Striding(std::string name, const Skeleton& skeleton, int frames, float speed, Motion body,
              std::vector<Leg> legs);

// An overlay that bends the back and turns the head, each along its whole length.
Pose Bent(Vec3 back, Vec3 head = {});
// `stance` with the hips at `hips`, the whole body turned by `tilt`, and the back bowed. The arms
// go along.
Stance Tumbled(const Stance& stance, Vec3 hips, Vec3 tilt, float bow, Vec3 head);
// Takes the feet as well as the hands from the pose: for a body that does not stand on them.
Stance Slack(const Skeleton& skeleton, const Pose& pose);
// A foot that lies on its heel, its toe or its side.
Place Lying(Vec2 at, Vec3 degrees);
// A hand pressed to a point of the chest at rest.
Stance Clutching(const Stance& stance, int side, Vec3 wound);
// The last bounce of a body that has hit the ground on frame `lands`.
Acting Settling(Acting fall, float lands, float nod);
// The same for a fall by way of the knees, which hold the hips up rather than sink into the ground.
Acting Collapsing(Acting fall, float lands, float nod);

}  // namespace dw::baker::men
