// The stuff that recipes work with: one channel of samples, and what can be done to it. Times are
// in seconds and frequencies in hertz.
#pragma once

#include <initializer_list>
#include <vector>

#include "engine/base/random.h"

namespace dw::baker::audio {

constexpr int kSampleRate = 44100;

int SampleCount(float seconds);
float GainOf(float decibels);

// The chance in a recipe. Each thread has its own, seeded anew for each recipe.
Random& Dice();

// Values spread evenly over the length of a sound, and joined by straight lines.
class Curve {
 public:
  Curve(float constant) : values_{constant} {}
  Curve(std::initializer_list<float> values) : values_(values) {}
  explicit Curve(std::vector<float> values) : values_(std::move(values)) {}
  // So many random values between the bounds, ending where it began.
  static Curve Wandering(int count, float low, float high);

  float At(float fraction) const;
  // With what was 0 at `zero`, and what was 1 at `one`.
  Curve Between(float zero, float one) const;
  // With its corners rounded off, as a living thing would glide.
  Curve Rounded() const;

 private:
  std::vector<float> values_;
};

// A second-order filter that stays stable while it is being retuned.
class Filter {
 public:
  struct Outputs {
    float low;
    float band;  // of unit gain at the centre
    float high;
  };

  void Tune(float hertz, float q);
  Outputs Step(float input);

 private:
  float slope_ = 0;
  float damping_ = 1;
  float scale_ = 1;
  float bandState_ = 0;
  float lowState_ = 0;
};

// Every treatment changes the sound in place and returns it, so that they chain.
class Sound {
 public:
  static constexpr float kFlat = 0.707f;  // the Q of a filter without a peak

  Sound() = default;
  explicit Sound(float seconds) : samples(SampleCount(seconds)) {}

  int Count() const { return static_cast<int>(samples.size()); }
  float Seconds() const { return static_cast<float>(Count()) / kSampleRate; }
  float FractionAt(int sample) const { return static_cast<float>(sample) / Count(); }
  float Peak() const;
  // The root mean square of the loudest stretch of that length.
  float Loudness(float windowSeconds) const;

  // Adds another as it is, growing to hold it.
  Sound& Add(float at, float gain, const Sound& other);
  // Adds another with its peak at `level`.
  Sound& Lay(float at, float level, const Sound& other);

  Sound& Gain(float gain);
  Sound& Shape(const Curve& gain);
  Sound& Fade(float inSeconds, float outSeconds);
  // Rises for `attack`, and then dies away by 60 dB over the rest of its length.
  Sound& Decay(float attack = 0.0005f);
  // Makes the level stagger about so many times a second; a depth of 1 reaches silence.
  Sound& Flutter(float hertz, float depth);
  // Saturates; the amount is how many times its peak overloads.
  Sound& Drive(float amount);

  Sound& LowPass(const Curve& hertz, float q = kFlat);
  Sound& BandPass(const Curve& hertz, float q = 1);
  Sound& HighPass(const Curve& hertz, float q = kFlat);

  std::vector<float> samples;

 private:
  Sound& Pass(float Filter::Outputs::*output, const Curve& hertz, float q);
};

struct Layer {
  float at;
  float level;  // of its peak
  Sound sound;
};
Sound Mix(std::initializer_list<Layer> layers);

}  // namespace dw::baker::audio
