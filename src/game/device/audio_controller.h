#pragma once

#include <map>
#include <vector>

#include "engine/audio/audio_source.h"
#include "game/core/audio_names.h"
#include "game/core/singleton.h"

namespace dw {

// A place's ambience, which the controller plays as AudioName::env.
class AudioSceneCtrl final : public ComponentSingleton<AudioSceneCtrl> {
 public:
  void Describe(Fields& fields) override { fields("envAudio", envAudio); }

  Ref<AudioSource> envAudio;
};

// Plays every sound of the game by its id, on one source each: the child of the id's name. It obeys
// the music and effect switches, and remembers the running loops so that they can be silenced and
// resumed as a group. An id without a source is ignored everywhere.
class AudioController final : public PersistentSingleton<AudioController> {
 public:
  // Most sounds are left alone while they play; shots, reloads and the like start again.
  void PlaySound(AudioName id, float volume);
  // The same, from `time` seconds into the clip.
  void PlaySoundStart(AudioName id, float time, float volume);
  // Obeys only the effect switch, and keeps no list.
  void PlaySoundDelay(AudioName id, float delay, float volume);
  void StopSound(AudioName id);
  // Ends a loop for good; the main theme fades out.
  void ClearMusic(AudioName id);

  // These stop and restart the running loops, which stay on their list.
  void TurnOffMusic();
  void TurnOnMusic();
  void TurnOffEffect();
  void TurnOnEffect();

  AudioSource* GetAudioSource(AudioName id) const;

 private:
  using Sources = std::vector<Ref<AudioSource>>;

  struct FadeIn {
    Ref<AudioSource> source;
    float volume;
  };

  void OnKept() override;
  void OnUpdate() override;
  void OnFocus(bool hasFocus) override;

  void StartFadeIn(AudioSource& source, float volume);
  void StartFadeOut(AudioSource& source);

  std::map<AudioName, Ref<AudioSource>> sources_;
  Sources currentLoopAudioList_Music;
  Sources currentLoopAudioList_Effect;
  std::vector<FadeIn> FadeInMusic;
  Sources FadeOutMusic;
};

}  // namespace dw
