// The motions of cowboys, townsmen and ladies.
#pragma once

#include "baker/pipeline/job.h"

namespace dw::baker {

void AddHumanClipJobs(Jobs& jobs);

}  // namespace dw::baker
