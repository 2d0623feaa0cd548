// Sound as plain data: what the baker writes and the game reads, as 16-bit PCM in a WAV file.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace dw {

struct SoundData {
  // Samples in [-1, 1]; any beyond are clipped.
  static SoundData FromFloats(std::span<const float> samples, int channels = 1, int rate = 44100);

  double Seconds() const { return static_cast<double>(samples.size()) / channels / rate; }

  int channels = 1;              // 1 or 2
  int rate = 44100;              // samples a second in each channel
  std::vector<int16_t> samples;  // interleaved
};

// Throws an Error that says what is wrong.
SoundData ReadWav(std::string_view bytes);
std::string WriteWav(const SoundData& sound);

}  // namespace dw
