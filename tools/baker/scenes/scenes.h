#pragma once

#include "baker/pipeline/job.h"

namespace dw::baker {

// Sends the scene files of content/scenes and the places that `jobs` already holds to the game:
// "scenes/resources" has the village and every scene that is no place, and "scenes/pack1" to
// "scenes/pack3" make the bundles of the outlying places, under the same paths.
void AddSceneJobs(Jobs& jobs);

}  // namespace dw::baker
