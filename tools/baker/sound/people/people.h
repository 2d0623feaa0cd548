// The player's steps and cries, and the voices and work of the others.
#pragma once

#include "baker/pipeline/job.h"

namespace dw::baker::audio {

Job PeopleSounds();

}  // namespace dw::baker::audio
