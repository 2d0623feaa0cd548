// Motions in which the whole body goes somewhere: a climb, a fall, getting up again.
#pragma once

#include "baker/rig/motion.h"

namespace dw::baker {

// The pose with the whole body moved and turned by `by`, about the model's origin.
Pose Carried(const Skeleton& skeleton, Pose pose, const Place& by);

// Plays the keys with the ends of `limbs` travelling through space rather than swinging with their
// joints. A hand or foot that two keys have in one place stays there between them, and none dips
// below the lower of the two keys' heights.
Motion Travelling(const Skeleton& skeleton, std::vector<Key<Pose>> keys, std::vector<Limb> limbs);

}  // namespace dw::baker
