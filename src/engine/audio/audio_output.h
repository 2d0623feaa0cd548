// Where sound goes. The game behaves the same with no output at all.
#pragma once

#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace dw {

class AudioDevice;

// Sounds that start while it exists are heard through it. There is one at a time.
class AudioOutput {
 public:
  static constexpr int kLoopbackRate = 44100;

  enum class Kind {
    Speakers,
    Loopback  // for tests that listen
  };

  explicit AudioOutput(Kind kind);
  ~AudioOutput();
  AudioOutput(const AudioOutput&) = delete;
  AudioOutput& operator=(const AudioOutput&) = delete;

  // False on a machine without a sound card.
  bool IsOpen() const { return device_ != nullptr; }
  void SetVolume(float volume);
  // Loopback only: mixes the next so many seconds, as mono samples.
  std::vector<float> Listen(double seconds);

 private:
  std::shared_ptr<AudioDevice> device_;
};

// One clip sounding on the output; AudioSource keeps one.
class Voice {
 public:
  // Null when there is no output or no free voice. It is silent until it is first set running.
  static std::unique_ptr<Voice> Make(const AudioClipPtr& clip, double startSeconds);
  ~Voice();
  Voice(const Voice&) = delete;
  Voice& operator=(const Voice&) = delete;

  void Set(float volume, bool loops, bool running);

 private:
  Voice(unsigned source, AudioClipPtr clip);

  std::shared_ptr<AudioDevice> device_;
  AudioClipPtr clip_;  // keeps the device's copy of the samples
  unsigned source_;
};

}  // namespace dw
