/*
 * Drives the audio controller, built from its prefab, and checks how sounds fade, restart, stop
 * and obey the music and effect switches. The tests ask for a sound, step the time and read the
 * source's volume, position and playing state, while the last one measures samples from a loopback
 * output. The two switches are static and so shared between tests, which is why the fixture turns
 * both on before it builds the controller.
 */
#include <algorithm>

#include "engine/base/clock.h"
#include "engine/scene/template.h"
#include "game/data/save/game_data_save.h"
#include "game/device/audio_controller.h"
#include "game/device/components.h"
#include "support/support.h"

namespace dw {
namespace {

using enum AudioName;
using test::StepSeconds;

class Audio : public testing::Test {
 protected:
  Audio() {
    RegisterDeviceComponents();
    GameDataSave::IsMusicOn = GameDataSave::IsSFXOn = true;
    audio = Template::Load("Prefabs/AudioController").Instantiate().Get<AudioController>();
  }

  // Dereferences without a check, so the id must already have a source; env has none until an
  // ambience node exists.
  AudioSource& Source(AudioName id) { return *audio->GetAudioSource(id); }
  bool Plays(AudioName id) { return Source(id).IsPlaying(); }

  static Node& AddAmbience() {
    return Template::FromText(R"({"components": {
        "AudioSource": {"clip": "Audio/env_Mine", "loop": true},
        "AudioSceneCtrl": {"envAudio": "."}}})")
        .Instantiate();
  }

  Ref<AudioController> audio;
};

TEST_F(Audio, TheThemeFadesInAndOutInRealTime) {
  // With the scale at zero, scaled time stands still, so a volume that moves shows that fades
  // follow real time.
  Time::SetScale(0);
  audio->PlaySound(music_main, 1);
  EXPECT_EQ(Source(music_main).Volume(), 0);
  StepSeconds(0.5);
  audio->PlaySound(music_main, 0.2f);  // ignored while it plays
  EXPECT_NEAR(Source(music_main).Volume(), 0.5f, 0.02f);
  StepSeconds(0.45);
  // A steady rise of 1 per second would read 0.95 here, but exactly 1 is expected: the end of a
  // fade snaps to its target. The fade out below likewise ends before its full second.
  EXPECT_EQ(Source(music_main).Volume(), 1);

  audio->ClearMusic(music_main);
  StepSeconds(0.8);
  EXPECT_TRUE(Plays(music_main));
  EXPECT_NEAR(Source(music_main).Volume(), 0.2f, 0.02f);
  StepSeconds(0.15);
  EXPECT_FALSE(Plays(music_main));
  audio->TurnOnMusic();
  EXPECT_FALSE(Plays(music_main)) << "it has left the list";
}

TEST_F(Audio, AFadeTakesOverFromTheOneBeforeIt) {
  audio->PlaySound(music_main, 1);
  StepSeconds(0.6);
  audio->ClearMusic(music_main);
  StepSeconds(0.2);
  // The fade out starts from the volume reached, not from the full one: 0.6 after 0.6 s, less 0.2,
  // leaves 0.4.
  EXPECT_NEAR(Source(music_main).Volume(), 0.4f, 0.02f);

  // Asked for during a fade out, the music begins again from silence and from its start. The
  // replaced fade must no longer stop it, so it still plays two seconds later.
  audio->PlaySound(music_main, 0.5f);
  EXPECT_EQ(Source(music_main).Volume(), 0);
  EXPECT_EQ(Source(music_main).Position(), 0);
  StepSeconds(2);
  EXPECT_TRUE(Plays(music_main));
  EXPECT_EQ(Source(music_main).Volume(), 0.5f);
}

TEST_F(Audio, OnlyForcedSoundsStartAgainWhileTheyPlay) {
  const std::pair<AudioName, bool> cases[] = {
      {shoot_pistol, true}, {npc_shoot_rifle, true}, {get_golds, true},      {reload_shotgun, true},
      {horse_run, false},   {npc_man_die, false},    {game_jack_bet, false}, {win, false}};
  for (const auto& [id, forced] : cases) {
    SCOPED_TRACE(EnumName(id));
    audio->PlaySound(id, 1);
    StepSeconds(0.1);
    audio->PlaySound(id, 0.5f);
    // A forced sound goes back to the start and takes the new volume. For the others the second
    // call changes nothing, so they stand at 0.1 s with volume 1.
    EXPECT_NEAR(Source(id).Position(), forced ? 0 : 0.1f, 0.02f);
    EXPECT_EQ(Source(id).Volume(), forced ? 0.5f : 1);

    audio->ClearMusic(id);
    EXPECT_TRUE(Plays(id)) << "only loops are ended so";
    audio->StopSound(id);
    EXPECT_FALSE(Plays(id));
  }
}

TEST_F(Audio, ASoundMayStartPartOfTheWayInOrAfterADelay) {
  // The second argument is the starting position in seconds, the third the volume.
  audio->PlaySoundStart(npc_smith, 0.4f, 0.6f);
  EXPECT_FLOAT_EQ(Source(npc_smith).Position(), 0.4f);
  EXPECT_EQ(Source(npc_smith).Volume(), 0.6f);

  GameDataSave::IsMusicOn = false;
  // After 0.75 s, of which 0.5 s is delay, the sound is 0.25 s in. Here win ignores the music
  // switch, although PlaySound obeys it for the same id.
  audio->PlaySoundDelay(win, 0.5f, 1);
  StepSeconds(0.75);
  EXPECT_NEAR(Source(win).Position(), 0.25f, 0.02f) << "only the effect switch is asked";
  GameDataSave::IsSFXOn = false;
  audio->PlaySoundDelay(horse_up, 0.5f, 1);
  EXPECT_FALSE(Plays(horse_up));
}

TEST_F(Audio, LoopsAskedForWhileSwitchedOffResumeWithTheirOwnKind) {
  // Set to loop because only loops are remembered while their switch is off; of the four sounds
  // asked for below, just music_main and zombie_bg come back.
  Source(zombie_bg).SetLoops(true);
  GameDataSave::IsMusicOn = GameDataSave::IsSFXOn = false;
  for (const AudioName id : {music_main, win, zombie_bg, horse_go}) {
    audio->PlaySound(id, 1);
    EXPECT_FALSE(Plays(id)) << EnumName(id);
  }

  audio->TurnOnMusic();
  EXPECT_TRUE(Plays(music_main));
  EXPECT_EQ(Source(music_main).Volume(), 1) << "without a fade";
  EXPECT_FALSE(Plays(win) || Plays(zombie_bg));
  audio->TurnOnEffect();
  EXPECT_TRUE(Plays(zombie_bg));
  EXPECT_FALSE(Plays(horse_go));

  audio->TurnOffEffect();
  EXPECT_FALSE(Plays(zombie_bg));
  EXPECT_TRUE(Plays(music_main));
  // Clearing a loop that is switched off also takes it off the list, so the next switch-on leaves
  // it silent.
  audio->ClearMusic(zombie_bg);
  audio->TurnOnEffect();
  EXPECT_FALSE(Plays(zombie_bg));
}

TEST_F(Audio, FocusHoldsTheMusicAndLeavesTheEffects) {
  audio->PlaySound(game_draw_bgm, 1);
  audio->PlaySound(horse_call, 1);
  Scene::SendFocus(false);
  EXPECT_FALSE(Plays(game_draw_bgm));
  EXPECT_TRUE(Plays(horse_call));
  Scene::SendFocus(true);
  EXPECT_TRUE(Plays(game_draw_bgm));

  // Regaining focus must not bring back music whose switch went off in the meantime.
  GameDataSave::IsMusicOn = false;
  audio->TurnOffMusic();
  Scene::SendFocus(true);
  EXPECT_FALSE(Plays(game_draw_bgm));
}

TEST_F(Audio, TheAmbienceComesAndGoesWithItsScene) {
  audio->PlaySound(env, 1);
  EXPECT_EQ(audio->GetAudioSource(env), nullptr);

  Node& place = AddAmbience();
  audio->PlaySound(env, 1);
  EXPECT_TRUE(Plays(env));
  audio->ClearMusic(env);
  EXPECT_FALSE(Plays(env)) << "it does not fade";

  // A scene that is left without ending its ambience must not break the list.
  audio->PlaySound(env, 1);
  audio->PlaySound(game_draw_bgm, 1);
  Destroy(place);
  audio->TurnOffMusic();
  audio->TurnOnMusic();
  EXPECT_TRUE(Plays(game_draw_bgm));
}

TEST_F(Audio, ASoundIsHeardUnlessItsOwnSwitchIsOff) {
  AudioOutput output(AudioOutput::Kind::Loopback);
  ASSERT_TRUE(output.IsOpen());
  // Gives the loudest sample in 0.3 s of output. Stopping and draining afterwards keeps the tail
  // of one sound out of the next reading.
  const auto peakOf = [&](AudioName id) {
    audio->PlaySound(id, 1);
    const float peak = std::ranges::max(output.Listen(0.3));
    audio->StopSound(id);
    output.Listen(0.1);  // lets it die away
    return peak;
  };
  constexpr float kHeard = 0.05f;
  constexpr float kSilent = 0.001f;

  // The pistol answers to the effect switch and win to the music switch, so turning one off must
  // silence one sound and leave the other.
  GameDataSave::IsMusicOn = false;
  EXPECT_GT(peakOf(shoot_pistol), kHeard);
  EXPECT_LT(peakOf(win), kSilent);
  GameDataSave::IsMusicOn = true;
  GameDataSave::IsSFXOn = false;
  EXPECT_LT(peakOf(shoot_pistol), kSilent);
  EXPECT_GT(peakOf(win), kHeard);
}

}  // namespace
}  // namespace dw
