/*
 * Carries out the work on curves, filters and samples. The three filter calls share Pass, which
 * runs a fresh Filter along the sound and retunes it from a curve as it goes. Mix goes through
 * Lay, which scales a layer by its peak, and Lay through Add, which places it and grows the sound.
 * Treatments work in place, so their order in a chain matters. The random ones draw from the
 * calling thread's Dice.
 */
#include "baker/sound/dsp/sound.h"

#include <algorithm>
#include <cmath>

#include "engine/base/maths.h"

namespace dw::baker::audio {
namespace {

// Retuning costs a tangent, so it is done only every 16 samples, or about every 0.36 ms.
constexpr int kSamplesPerTuning = 16;
// 19845 Hz. The tangent in Tune runs off to infinity at half the sample rate, so the tuning stops
// short of it.
constexpr float kHighestTuning = 0.45f * kSampleRate;
// Keeps a filter's state out of the denormal numbers, which are very slow.
constexpr float kBias = 1e-18f;

}  // namespace

int SampleCount(float seconds) { return RoundToInt(seconds * kSampleRate); }

// For amplitudes, not power: 20 dB is 10 times, and -6 dB about a half.
float GainOf(float decibels) { return std::pow(10.f, decibels / 20); }

Random& Dice() {
  thread_local Random dice;
  return dice;
}

// Gives one value more than the count, since the first is repeated at the end.
Curve Curve::Wandering(int count, float low, float high) {
  Curve curve = Dice().Range(low, high);
  for (int i = 1; i < count; ++i) curve.values_.push_back(Dice().Range(low, high));
  curve.values_.push_back(curve.values_.front());
  return curve;
}

// A curve needs at least one value. With four, a fraction of 0.5 lands at place 1.5, midway
// between the second and third. The minimum below keeps a fraction of 1 from reading past the end.
float Curve::At(float fraction) const {
  const size_t last = values_.size() - 1;
  const float place = Clamp01(fraction) * last;
  const auto before = static_cast<size_t>(place);
  return Lerp(values_[before], values_[std::min(before + 1, last)], place - before);
}

// Values outside 0 to 1 follow the same straight line, so Between(0, 0.5) halves a pitch in hertz.
Curve Curve::Between(float zero, float one) const {
  Curve curve = *this;
  for (float& value : curve.values_) value = zero + (one - zero) * value;
  return curve;
}

Curve Curve::Rounded() const {
  constexpr int kPointsPerValue = 8;
  const int last = kPointsPerValue * static_cast<int>(values_.size());
  const float reach = 0.3f / values_.size();
  std::vector<float> rounded;
  for (int i = 0; i <= last; ++i) {
    const float along = static_cast<float>(i) / last;
    float sum = 0;
    // Averages five readings around each point. At clamps the fraction, so near the ends the
    // outermost value is counted more than once.
    for (const float offset : {-1.f, -0.5f, 0.f, 0.5f, 1.f}) sum += At(along + offset * reach);
    rounded.push_back(sum / 5);
  }
  return Curve(rounded);
}

// Leaves the two states alone, so that a sweep goes on from where the filter was, without a click.
void Filter::Tune(float hertz, float q) {
  slope_ = std::tan(kPi * std::min(hertz, kHighestTuning) / kSampleRate);
  damping_ = 1 / q;
  scale_ = 1 / (1 + slope_ * (slope_ + damping_));
}

Filter::Outputs Filter::Step(float input) {
  // The high output is solved first, with the feedback of this same sample already in it through
  // the scale; band and low then follow from it.
  const float high = (input + kBias - (slope_ + damping_) * bandState_ - lowState_) * scale_;
  const float band = slope_ * high + bandState_;
  const float low = slope_ * band + lowState_;
  bandState_ = band + slope_ * high + kBias;
  lowState_ = low + slope_ * band;
  // The raw band peaks at Q, and multiplying by 1 / Q brings its centre back to unit gain.
  return {low, band * damping_, high};
}

float Sound::Peak() const {
  float peak = 0;
  for (const float sample : samples) peak = std::max(peak, std::abs(sample));
  return peak;
}

// Slides a window along by adding the newest sample's energy and dropping the oldest, in doubles
// to keep rounding small. The sum is divided by the full window even for a shorter sound: a
// constant 1 lasting half a window gives 0.71.
float Sound::Loudness(float windowSeconds) const {
  const int window = SampleCount(windowSeconds);
  const auto energyAt = [&](int i) { return i < 0 ? 0.0 : double{samples[i]} * samples[i]; };
  double energy = 0;
  double greatest = 0;
  for (int i = 0; i < Count(); ++i) {
    energy += energyAt(i) - energyAt(i - window);
    greatest = std::max(greatest, energy);
  }
  return static_cast<float>(std::sqrt(greatest / window));
}

Sound& Sound::Add(float at, float gain, const Sound& other) {
  const int first = SampleCount(std::max(at, 0.f));
  // New samples start at zero, and the sound never gets shorter. A negative time counts as 0.
  samples.resize(std::max(Count(), first + other.Count()));
  for (int i = 0; i < other.Count(); ++i) samples[first + i] += gain * other.samples[i];
  return *this;
}

Sound& Sound::Lay(float at, float level, const Sound& other) {
  const float peak = other.Peak();
  // A silent sound has no peak to scale by, so it is left out and does not lengthen this one.
  return peak > 0 ? Add(at, level / peak, other) : *this;
}

Sound& Sound::Gain(float gain) {
  for (float& sample : samples) sample *= gain;
  return *this;
}

Sound& Sound::Shape(const Curve& gain) {
  for (int i = 0; i < Count(); ++i) samples[i] *= gain.At(FractionAt(i));
  return *this;
}

Sound& Sound::Fade(float inSeconds, float outSeconds) {
  const int in = std::min(SampleCount(inSeconds), Count());
  const int out = std::min(SampleCount(outSeconds), Count());
  // A quarter sine, so that two noises fading across each other keep their power.
  for (int i = 0; i < in; ++i) samples[i] *= std::sin(kPi / 2 * i / in);
  // Counts from the end, so the last sample becomes exactly 0. A length of 0 skips its loop and
  // never divides.
  for (int i = 0; i < out; ++i) samples[Count() - 1 - i] *= std::sin(kPi / 2 * i / out);
  return *this;
}

Sound& Sound::Decay(float attack) {
  const int first = SampleCount(attack);
  // Spreads the 60 dB evenly: over 1000 samples each one loses 0.06 dB. The minimum of 1 covers an
  // attack as long as the sound.
  const float step = GainOf(-60.f / std::max(Count() - first, 1));
  float gain = 1;
  for (int i = first; i < Count(); ++i) samples[i] *= gain *= step;
  // At -60 dB the end is not yet silent, so the last tenth is faded to zero.
  return Fade(attack, Seconds() / 10);
}

Sound& Sound::Flutter(float hertz, float depth) {
  // The 2 keeps even a very short sound moving. At 22 Hz, half a second asks for 13 values; a
  // depth of 0.45 keeps them between 0.55 and 1.
  return Shape(Curve::Wandering(RoundToInt(hertz * Seconds()) + 2, 1 - depth, 1));
}

Sound& Sound::Drive(float amount) {
  const float gain = amount / Peak();
  // The loudest sample ends at tanh(amount), however loud it was before: 0.83 for an amount of
  // 1.2.
  for (float& sample : samples) sample = std::tanh(sample * gain);
  return *this;
}

Sound& Sound::LowPass(const Curve& hertz, float q) { return Pass(&Filter::Outputs::low, hertz, q); }

Sound& Sound::BandPass(const Curve& hertz, float q) {
  return Pass(&Filter::Outputs::band, hertz, q);
}

Sound& Sound::HighPass(const Curve& hertz, float q) {
  return Pass(&Filter::Outputs::high, hertz, q);
}

Sound& Sound::Pass(float Filter::Outputs::*output, const Curve& hertz, float q) {
  Filter filter;
  for (int i = 0; i < Count(); ++i) {
    if (i % kSamplesPerTuning == 0) filter.Tune(hertz.At(FractionAt(i)), q);
    samples[i] = filter.Step(samples[i]).*output;
  }
  return *this;
}

Sound Mix(std::initializer_list<Layer> layers) {
  Sound mix;
  for (const Layer& layer : layers) mix.Lay(layer.at, layer.level, layer.sound);
  return mix;
}

}  // namespace dw::baker::audio
