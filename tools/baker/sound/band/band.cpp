/*
 * Plays a score through FluidSynth and mixes it for one or more microphones. Record turns a staff
 * into a mono sound, which Perform weighs by pan for each channel and by wetness for the reverb
 * that the staves share. One Sampler serves the whole score on channel 0, so Record sets the
 * program and vibrato each time and silences the synthesizer before it returns.
 */
#include "baker/sound/band/band.h"

#include <fluidsynth.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <mutex>

#include "engine/base/error.h"
#include "engine/base/maths.h"

namespace dw::baker::audio {
namespace {

constexpr const char* kSoundFont = "/usr/share/sounds/sf3/FluidR3Mono_GM.sf3";
constexpr int kDrumBank = 128;
constexpr int kModulationWheel = 1;
constexpr int kFullVelocity = 127;
constexpr float kReleaseSeconds = 2.5f;
constexpr float kPhraseSeconds = 0.8f;  // over which an instrument's loudness is judged

struct KeyEvent {
  int sample;
  int velocity;  // 0 lets go
  int key;

  auto operator<=>(const KeyEvent&) const = default;
};

std::vector<KeyEvent> EventsOf(const Staff& staff) {
  std::vector<KeyEvent> events;
  for (const Note& note : staff.notes) {
    events.push_back({SampleCount(note.at), RoundToInt(note.force * kFullVelocity), note.key});
    events.push_back({SampleCount(note.at + note.seconds), 0, note.key});
  }
  // At the same sample, velocity 0 sorts first. If key 60 ends and starts again there, the other
  // order would release the new note at once.
  std::ranges::sort(events);
  return events;
}

class Sampler {
 public:
  Sampler() {
    // The library sets up its tables on first use, which two threads must not do at once.
    static std::mutex setUp;
    const std::scoped_lock lock(setUp);
    settings_.reset(new_fluid_settings());
    fluid_settings_setnum(settings_.get(), "synth.sample-rate", kSampleRate);
    // Unpacking all the samples takes far longer than playing the few that are wanted.
    fluid_settings_setint(settings_.get(), "synth.dynamic-sample-loading", 1);
    for (const char* off : {"synth.reverb.active", "synth.chorus.active", "synth.lock-memory"}) {
      fluid_settings_setint(settings_.get(), off, 0);
    }
    synth_.reset(new_fluid_synth(settings_.get()));
    // Without a synthesizer this is FLUID_FAILED too, so one check covers both failures.
    font_ = synth_ ? fluid_synth_sfload(synth_.get(), kSoundFont, 0) : FLUID_FAILED;
    if (font_ == FLUID_FAILED) throw Error("Cannot load the instruments in {}", kSoundFont);
  }

  Sound Record(const Staff& staff) {
    const Instrument& instrument = staff.instrument;
    const int bank = instrument.drums ? kDrumBank : 0;
    if (fluid_synth_program_select(synth_.get(), 0, font_, bank, instrument.program) != FLUID_OK) {
      throw Error("{} has no program {}", kSoundFont, instrument.program);
    }
    fluid_synth_cc(synth_.get(), 0, kModulationWheel, instrument.vibrato);

    Sound sound;
    for (const KeyEvent& event : EventsOf(staff)) {
      RunUntil(event.sample, sound);
      fluid_synth_noteon(synth_.get(), 0, event.key, event.velocity);
    }
    RunUntil(sound.Count() + SampleCount(kReleaseSeconds), sound);
    fluid_synth_all_sounds_off(synth_.get(), 0);
    Sound discarded;  // the end of the last block, which must not begin the next staff
    RunUntil(SampleCount(0.01f), discarded);
    sound.Fade(0, kReleaseSeconds / 2).HighPass(30);
    // Dividing by the measured loudness lets the decibels alone set how loud a staff comes out,
    // whatever the level of its samples.
    return sound.Gain(GainOf(instrument.decibels) / sound.Loudness(kPhraseSeconds));
  }

 private:
  void RunUntil(int sample, Sound& sound) {
    // The target counts from the start of the given sound, so flushing needs a fresh one. Events
    // on the same sample, as in a chord, leave nothing to render between them.
    const int count = sample - sound.Count();
    if (count <= 0) return;
    std::vector<float> left(count);
    std::vector<float> right(count);
    fluid_synth_write_float(synth_.get(), count, left.data(), 0, 1, right.data(), 0, 1);
    // The two sides are summed, so the font's own stereo is lost and Perform places the staff.
    for (int i = 0; i < count; ++i) sound.samples.push_back(left[i] + right[i]);
  }

  std::unique_ptr<fluid_settings_t, void (*)(fluid_settings_t*)> settings_{nullptr,
                                                                           delete_fluid_settings};
  // Declared after the settings, and so destroyed before them, because the synthesizer refers to
  // them.
  std::unique_ptr<fluid_synth_t, void (*)(fluid_synth_t*)> synth_{nullptr, delete_fluid_synth};
  int font_ = FLUID_FAILED;
};

// One channel for each microphone, which stands at that pan.
std::vector<Sound> Perform(const Score& score, Space space, const std::vector<float>& microphones) {
  Sampler sampler;
  std::vector<Sound> channels(microphones.size());
  Sound toTheWalls;
  for (const Staff& staff : score) {
    const Sound part = sampler.Record(staff);
    toTheWalls.Add(0, staff.instrument.wetness, part);
    for (size_t i = 0; i < channels.size(); ++i) {
      // The square root keeps the power even: a pan of .5 gives .71 at microphone -1 and 1.22 at
      // 1, and the squares add up to 2 at any pan.
      channels[i].Add(0, std::sqrt(1 + staff.instrument.pan * microphones[i]), part);
    }
  }
  for (Sound& channel : channels) {
    channel.Add(0, 1, Reverberation(toTheWalls, space));
    space.size *= 1.13f;  // each ear hears other reflections
  }
  return channels;
}

}  // namespace

std::vector<Sound> PerformInStereo(const Score& score, const Space& space) {
  return Perform(score, space, {-1, 1});
}

// A microphone at 0 takes each staff at sqrt(1 + 0) = 1, whatever its pan.
Sound Perform(const Score& score, const Space& space) { return Perform(score, space, {0})[0]; }

}  // namespace dw::baker::audio
