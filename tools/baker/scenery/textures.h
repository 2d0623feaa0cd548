#pragma once

#include "baker/pipeline/job.h"

namespace dw::baker {

// The pictures that all places share: lettering, grit and a wheel rut.
void AddSceneryTextureJobs(Jobs& jobs);

}  // namespace dw::baker
