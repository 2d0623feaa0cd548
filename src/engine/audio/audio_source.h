// Sound sources. Each is one voice, without a place in the world. Whether it plays, and where it
// has got to, are kept on the engine's real clock: they ignore the time scale, and are the same
// with and without a sound device.
//
//   "AudioSource": {"clip": "Audio/env", "loop": true, "volume": 0.8, "playOnEnable": false}
#pragma once

#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_output.h"
#include "engine/scene/component.h"

namespace dw {

class AudioSource final : public Component {
 public:
  void Describe(Fields& fields) override;

  const AudioClipPtr& Clip() const { return clip_; }
  // Stops it.
  void SetClip(AudioClipPtr clip);
  bool Loops() const { return loop_; }
  void SetLoops(bool loops);
  float Volume() const { return volume_; }
  void SetVolume(float volume);  // clamped to [0, 1]

  // Starts from the beginning, also when it is playing. It counts as playing during the delay. Does
  // nothing without a clip, or while the component is not running.
  void Play(float delaySeconds = 0);
  void Stop();
  bool IsPlaying() const { return playing_; }

  // Seconds into the clip. Setting it moves a source that is playing, and no other.
  float Position() const { return static_cast<float>(position_); }
  void SetPosition(float seconds);

  // Holds every source where it is. They still count as playing.
  static void SetAllPaused(bool paused);
  static bool AreAllPaused();

  // For the frame loop.
  static void AdvanceAll(double realSeconds);

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnBackground(bool inBackground) override;

  void Advance(double seconds);
  void MoveTo(double seconds);
  void RestartVoice();
  void UpdateVoice();

  AudioClipPtr clip_;
  bool loop_ = false;
  float volume_ = 1;
  bool playOnEnable_ = false;

  bool playing_ = false;
  bool inBackground_ = false;
  double delay_ = 0;
  double position_ = 0;
  std::unique_ptr<Voice> voice_;
};

void RegisterAudioComponents();

}  // namespace dw
