// Hooves, saddle and the horse's own voice.
#pragma once

#include "baker/pipeline/job.h"

namespace dw::baker::audio {

Job HorseSounds();

}  // namespace dw::baker::audio
