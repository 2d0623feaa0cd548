/*
 * Declares the pieces for the job, which calls them by name.
 */
#pragma once

#include "baker/sound/studio/studio.h"

namespace dw::baker::audio {

Take MainTheme();
Take DuelMusic();
Take VictorySting();
Take DefeatSting();

}  // namespace dw::baker::audio
