/*
 * Makes raw material for the treatments to shape. Noise, tones and impulses are written sample by
 * sample; Ring sums decaying sines; Scatter and Series call a maker once for each item and lay the
 * results over time. All but Tone and Ring draw from Dice themselves.
 */
#include "baker/sound/dsp/sources.h"

#include <cmath>
#include <complex>

#include "engine/base/maths.h"

namespace dw::baker::audio {

Sound Noise(float seconds) {
  Sound noise(seconds);
  for (float& sample : noise.samples) sample = Dice().Range(-1, 1);
  return noise;
}

Sound DarkNoise(float seconds) {
  constexpr float kMemory = 0.97f;  // falls 6 dB an octave above 200 Hz
  Sound noise = Noise(seconds);
  float last = 0;
  // Each sample takes 3% of the new noise and 97% of the last output, which also makes the result
  // much quieter than its source.
  for (float& sample : noise.samples) sample = last = Lerp(sample, last, kMemory);
  return noise;
}

Sound Tone(float seconds, const Curve& hertz, std::initializer_list<float> harmonics) {
  Sound tone(seconds);
  float phase = 0;
  for (int i = 0; i < tone.Count(); ++i) {
    int multiple = 0;
    for (const float level : harmonics) tone.samples[i] += level * std::sin(++multiple * phase);
    // Adding up the phase keeps the wave unbroken while the pitch glides. Dropping a whole turn is
    // unheard, as every harmonic is a whole multiple.
    phase += kTau * hertz.At(tone.FractionAt(i)) / kSampleRate;
    if (phase > kTau) phase -= kTau;
  }
  return tone;
}

Sound Crackle(float seconds, const Curve& perSecond) {
  Sound crackle(seconds);
  for (int i = 0; i < crackle.Count(); ++i) {
    // Each sample has a chance of the rate over 44100: about 2% at 900 a second.
    if (Dice().Value() * kSampleRate >= perSecond.At(crackle.FractionAt(i))) continue;
    const float strength = Dice().Range(-1, 1);
    // Cubing keeps the sign and thins out the strong ones: 0.5 falls to 0.125.
    crackle.samples[i] = strength * strength * strength;
  }
  return crackle;
}

Sound Pulses(float seconds, const Curve& perSecond, float unevenness) {
  Sound pulses(seconds);
  for (int i = 0; i < pulses.Count();) {
    pulses.samples[i] = Dice().Range(0.6f, 1);
    const float stray = 1 + Dice().Range(-unevenness, unevenness);
    // At 100 a second and an unevenness of 0.1, gaps run from 397 to 485 samples. A gap has to
    // round to at least one sample for the loop to advance.
    i += SampleCount(stray / perSecond.At(pulses.FractionAt(i)));
  }
  return pulses;
}

Sound Ring(float hertz, float seconds, std::initializer_list<Mode> modes) {
  constexpr float kHighestHeard = 18000;
  Sound ring(seconds);
  for (const Mode& mode : modes) {
    // Modes near or above half the sample rate would fold back as false, lower tones.
    if (hertz * mode.ratio > kHighestHeard) continue;
    Sound partial(seconds * mode.life);
    const auto turn = std::polar(1.0, double{kTau} * hertz * mode.ratio / kSampleRate);
    std::complex<double> phasor = 1;
    // Turning a point round the circle spares a sine for each sample, and doubles keep its radius
    // from drifting.
    for (float& sample : partial.samples) sample = static_cast<float>((phasor *= turn).imag());
    ring.Add(0, mode.level, partial.Decay(0.0002f));
  }
  return ring;
}

Sound Scatter(float seconds, int count, const std::function<Sound()>& make) {
  Sound scatter;
  for (int i = 0; i < count; ++i) {
    // Each item has its own slot and starts in the first 80% of it: six over 0.3 s get slots of 50
    // ms and start up to 40 ms in.
    const float at = (i + Dice().Range(0, 0.8f)) * seconds / count;
    const float level = Dice().Range(0.35f, 1);
    scatter.Lay(at, level, make());
  }
  return scatter;
}

// Only the levels and whatever the maker draws vary here; the starts are exact.
Sound Series(int count, float gapSeconds, const std::function<Sound()>& make) {
  Sound series;
  for (int i = 0; i < count; ++i) {
    const float level = Dice().Range(0.7f, 1);
    series.Lay(i * gapSeconds, level, make());
  }
  return series;
}

}  // namespace dw::baker::audio
