/*
 * Lets the baker queue the forest place as a job.
 */
#pragma once

#include "baker/pipeline/job.h"

namespace dw::baker {

void AddForestJob(Jobs& jobs);

}  // namespace dw::baker
