// The men's clips on horseback, and of getting on, getting off and falling off. All are posed
// beside the horse as it stands at rest, and then moved into the frame of the point on which they
// play.
#pragma once

#include "baker/rig/clip.h"

namespace dw::baker {

// For the cowboy and npc skeletons. Clips that begin or end on foot do so in the pose `standing`.
Clips RidingClips(const Pose& standing);

}  // namespace dw::baker
