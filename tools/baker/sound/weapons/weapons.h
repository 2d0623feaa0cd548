// Guns near and far, their handling and reloading, and the knife.
#pragma once

#include "baker/pipeline/job.h"

namespace dw::baker::audio {

Job WeaponSounds();

}  // namespace dw::baker::audio
