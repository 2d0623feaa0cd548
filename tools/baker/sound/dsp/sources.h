// Where sounds begin: noise, tones, trains of impulses and struck bodies.
#pragma once

#include <functional>

#include "baker/sound/dsp/sound.h"

namespace dw::baker::audio {

Sound Noise(float seconds);
// Noise with most of its power low down, as wind and distant rumble have.
Sound DarkNoise(float seconds);
// `harmonics` are the levels of the fundamental and its multiples.
Sound Tone(float seconds, const Curve& hertz, std::initializer_list<float> harmonics = {1});
// Impulses at random moments, mostly faint with a few strong ones.
Sound Crackle(float seconds, const Curve& perSecond);
// Impulses in a row; each gap strays by up to that fraction.
Sound Pulses(float seconds, const Curve& perSecond, float unevenness);

// One way in which a body vibrates.
struct Mode {
  float ratio;  // of its frequency to the body's
  float level;
  float life;  // as a fraction of the body's
};
Sound Ring(float hertz, float seconds, std::initializer_list<Mode> modes);

// Many of a kind, strewn over a time at uneven levels, but never all in a heap.
Sound Scatter(float seconds, int count, const std::function<Sound()>& make);
// Several of a kind at a steady pace.
Sound Series(int count, float gapSeconds, const std::function<Sound()>& make);

}  // namespace dw::baker::audio
