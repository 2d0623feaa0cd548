// The one horse that all ride: its model, its six coats and its clips. The rider's side of those
// clips is in cast/riding.
#pragma once

#include "baker/pipeline/job.h"

namespace dw::baker {

void AddHorseJobs(Jobs& jobs);

}  // namespace dw::baker
