// The models of cowboys, townsmen and ladies.
#pragma once

#include "baker/pipeline/job.h"

namespace dw::baker {

void AddPeopleJobs(Jobs& jobs);

}  // namespace dw::baker
