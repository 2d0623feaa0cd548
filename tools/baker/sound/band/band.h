// Plays scores on sampled instruments.
#pragma once

#include "baker/sound/band/score.h"
#include "baker/sound/dsp/space.h"

namespace dw::baker::audio {

// General MIDI programs.
namespace midi {
constexpr int kHonkyTonkPiano = 3;
constexpr int kTubularBells = 14;
constexpr int kHarmonica = 22;
constexpr int kNylonGuitar = 24;
constexpr int kSteelGuitar = 25;
constexpr int kElectricGuitar = 27;
constexpr int kUprightBass = 32;
constexpr int kTremoloStrings = 44;
constexpr int kTimpani = 47;
constexpr int kStrings = 48;
constexpr int kChoir = 52;
constexpr int kTrumpet = 56;
constexpr int kHorns = 60;
constexpr int kWhistle = 78;
constexpr int kBanjo = 105;
constexpr int kWoodblock = 115;
constexpr int kStandardKit = 0;  // of the drums: C2 bass drum, D2 snare, F#3 tambourine, C#3 cymbal
}  // namespace midi

// Each staff is recorded alone and set to its instrument's loudness, so that the balance does not
// depend on the samples.
std::vector<Sound> PerformInStereo(const Score& score, const Space& space);
Sound Perform(const Score& score, const Space& space);

}  // namespace dw::baker::audio
