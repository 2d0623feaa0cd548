/*
 * Counts each source's delay and position from the time given to AdvanceAll, and lets a voice
 * follow if there is one. Changes of volume, looping or pausing pass through UpdateVoice, which
 * sends the whole state again. Play and SetPosition make a new voice through RestartVoice, since a
 * voice takes its start time when it is made.
 */
#include "engine/audio/audio_source.h"

#include "engine/scene/template.h"

namespace dw {
namespace {

bool allPaused = false;

// Those between OnEnable and OnDisable.
std::vector<Ref<AudioSource>>& Sources() {
  static std::vector<Ref<AudioSource>> sources;
  return sources;
}

}  // namespace

void AudioSource::Describe(Fields& fields) {
  fields("clip", clip_)("loop", loop_)("volume", volume_)("playOnEnable", playOnEnable_);
}

void AudioSource::SetClip(AudioClipPtr clip) {
  Stop();
  clip_ = std::move(clip);
}

void AudioSource::SetLoops(bool loops) {
  loop_ = loops;
  UpdateVoice();
}

void AudioSource::SetVolume(float volume) {
  volume_ = Clamp01(volume);
  UpdateVoice();
}

void AudioSource::Play(float delaySeconds) {
  Stop();
  // A clip of length 0 is turned away because MoveTo takes the position modulo that length.
  if (!clip_ || !IsRunning() || clip_->Seconds() == 0) return;
  playing_ = true;
  delay_ = delaySeconds;
  RestartVoice();
}

void AudioSource::Stop() {
  playing_ = false;
  position_ = 0;
  voice_ = nullptr;
}

void AudioSource::SetPosition(float seconds) {
  if (!playing_) return;
  MoveTo(std::max(0.f, seconds));
  RestartVoice();
}

void AudioSource::SetAllPaused(bool paused) {
  allPaused = paused;
  for (const Ref<AudioSource>& source : Sources()) source->UpdateVoice();
}

bool AudioSource::AreAllPaused() { return allPaused; }

void AudioSource::AdvanceAll(double realSeconds) {
  if (allPaused) return;
  for (const Ref<AudioSource>& source : Sources()) source->Advance(realSeconds);
}

void AudioSource::OnEnable() {
  Sources().emplace_back(this);
  inBackground_ = false;
  if (playOnEnable_) Play();
}

void AudioSource::OnDisable() {
  Stop();
  std::erase_if(Sources(), [this](const AudioSource* source) { return source == this; });
}

void AudioSource::OnBackground(bool inBackground) {
  inBackground_ = inBackground;
  UpdateVoice();
}

void AudioSource::Advance(double seconds) {
  if (!playing_) return;
  if (delay_ <= 0) return MoveTo(position_ + seconds);
  // The step that uses up the delay starts the voice but does not move the position: with 0.1 s
  // left, a step of 0.25 s leaves delay_ at -0.15, and position_ moves from the next step on.
  delay_ -= seconds;
  UpdateVoice();
}

// At the end the voice is left to ring out, since the device lags a little behind the clock.
void AudioSource::MoveTo(double seconds) {
  // Moved to 5 s, a clip of 2 s stands at 1 s if it loops, and otherwise ends with its position
  // back at 0.
  playing_ = loop_ || seconds < clip_->Seconds();
  position_ = playing_ ? std::fmod(seconds, clip_->Seconds()) : 0;
}

void AudioSource::RestartVoice() {
  voice_ = playing_ ? Voice::Make(clip_, position_) : nullptr;
  UpdateVoice();
}

void AudioSource::UpdateVoice() {
  if (!voice_) return;
  // Looping is held off once playing has ended, so that a voice ringing out cannot begin again if
  // SetLoops is called meanwhile.
  voice_->Set(Clamp01(volume_), loop_ && playing_, delay_ <= 0 && !allPaused && !inBackground_);
}

void RegisterAudioComponents() { RegisterComponents<AudioSource>(); }

}  // namespace dw
