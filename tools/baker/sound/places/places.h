// The ambience of each place, as env_<scene>.
#pragma once

#include "baker/pipeline/job.h"

namespace dw::baker::audio {

Job PlaceSounds();

}  // namespace dw::baker::audio
