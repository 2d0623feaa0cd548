#pragma once

#include "baker/sound/studio/studio.h"

namespace dw::baker::audio {

// The piano, heard across a room of drinkers.
Take Saloon();

}  // namespace dw::baker::audio
