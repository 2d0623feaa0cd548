// Buttons, money, chests and medicine.
#pragma once

#include "baker/pipeline/job.h"

namespace dw::baker::audio {

Job InterfaceSounds();

}  // namespace dw::baker::audio
