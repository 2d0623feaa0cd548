/*
 * Declares the one call that queues the canyon for baking.
 */
#pragma once

#include "baker/pipeline/job.h"

namespace dw::baker {

void AddCanyonJob(Jobs& jobs);

}  // namespace dw::baker
