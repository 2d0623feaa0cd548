/*
 * Measures the shipped clips sample by sample and holds them to limits on loudness, looping and
 * length. SoundNamed loads a clip by its name, and AllSounds lists the ambiences together with the
 * clips named after the audio ids. Most checks rest on Level, the average loudness of a stretch,
 * and on Loudest, which slides Level over the whole sound. BendAt serves the search for clicks at
 * the seam of a loop.
 */
#include <algorithm>
#include <cmath>

#include "engine/scene/template.h"
#include "game/core/scenes.h"
#include "game/device/audio_controller.h"
#include "game/device/components.h"
#include "support/support.h"

namespace dw {
namespace {

using enum AudioName;

// The magnitude of the lowest 16-bit sample, so levels come out at about 0 dB or below.
constexpr float kFullScale = 32768;

AudioController& ShippedController() {
  RegisterDeviceComponents();
  return Template::Load("Prefabs/AudioController").Instantiate().Require<AudioController>();
}

SoundData SoundNamed(std::string_view name) {
  return AudioClip::Load(fmt::format("Audio/{}", name))->Sound();
}

std::vector<std::string> Ambiences() {
  using enum GameScenes;
  std::vector<std::string> names;
  for (const GameScenes place : {NoviceVillage, Cell, Canyon, Forest, Bar, Mine, Cemetery}) {
    names.push_back(fmt::format("env_{}", EnumName(place)));
  }
  return names;
}

std::vector<std::string> AllSounds() {
  std::vector<std::string> names = Ambiences();
  for (const AudioName id : EnumValues<AudioName>()) {
    // The id env stands for no clip of its own name; the ambiences, such as env_Forest, take its
    // place.
    if (id != env) names.emplace_back(EnumName(id));
  }
  return names;
}

// The root mean square of a stretch, in decibels below full scale.
float Level(const SoundData& sound, double from, double seconds) {
  const auto countOf = [&](double time) {
    // The cast comes before the multiplication, so that a stretch starts at a whole frame. At
    // 22050 Hz in stereo, 0.1 s is 2205 frames or 4410 samples.
    return static_cast<size_t>(time * sound.rate) * sound.channels;
  };
  const size_t end = std::min(countOf(from + seconds), sound.samples.size());
  // Starting at 1 keeps the logarithm finite for silence: 4410 zero samples give about -127 dB
  // instead of minus infinity.
  double energy = 1;
  for (size_t i = countOf(from); i < end; ++i) energy += sound.samples[i] * sound.samples[i];
  // The divisor is the full length asked for, even where the sound ends sooner. The missing part
  // counts as silence, so a steady tone that fills half the window reads 3 dB lower.
  return static_cast<float>(20 * std::log10(std::sqrt(energy / countOf(seconds)) / kFullScale));
}

float Loudest(const SoundData& sound, double window) {
  float loudest = -kInfinity;
  // The windows overlap by three quarters, so a burst of up to three quarters of a window lies
  // whole in at least one of them.
  for (double from = 0; from < sound.Seconds(); from += window / 4) {
    loudest = std::max(loudest, Level(sound, from, window));
  }
  return loudest;
}

// How sharply the wave bends at a sample, with the sound played round and round.
int BendAt(const SoundData& sound, int sample) {
  const auto at = [&](int frames) {
    return sound.samples[Modulo(sample + frames * sound.channels, std::ssize(sound.samples))];
  };
  // This is the second difference. An even slope such as 100, 200, 300 gives 0, while a jump such
  // as 0, 0, 1000 gives 1000.
  return std::abs(at(-1) - 2 * at(0) + at(1));
}

TEST(Sounds, EveryIdHasItsOwnClipAndOnlyTheMusicThatIsEndedLoops) {
  const AudioController& controller = ShippedController();
  for (const AudioName id : EnumValues<AudioName>()) {
    if (id == env) continue;
    SCOPED_TRACE(EnumName(id));
    const AudioSource* source = controller.GetAudioSource(id);
    // The test has to stop here on a failure, because the lines below go through both pointers.
    ASSERT_TRUE(source && source->Clip());
    EXPECT_TRUE(source->Clip()->Sound().samples == SoundNamed(EnumName(id)).samples);
    EXPECT_EQ(source->Loops(), id == music_main || id == game_draw_bgm);
    EXPECT_FALSE(source->IsPlaying());
  }
}

TEST(Sounds, NoneIsSilentClippedOrACopy) {
  std::map<std::vector<int16_t>, std::string> seen;
  for (const std::string& name : AllSounds()) {
    SCOPED_TRACE(name);
    const SoundData sound = SoundNamed(name);
    const auto [lowest, highest] = std::ranges::minmax(sound.samples);
    // Negating promotes to int, so even -32768 has a positive counterpart. The peak must stay
    // below about 32113.
    EXPECT_LT(std::max<int>(-lowest, highest), 0.98f * kFullScale);
    EXPECT_GT(Loudest(sound, 0.1), -33);
    // The map keeps the first name for a set of samples. A copy gets that earlier name back, and
    // the failure shows both.
    EXPECT_EQ(seen.emplace(sound.samples, name).first->second, name);
  }
}

TEST(Sounds, LoopsHaveNeitherAClickNorAGapAtTheSeam) {
  std::vector<std::string> loops = Ambiences();
  loops.insert(loops.end(), {"music_main", "game_draw_bgm"});
  for (const std::string& name : loops) {
    SCOPED_TRACE(name);
    const SoundData sound = SoundNamed(name);
    // A fiftieth of a second on each side of the seam. At 44100 Hz that is 882 frames.
    const int reach = sound.rate / 50 * sound.channels;
    int atSeam = 0;
    int nearby = 0;
    for (int i = -reach; i < reach; ++i) {
      // The last and the first frame are the two whose bend spans the seam. The join may be no
      // sharper than the wave around it, which lets rough sounds pass and still catches a click.
      int& sharpest = i >= -sound.channels && i < sound.channels ? atSeam : nearby;
      sharpest = std::max(sharpest, BendAt(sound, i));
    }
    EXPECT_LE(atSeam, nearby);
    EXPECT_NEAR(Level(sound, 0, 0.2), Level(sound, sound.Seconds() - 0.2, 0.2), 12);
  }
}

TEST(Sounds, AFamilyIsEvenlyLoud) {
  const std::vector<std::vector<std::string_view>> families{
      {"shoot_"},     {"npc_shoot_"}, {"reload_", "player_draw_", "player_hold_"},
      {"player_go_"}, {"ui_button_"}, {"animal_", "monster_", "zombie_"},
      {"get_"},       {"game_jack_"}, {"npc_man_", "npc_woman_", "player_hit", "player_dead"},
      {"win", "lose"}};
  for (const auto& prefixes : families) {
    std::vector<float> levels;
    for (const std::string& name : AllSounds()) {
      const auto begins = [&](std::string_view prefix) { return name.starts_with(prefix); };
      if (std::ranges::any_of(prefixes, begins)) levels.push_back(Loudest(SoundNamed(name), 0.1));
    }
    // A lone member would have a spread of 0 and pass idly, and the maximum of an empty list is
    // undefined.
    ASSERT_GE(levels.size(), 2u) << prefixes[0];
    EXPECT_LT(std::ranges::max(levels) - std::ranges::min(levels), 5) << prefixes[0];
  }
  for (const std::string& name : Ambiences()) {
    const SoundData sound = SoundNamed(name);
    // An ambience is judged by its average over the whole clip, not by its loudest moment.
    EXPECT_NEAR(Level(sound, 0, sound.Seconds()), -28, 4) << name;
  }
}

TEST(Sounds, KeepTheTimesThatTheGameCountsOn) {
  EXPECT_GE(SoundNamed("music_main").Seconds(), 60);

  const SoundData smith = SoundNamed("npc_smith");
  EXPECT_GT(Level(smith, 0.4, 0.1), Level(smith, 0.3, 0.1) + 10) << "it is played from 0.4 s";

  for (const char* name : {"game_draw", "shoot_pistol", "shoot_shotgun", "shoot_rifle"}) {
    const SoundData sound = SoundNamed(name);
    // The first 20 ms must come within 3 dB of the loudest 20 ms, which rules out a silent or slow
    // start.
    EXPECT_GT(Level(sound, 0, 0.02), Loudest(sound, 0.02) - 3) << name << " must come at once";
  }

  EXPECT_GT(SoundNamed("horse_go").Seconds(), SoundNamed("horse_run").Seconds());
  EXPECT_GT(SoundNamed("horse_run").Seconds(), SoundNamed("horse_rush").Seconds());

  const SoundData duel = SoundNamed("game_draw_bgm");
  // Compares the last four seconds with the stretch from 2 s to 6 s.
  EXPECT_GT(Level(duel, duel.Seconds() - 4, 4), Level(duel, 2, 4) + 4) << "the tension builds";
}

}  // namespace
}  // namespace dw
