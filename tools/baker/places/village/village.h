#pragma once

#include "baker/pipeline/job.h"

namespace dw::baker {

void AddVillageJob(Jobs& jobs);

}  // namespace dw::baker
