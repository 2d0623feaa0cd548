// The wild animals. A body is drawn in profile (hide.h), given a face and feet (features.h), hung
// on a four-legged skeleton (frame.h) and set moving (moves.h); each species has a file of its own.
#pragma once

#include "baker/pipeline/job.h"

namespace dw::baker {

void AddAnimalJobs(Jobs& jobs);

}  // namespace dw::baker
