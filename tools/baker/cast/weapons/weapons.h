// The sixteen guns and eight knives.
#pragma once

#include "baker/pipeline/job.h"

namespace dw::baker {

void AddWeaponJobs(Jobs& jobs);

}  // namespace dw::baker
