// Wild animals, ogres and zombies.
#pragma once

#include "baker/pipeline/job.h"

namespace dw::baker::audio {

Job CreatureSounds();

}  // namespace dw::baker::audio
