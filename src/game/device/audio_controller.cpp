/*
 * Each id is resolved to one AudioSource, either from the map filled in OnKept or, for env, from
 * the current scene. PlaySound puts a loop on the music or effect list, checks the matching switch
 * and then plays. The TurnOn and TurnOff methods work through those lists, and ClearMusic takes a
 * loop off them. The main theme also passes through FadeInMusic or FadeOutMusic, whose volumes
 * OnUpdate moves a little each frame.
 */
#include "game/device/audio_controller.h"

#include <algorithm>

#include "engine/base/clock.h"
#include "game/data/save/game_data_save.h"

namespace dw {
namespace {

using enum AudioName;

// Volume per second of real time.
constexpr float fadeInSpeed = 1;
constexpr float fadeOutSpeed = 1;
// A fade ends this near to its goal.
constexpr float kFadeMargin = 0.1f;

// Membership decides which switch and which loop list an id obeys; an id that is not here counts
// as an effect.
constexpr AudioName kMusic[] = {music_main, env, game_draw_bgm, lose, win};

// Started again even while they play.
constexpr AudioName kForced[] = {
    game_dart_shoot,     game_dart_hit,      game_jack_fapai,    game_jack_flip,
    get_diamonds,        get_golds,          npc_shoot_pistol,   npc_shoot_shotgun,
    npc_shoot_rifle,     player_draw_pistol, player_hold_pistol, player_draw_shotgun,
    player_hold_shotgun, player_knife_stab,  player_knife_swing, reload_pistol,
    reload_shotgun,      reload_rifle,       shoot_pistol,       shoot_shotgun,
    shoot_rifle,
};

bool Fades(AudioName id) { return id == music_main; }

bool Contains(const auto& list, const auto& value) {
  return std::find(std::begin(list), std::end(list), value) != std::end(list);
}

// Three ids differ from the names of their nodes, so ui_button_normal is looked up as ui_button1;
// the others use the enumerator's own name.
std::string_view SourceName(AudioName id) {
  if (id == ui_button_normal) return "ui_button1";
  if (id == ui_button_close) return "ui_button2";
  return id == ui_button_paper ? "ui_button3" : EnumName(id);
}

// Leaves out an ambience that has gone with its scene.
std::vector<AudioSource*> Existing(const std::vector<Ref<AudioSource>>& sources) {
  std::vector<AudioSource*> existing(sources.begin(), sources.end());
  std::erase(existing, nullptr);
  return existing;
}

}  // namespace

void AudioController::OnKept() {
  for (const AudioName id : EnumValues<AudioName>()) {
    if (const Node* child = GetNode().Find(SourceName(id)))
      sources_[id] = child->Get<AudioSource>();
  }
}

AudioSource* AudioController::GetAudioSource(AudioName id) const {
  // The ambience is asked for afresh each time, since it belongs to the scene; without an
  // AudioSceneCtrl there is none.
  if (id == env) {
    const AudioSceneCtrl* scene = AudioSceneCtrl::GetInstance();
    return scene ? scene->envAudio.Get() : nullptr;
  }
  const auto entry = sources_.find(id);
  return entry == sources_.end() ? nullptr : entry->second.Get();
}

void AudioController::PlaySound(AudioName id, float volume) {
  AudioSource* source = GetAudioSource(id);
  if (!source) return;
  // A source that is fading out still counts as playing, so it must be let through here, or the
  // main theme could not be called back during its fade.
  if (source->IsPlaying() && !Contains(kForced, id) && !Contains(FadeOutMusic, source)) return;

  // A loop is listed even while its switch is off, so that switching it on resumes it.
  const bool isMusic = Contains(kMusic, id);
  Sources& loops = isMusic ? currentLoopAudioList_Music : currentLoopAudioList_Effect;
  std::erase_if(loops, [](const AudioSource* loop) { return !loop; });
  if (source->Loops() && !Contains(loops, source)) loops.push_back(source);
  if (!(isMusic ? GameDataSave::IsMusicOn : GameDataSave::IsSFXOn)) return;

  // The main theme starts silent, and OnUpdate raises it to `volume`.
  source->SetVolume(Fades(id) ? 0 : volume);
  source->Play();
  if (Fades(id)) StartFadeIn(*source, volume);
}

void AudioController::PlaySoundStart(AudioName id, float time, float volume) {
  PlaySound(id, volume);
  // This happens whatever PlaySound decided, so a sound that was left playing jumps to `time`.
  if (AudioSource* source = GetAudioSource(id)) source->SetPosition(time);
}

void AudioController::PlaySoundDelay(AudioName id, float delay, float volume) {
  AudioSource* source = GetAudioSource(id);
  if (!source || !GameDataSave::IsSFXOn) return;
  source->Play(delay);
  source->SetVolume(volume);
}

void AudioController::StopSound(AudioName id) {
  // The loop lists are untouched, so TurnOnMusic or TurnOnEffect would play a loop stopped here
  // again; ClearMusic is what forgets it.
  if (AudioSource* source = GetAudioSource(id)) source->Stop();
}

void AudioController::ClearMusic(AudioName id) {
  AudioSource* source = GetAudioSource(id);
  if (!source) return;
  const bool wasListed = std::erase(currentLoopAudioList_Music, source) ||
                         std::erase(currentLoopAudioList_Effect, source);
  if (!wasListed) return;
  if (Fades(id)) {
    StartFadeOut(*source);
  } else {
    source->Stop();
  }
}

void AudioController::TurnOffMusic() {
  for (AudioSource* source : Existing(currentLoopAudioList_Music)) source->Stop();
}

void AudioController::TurnOnMusic() {
  for (AudioSource* source : Existing(currentLoopAudioList_Music)) {
    LogInfo("{} : {}", source->GetNode().Name(), source->Volume());
    source->Play();
  }
}

void AudioController::TurnOffEffect() {
  for (AudioSource* source : Existing(currentLoopAudioList_Effect)) source->Stop();
}

void AudioController::TurnOnEffect() {
  for (AudioSource* source : Existing(currentLoopAudioList_Effect)) source->Play();
}

void AudioController::StartFadeIn(AudioSource& source, float volume) {
  const auto isThis = [&](const FadeIn& fade) { return fade.source == &source; };
  if (std::ranges::none_of(FadeInMusic, isThis)) FadeInMusic.push_back({source, volume});
  // A source is on one fade list at most, or OnUpdate would raise and lower it in the same frame.
  std::erase(FadeOutMusic, &source);
}

void AudioController::StartFadeOut(AudioSource& source) {
  if (!Contains(FadeOutMusic, &source)) FadeOutMusic.push_back(source);
  std::erase_if(FadeInMusic, [&](const FadeIn& fade) { return fade.source == &source; });
}

void AudioController::OnUpdate() {
  // The predicate also does the work: it runs once for each entry, moves that fade one step and
  // returns true to drop it.
  std::erase_if(FadeInMusic, [](const FadeIn& fade) {
    const float volume = fade.source->Volume() + fadeInSpeed * Time::RealDelta();
    // With a goal of 1 the fade is finished at 0.9, and the volume then jumps to 1.
    const bool finished = volume >= fade.volume - kFadeMargin;
    fade.source->SetVolume(finished ? fade.volume : volume);
    return finished;
  });
  std::erase_if(FadeOutMusic, [](const Ref<AudioSource>& source) {
    source->SetVolume(source->Volume() - fadeOutSpeed * Time::RealDelta());
    const bool finished = source->Volume() < kFadeMargin;
    if (finished) source->Stop();
    return finished;
  });
}

void AudioController::OnFocus(bool hasFocus) {
  if (!GameDataSave::IsMusicOn) return;
  if (hasFocus) {
    TurnOnMusic();
  } else {
    TurnOffMusic();
  }
}

}  // namespace dw
