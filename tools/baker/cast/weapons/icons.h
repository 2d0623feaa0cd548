#pragma once

#include "baker/pipeline/job.h"

namespace dw::baker::weapons {

// A picture of every weapon from its right side, inked round like the drawn icons, as PNG files
// named for their sprites.
Files Icons();

}  // namespace dw::baker::weapons
