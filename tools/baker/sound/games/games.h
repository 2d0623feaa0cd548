// The signals of duel and race, the darts, and the card table.
#pragma once

#include "baker/pipeline/job.h"

namespace dw::baker::audio {

Job GameSounds();

}  // namespace dw::baker::audio
