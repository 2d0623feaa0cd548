// The motions of the women, all on one skeleton.
#pragma once

#include "baker/pipeline/job.h"

namespace dw::baker {

void AddLadyClipJobs(Jobs& jobs);

}  // namespace dw::baker
