// The town's risen dead: seven of them on one skeleton, which walks upright or crawls.
#pragma once

#include "baker/pipeline/job.h"
#include "baker/rig/clip.h"

namespace dw::baker {

void AddZombieJobs(Jobs& jobs);

namespace zombies {
Files Models();
Clips Motions();
}  // namespace zombies

}  // namespace dw::baker
