// Draws the maps from the places' own plans, over the hand-drawn parts in content/maps, and says
// where each place lies on them. Both come from one table (sites.h), so they cannot disagree.
//
//   Maps/World.png, Maps/Tunnel.png   the pictures
//   Maps/<Picture>Sheet.json          a template of a picture with its corners, for the map rig
//   Maps/<Place>.json                 a template of the place's MiniMapPosCtrl
#pragma once

#include "baker/pipeline/job.h"

namespace dw::baker {

// After every place.
void AddMapJobs(Jobs& jobs);

}  // namespace dw::baker
