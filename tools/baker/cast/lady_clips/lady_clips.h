// The motions of the women, all on one skeleton.
#pragma once

#include "baker/pipeline/job.h"
#include "baker/rig/clip.h"

namespace dw::baker {

void AddLadyClipJobs(Jobs& jobs);

namespace ladies {
Clips Motions();
}  // namespace ladies

}  // namespace dw::baker
