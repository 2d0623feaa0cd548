/*
 * Turns recipes into the bytes of WAV files. The job that SoundJob returns records its recipes in
 * parallel, and Record takes each through a fixed order: seed the dice, make the take, filter it,
 * fix its length, find one gain, then bend the peaks and thin the samples to the stored rate.
 * Loudness is measured after the trimming or folding, so it is that of the sound as it will be
 * heard.
 */
#include "baker/sound/studio/studio.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/wav.h"
#include "engine/base/error.h"
#include "engine/base/maths.h"

namespace dw::baker::audio {
namespace {

constexpr float kLowestHertz = 35;
constexpr float kMomentSeconds = 0.1f;
constexpr float kInaudibleDecibels = -52;  // below the peak
constexpr float kClosingSeconds = 0.02f;

// Peaks above the knee are bent so that they stay under the ceiling. A sound is left quieter than
// its recipe asks rather than driven beyond the overload.
constexpr float kKnee = 0.6f;
constexpr float kCeiling = 0.94f;
constexpr float kOverload = 1.4f;

// The same name gives the same seed on each run, so a recipe can be baked again with the same
// draws. Overflow wraps harmlessly, as the type is unsigned.
uint64_t SeedOf(std::string_view name) {
  uint64_t seed = 0;
  for (const char letter : name) seed = seed * 131 + letter;
  return seed;
}

// Removes what the lower rate cannot hold, with a windowed sinc.
void LimitBand(Sound& sound, int divisor) {
  const int reach = 16 * divisor;
  // For Half this is 0.23 of the full rate, just under the 0.25 that the halved rate can hold.
  const float cutoff = 0.46f / divisor;
  Sound limited;
  limited.samples.resize(sound.Count() + 2 * reach);
  for (int tap = -reach; tap <= reach; ++tap) {
    // The middle tap is the limit of the formula, which would divide zero by zero there.
    const float sinc = tap == 0 ? 2 * cutoff : std::sin(kTau * cutoff * tap) / (kPi * tap);
    const float weight = sinc * (0.5f + 0.5f * std::cos(kPi * tap / reach));
    // Shifting by `reach` keeps the index from going negative; the sound comes out that much later
    // and twice that much longer.
    float* out = limited.samples.data() + tap + reach;
    for (const float sample : sound.samples) *out++ += weight * sample;
  }
  sound = std::move(limited);
}

int AudibleCount(const Sound& sound) {
  // A silent sound has a floor of 0 and is not trimmed; Record rejects it afterwards.
  const float floor = sound.Peak() * GainOf(kInaudibleDecibels);
  int count = sound.Count();
  while (count > 0 && std::abs(sound.samples[count - 1]) < floor) --count;
  return count + SampleCount(kClosingSeconds);
}

void End(Take& take, int divisor) {
  int count = take.ending == Take::Ending::DiesAway ? AudibleCount(take.channels.front())
                                                    : SampleCount(take.seconds);
  // A whole number of stored samples keeps their spacing even across the seam of a loop.
  count -= count % divisor;
  for (Sound& channel : take.channels) {
    const bool loops = take.ending == Take::Ending::Loops;
    for (int i = count; loops && i < channel.Count(); ++i) {
      // With a loop of 24 s, what sounds at 25 s is added at 1 s. The remainder also wraps a tail
      // longer than the loop itself.
      channel.samples[i % count] += channel.samples[i];
    }
    channel.samples.resize(count);
    // A loop is not faded, since that would leave a dip at its seam.
    if (!loops) channel.Fade(0.0002f, kClosingSeconds);
  }
}

float GainFor(const Take& take, float decibels) {
  const float window = take.ending == Take::Ending::Loops ? take.seconds : kMomentSeconds;
  float gain = kInfinity;
  for (const Sound& channel : take.channels) {
    // The smallest gain wins, and all channels share it, which keeps their balance. At -15 dB and
    // a loudness of 0.1 the recipe asks for 1.78, but a peak of 0.9 allows only 1.4 / 0.9 = 1.56.
    // Silence leaves the gain infinite.
    gain =
        std::min({gain, GainOf(decibels) / channel.Loudness(window), kOverload / channel.Peak()});
  }
  return gain;
}

float Limited(float sample) {
  constexpr float kRoom = kCeiling - kKnee;
  const float excess = std::abs(sample) - kKnee;
  // A sample of 0.5 passes unchanged, 1 becomes about 0.88, and 1.4, the most that GainFor allows,
  // about 0.93.
  return excess <= 0 ? sample : std::copysign(kKnee + kRoom * std::tanh(excess / kRoom), sample);
}

std::string Record(const SoundRecipe& recipe) {
  Dice() = Random(SeedOf(recipe.name));
  Take take = recipe.make();
  const int divisor = static_cast<int>(recipe.rate);
  // The filters come before the loop is closed, so that they leave no seam.
  for (Sound& channel : take.channels) {
    channel.HighPass(kLowestHertz);
    if (divisor > 1) LimitBand(channel, divisor);
  }
  End(take, divisor);

  const float gain = GainFor(take, recipe.decibels);
  if (!std::isfinite(gain)) throw Error("The sound {} is silent", recipe.name);
  std::vector<float> samples;
  // Skipping samples is possible because LimitBand has removed what would fold back as false
  // tones. End has made the channels equally long, so one index serves them all.
  for (int i = 0; i < take.channels.front().Count(); i += divisor) {
    for (const Sound& channel : take.channels)
      samples.push_back(Limited(gain * channel.samples[i]));
  }
  const int channels = static_cast<int>(take.channels.size());
  return WriteWav(SoundData::FromFloats(samples, channels, kSampleRate / divisor));
}

}  // namespace

Job SoundJob(std::string_view family, std::vector<SoundRecipe> recipes,
             std::source_location declaration) {
  const auto run = [recipes = std::move(recipes)](const JobInputs&) {
    std::vector<std::string> recordings(recipes.size());
    // Each task writes only its own slot, so no lock is needed. Recipes may run at the same time
    // and must not change anything they share.
    ParallelFor(static_cast<int>(recipes.size()),
                [&](int i) { recordings[i] = Record(recipes[i]); });
    Files files;
    for (size_t i = 0; i < recipes.size(); ++i) {
      files[fmt::format("Resources/Audio/{}.wav", recipes[i].name)] = std::move(recordings[i]);
    }
    return files;
  };
  return {.name = fmt::format("sound/{}", family), .run = run, .declaration = declaration};
}

}  // namespace dw::baker::audio
