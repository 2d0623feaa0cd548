// Gaits for any number of legs. Each foot follows a path on which, while it is down, it moves back
// at exactly the ground's speed, rolling from heel to toe; the legs bend to suit.
#pragma once

#include "baker/rig/motion.h"

namespace dw::baker {

struct Leg {
  Limb limb;                // its end is the ankle or fetlock, and the sole rests on y = 0
  float lands = 0;          // the fraction of the cycle at which the foot comes down
  float duty = .6f;         // how much of the cycle it stays down
  Vec3 centre{0};           // the middle of its stance, from where it is at rest
  float lift = .1f;         // metres
  float liftPeak = .45f;    // when in the swing it is highest
  float toe = 0, heel = 0;  // how far before and behind the ankle the sole rolls over
  float strike = 0;         // degrees toe-up as it lands
  float push = 0;           // degrees heel-up as it leaves
  float curl = 0;           // further degrees toe-down in mid-swing
  float splay = 0;          // degrees of yaw
  // A bone above the limb (a shoulder blade, a horse's thigh) that swings along with the foot.
  Bone girdle = kNoBone;
  float girdleSwing = 0;  // degrees per metre that the foot is ahead
  // Metres that the girdle may slide so that a leg on the ground stays as straight as it is at
  // rest. Such a leg never pulls the body down.
  float girdleGive = 0;
  // Metres that a galloping foot flies out behind after leaving, and ahead before landing.
  float trail = 0, reach = 0;
};

struct Gait {
  float seconds;  // of one cycle
  Vec3 velocity;  // of the body over the ground, in any direction
  std::vector<Leg> legs;
};

// Where the leg's end is at the fraction `t` of the cycle.
Place FootPlace(const Skeleton& skeleton, const Gait& gait, const Leg& leg, float t);

// Puts one foot at `foot`, with the girdle's help. `contact` is 1 on the ground and 0 in the air.
void SetFoot(const Skeleton& skeleton, Pose& pose, const Leg& leg, const Place& foot,
             float contact = 1);

// Puts the legs under `body`, the pose of everything else at `t`. The body is lowered as far as a
// foot on the ground needs.
Pose Stepping(const Skeleton& skeleton, const Gait& gait, Pose body, float t);

}  // namespace dw::baker
