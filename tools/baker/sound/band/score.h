// Music as text. A bar has eight steps, and "|" ends it.
//
//   tune      "D5:3 E5 F5:2 r:2 | D4+F4+A4:8"   a note or several, or a rest; steps after the colon
//   chords    "Dm C Bb A7"                      one for each bar
//   figure    "1:2 down up 5:2 down up"         what is played of the chord in each of those bars
//
// In a figure 1, 3, 5, 8 and 10 are the chord's degrees, "low5" is the fifth below its root, "all"
// is the whole chord, and "down" and "up" strum it. A "!" before anything accents it.
#pragma once

#include <string_view>
#include <vector>

#include "baker/sound/dsp/sound.h"

namespace dw::baker::audio {

struct Instrument {
  int program;     // General MIDI, from 0
  float decibels;  // of its loudest moments in the mix
  float pan = 0;   // -1 is left
  float wetness = 0.3f;
  int lowest = 48;  // the lowest key on which it builds a chord
  int vibrato = 0;  // 0 to 127
  bool drums = false;
};

struct Note {
  float at;  // seconds
  float seconds;
  int key;  // 60 is middle C
  float force;
};

// One instrument's notes. Bars count from 0, and a mistake in the text throws an Error.
class Staff {
 public:
  Staff(const Instrument& player, float barSeconds) : instrument(player), barSeconds_(barSeconds) {}

  // `force` runs from 0 to 1, over the whole passage.
  Staff& Play(int bar, std::string_view tune, const Curve& force = 0.75f, int octaves = 0);
  Staff& Repeat(int bar, int times, std::string_view oneBar, const Curve& force = 0.75f);
  Staff& Accompany(int bar, std::string_view chords, std::string_view figure,
                   const Curve& force = 0.7f);

  Instrument instrument;
  std::vector<Note> notes;

 private:
  struct Step;
  static std::vector<Step> StepsOf(std::string_view oneBar);
  void Strike(int bar, const Step& step, const std::vector<int>& keys, float force, float spread);

  float barSeconds_;
};

using Score = std::vector<Staff>;

constexpr float BarSeconds(float beatsPerMinute) { return 4 * 60 / beatsPerMinute; }

}  // namespace dw::baker::audio
