// What the surroundings add to a sound.
#pragma once

#include "baker/sound/dsp/sound.h"

namespace dw::baker::audio {

struct Space {
  float seconds;     // for the reverberation to fall by 60 dB
  float size;        // scales the paths between the walls; 1 is a hall
  float brightness;  // hertz above which the walls absorb
};

constexpr Space kOpenAir{0.6f, 1.3f, 3500};
constexpr Space kWoodenRoom{0.7f, 0.45f, 4500};
constexpr Space kHall{2.1f, 1, 5000};
constexpr Space kValley{2.6f, 2.2f, 2500};
constexpr Space kCavern{3.8f, 1.4f, 3000};

// The reverberation alone, with about the energy of the sound itself.
Sound Reverberation(const Sound& sound, const Space& space);
// The sound with that much of its reverberation.
Sound Within(const Space& space, float wetness, Sound sound);
// The sound with repeats off a far wall, each fainter by `gain`, and duller.
Sound Echoed(Sound sound, float gapSeconds, float gain, int count);

}  // namespace dw::baker::audio
