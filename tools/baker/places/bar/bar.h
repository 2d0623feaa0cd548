/*
 * Lets the bar's scene and its dart model join the job list.
 */
#pragma once

#include "baker/pipeline/job.h"

namespace dw::baker {

void AddBarJob(Jobs& jobs);

}  // namespace dw::baker
