// The theme, the duel, and the stings of victory and defeat.
#pragma once

#include "baker/pipeline/job.h"

namespace dw::baker::audio {

Job MusicSounds();

}  // namespace dw::baker::audio
