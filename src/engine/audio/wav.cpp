/*
 * Turns sound into the bytes of a RIFF file and back. Reading checks the file header, finds the
 * format and data chunks by walking the file, and throws an Error on what it does not support.
 * Writing builds the inner chunks first and wraps them in the outer one.
 */
#include "engine/audio/wav.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

#include "engine/base/error.h"

namespace dw {
namespace {

// Lengths, the format and the samples are copied between memory and file unconverted, and the file
// stores its numbers with the low byte first.
static_assert(std::endian::native == std::endian::little);

constexpr uint16_t kPcm = 1;
constexpr uint32_t kHighestRate = 192'000;
constexpr size_t kFileHeader = 12, kChunkHeader = 8;

// The "fmt " chunk as it lies in the file.
struct Format {
  uint16_t encoding;
  uint16_t channels;
  uint32_t rate;
  uint32_t bytesPerSecond;
  uint16_t bytesPerFrame;
  uint16_t bitsPerSample;
};

template <class T>
std::string_view BytesOf(const T* values, size_t count = 1) {
  return {reinterpret_cast<const char*>(values), count * sizeof(T)};
}

// Adds no padding byte, so the contents must have an even length, as the 16-byte format and 16-bit
// samples do.
std::string Chunk(std::string_view id, std::string_view contents) {
  const uint32_t length = contents.size();
  return std::string(id).append(BytesOf(&length)).append(contents);
}

std::string_view FindChunk(std::string_view file, std::string_view id) {
  for (size_t at = kFileHeader; at + kChunkHeader <= file.size();) {
    uint32_t length;
    std::memcpy(&length, &file[at + id.size()], sizeof length);
    // The loop condition guarantees room for the chunk header, so this subtraction cannot wrap.
    if (length > file.size() - at - kChunkHeader) throw Error("the file is cut short");
    if (file.substr(at).starts_with(id)) return file.substr(at + kChunkHeader, length);
    // Chunks start at even offsets: one of length 5 is followed by a padding byte, and the step is
    // 8 + 5 + 1 = 14.
    at += kChunkHeader + length + length % 2;
  }
  throw Error("it has no '{}' chunk", id);
}

}  // namespace

SoundData SoundData::FromFloats(std::span<const float> samples, int channels, int rate) {
  SoundData sound{.channels = channels, .rate = rate};
  sound.samples.reserve(samples.size());
  for (const float sample : samples) {
    // Full scale is 32767 on both sides, so -1 gives -32767 and -32768 does not arise.
    sound.samples.push_back(std::lround(std::clamp(sample, -1.f, 1.f) * INT16_MAX));
  }
  return sound;
}

SoundData ReadWav(std::string_view bytes) {
  if (bytes.size() < kFileHeader || !bytes.starts_with("RIFF") || bytes.substr(8, 4) != "WAVE") {
    throw Error("this is not a WAV file");
  }
  Format format{};
  // Copies at most 16 bytes: a longer chunk loses its extra part, and a shorter one leaves zeros
  // behind.
  FindChunk(bytes, "fmt ").copy(reinterpret_cast<char*>(&format), sizeof format);
  if (format.encoding != kPcm || format.bitsPerSample != 16 || format.channels < 1 ||
      format.channels > 2 || format.rate < 1 || format.rate > kHighestRate) {
    throw Error("it must be 16-bit PCM, mono or stereo, at up to {} Hz", kHighestRate);
  }

  const std::string_view data = FindChunk(bytes, "data");
  SoundData sound{.channels = format.channels, .rate = static_cast<int>(format.rate)};
  // Dividing before multiplying drops an incomplete last frame: 11 bytes of stereo hold 5 samples,
  // of which 4 are kept.
  sound.samples.resize(data.size() / sizeof(int16_t) / sound.channels * sound.channels);
  data.copy(reinterpret_cast<char*>(sound.samples.data()), sound.samples.size() * sizeof(int16_t));
  return sound;
}

std::string WriteWav(const SoundData& sound) {
  const uint16_t channels = sound.channels, frameSize = channels * sizeof(int16_t);
  const uint32_t rate = sound.rate;
  const Format format{kPcm, channels, rate, rate * frameSize, frameSize, 16};
  return Chunk("RIFF", "WAVE" + Chunk("fmt ", BytesOf(&format)) +
                           Chunk("data", BytesOf(sound.samples.data(), sound.samples.size())));
}

}  // namespace dw
