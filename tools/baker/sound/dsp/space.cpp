/*
 * Builds reverberation and separate echoes out of plain sample delays. A sound is first smeared by
 * a chain of all-pass filters, then sent round eight delay paths that mix into one another and
 * lose level and treble on the way. Within adds the result to the dry sound, while Echoed uses
 * just the smearing.
 */
#include "baker/sound/dsp/space.h"

#include <array>
#include <cmath>

#include "engine/base/maths.h"

namespace dw::baker::audio {
namespace {

// No two have a small common multiple, so that their repeats never fall together.
constexpr std::array kPathSeconds{0.0297f, 0.0371f, 0.0411f, 0.0437f,
                                  0.0533f, 0.0599f, 0.0677f, 0.0793f};
constexpr std::array kDiffuserSeconds{0.0047f, 0.0036f, 0.0127f, 0.0093f};

class Delay {
 public:
  explicit Delay(float seconds) : line_(SampleCount(seconds)) {}

  // Read this before Push: it is the sample stored one whole line length ago, and Push writes over
  // it.
  float Oldest() const { return line_[place_]; }
  void Push(float sample) {
    line_[place_] = sample;
    if (++place_ == line_.size()) place_ = 0;
  }

 private:
  std::vector<float> line_;
  size_t place_ = 0;
};

// Smears each click into a burst, and leaves the spectrum as it is.
void Diffuse(Sound& sound) {
  constexpr float kFeedback = 0.62f;
  constexpr float kFloor = 1e-15f;  // far above the slow denormal numbers
  for (const float seconds : kDiffuserSeconds) {
    Delay delay(seconds);
    for (float& sample : sound.samples) {
      const float inner = sample + kFloor + kFeedback * delay.Oldest();
      // The same factor is fed back above and subtracted here, which is what makes the filter an
      // all-pass.
      sample = delay.Oldest() - kFeedback * inner;
      delay.Push(inner);
    }
  }
}

struct Path {
  Delay delay;
  float gain;
  float arriving = 0;
};

}  // namespace

// A network of delays, each of which feeds all the others.
Sound Reverberation(const Sound& sound, const Space& space) {
  std::vector<Path> paths;
  for (const float unit : kPathSeconds) {
    const float seconds = unit * space.size;
    // In kHall the first path takes 0.0297 s, so it loses about 0.85 dB a trip, which adds up to
    // 60 dB in 2.1 s.
    paths.push_back({Delay(seconds), GainOf(-60 * seconds / space.seconds)});
  }
  const float absorbed = std::exp(-kTau * space.brightness / kSampleRate);

  Sound wet = Sound(sound.Seconds() + space.seconds).Add(0, 1, sound).HighPass(120);
  Diffuse(wet);
  for (float& sample : wet.samples) {
    float sum = 0;
    for (Path& path : paths) {
      path.arriving = Lerp(path.gain * path.delay.Oldest(), path.arriving, absorbed);
      sum += path.arriving;
    }
    // Taking a quarter of the sum from each of the eight paths is a reflection, which keeps their
    // energy, so the decay is set by the gains and the absorption alone.
    const float shared = 2 * sum / paths.size();
    float sign = 1;
    for (Path& path : paths) path.delay.Push(path.arriving - shared + (sign *= -1) * sample);
    sample = sum;
  }

  const float window = wet.Seconds();
  return wet.Gain(sound.Loudness(window) / wet.Loudness(window)).Fade(0, space.seconds / 4);
}

Sound Within(const Space& space, float wetness, Sound sound) {
  return sound.Add(0, wetness, Reverberation(sound, space));
}

Sound Echoed(Sound sound, float gapSeconds, float gain, int count) {
  constexpr float kWallHertz = 2200;
  Sound echo = sound;
  // The same copy is dulled, weakened and smeared again on each turn, so a gain of 0.5 gives
  // repeats at 0.5, 0.25 and 0.125.
  for (int i = 1; i <= count; ++i) {
    Diffuse(echo.LowPass(kWallHertz).Gain(gain));
    sound.Add(i * gapSeconds * Dice().Range(0.93f, 1.07f), 1, echo);
  }
  return sound;
}

}  // namespace dw::baker::audio
