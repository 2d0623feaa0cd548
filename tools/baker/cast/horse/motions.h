// What the horse does. Each action is the twin of one of its rider's, who takes his clip's length
// and the movement of the saddle from it.
#pragma once

#include "baker/cast/skeletons/horse.h"
#include "baker/rig/clip.h"
#include "baker/rig/gait.h"

namespace dw::baker::horse {

struct Action {
  float seconds;
  Motion motion;

  // How the saddle has moved from where it is at rest.
  Place Saddle(float t) const;
};

// The gaits, at 3, 6 and 10 m/s. In each the left hind hoof lands at 0.
Action Walk();
Action Gallop();
Action Sprint();
Action TurnOnTheSpot(int side);
Action TurnAtSpeed(int side);

Action Idle();
Action IdleTransition();
// Lowers its head, paws the ground and shakes its mane.
Action Fidget();
Action PullUp();
Action Flinch();
Action BeMounted(int side);
Action BeVaulted();
Action BeDismounted(int side);
// Rears, comes down on its knees at kKneesBuckle, and rolls on to its right side.
Action Collapse();
constexpr float kKneesBuckle = .4f;

Clips HorseClips();

// What the gaits and the other actions share.
Leg Foreleg(int side);
Leg HindLeg(int side);
// The neck bent by so many degrees: down, to the right, and twisted.
Pose NeckBent(Vec3 degrees);
// A wave running down the tail, at `phase` of its cycle.
Pose TailWave(Vec3 degrees, float phase);
// The head and neck as a relaxed horse carries them.
Pose AtEase();

}  // namespace dw::baker::horse
