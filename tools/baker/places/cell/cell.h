/*
 * Declares the call that queues the Cell scene for baking.
 */
#pragma once

#include "baker/pipeline/job.h"

namespace dw::baker {

void AddCellJob(Jobs& jobs);

}  // namespace dw::baker
