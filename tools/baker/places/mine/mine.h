/*
 * Declares the one function that adds the mine's baking job.
 */
#pragma once

#include "baker/pipeline/job.h"

namespace dw::baker {

void AddMineJob(Jobs& jobs);

}  // namespace dw::baker
