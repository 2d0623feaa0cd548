#pragma once

#include "baker/pipeline/job.h"

namespace dw::baker {

void AddVillageJob(Jobs& jobs);
// The pop-up targets of its shooting range.
void AddRangeTargetJob(Jobs& jobs);

}  // namespace dw::baker
