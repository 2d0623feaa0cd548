#pragma once

#include "baker/pipeline/job.h"

namespace dw::baker {

// The hand-written files of content/resources, which the game reads as they are.
void AddResourceJobs(Jobs& jobs);

}  // namespace dw::baker
