#pragma once

#include "baker/pipeline/job.h"

namespace dw::baker {

// The models that float in the world to guide the player.
void AddMarkerJobs(Jobs& jobs);

}  // namespace dw::baker
