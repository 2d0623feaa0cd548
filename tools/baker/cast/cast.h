// Every character, animal and weapon. Each family of models or clips has a folder and a job of its
// own, so that a change rebakes only that family; the tools that they share are in baker/rig.
#pragma once

#include "baker/pipeline/job.h"

namespace dw::baker {

void AddCastJobs(Jobs& jobs);

}  // namespace dw::baker
