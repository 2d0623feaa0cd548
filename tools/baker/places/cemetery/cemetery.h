#pragma once

#include "baker/pipeline/job.h"

namespace dw::baker {

void AddCemeteryJob(Jobs& jobs);

}  // namespace dw::baker
