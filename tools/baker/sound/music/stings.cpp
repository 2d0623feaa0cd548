// Both grow from the theme's first bar: one lifts it into the major, the other lets it fall.
#include "baker/sound/band/band.h"
#include "baker/sound/music/pieces.h"

namespace dw::baker::audio {

Take VictorySting() {
  constexpr float kBar = BarSeconds(168);
  Staff trumpets({.program = midi::kTrumpet, .decibels = 0, .wetness = 0.4f}, kBar);
  // The lengths in each bar add up to eight, as in the other parts, so an edited note must be
  // balanced by its neighbours.
  trumpets.Play(0, "A4+D5:1.5 E5:0.5 D5+F#5 F#5+A5 D5+G5 D5+F#5 C#5+E5 E5+A5 | !F#5+A5+D6:7 r",
                0.8f);
  Staff guitar({.program = midi::kSteelGuitar, .decibels = -5, .lowest = 45}, kBar);
  // Three chords share the first bar. Each has its own call, with rests where the others play: D
  // for four, G for two, A for two. The horns change at the same places.
  guitar.Accompany(0, "D", "!down up:0.5 up:0.5 down up r:4")
      .Accompany(0, "G", "r:4 !down up r:2")
      .Accompany(0, "A", "r:6 !down up")
      .Accompany(1, "D", "!down:8");
  Staff horns({.program = midi::kHorns, .decibels = -5}, kBar);
  horns.Play(0, "D3+A3:4 G3+B3:2 A3+C#4:2 | D3+A3+F#4:7 r");
  Staff timpani({.program = midi::kTimpani, .decibels = -4}, kBar);
  timpani.Play(0, "D3:4 G2:2 A2 A2 | !D3:8");
  Staff kit({.program = midi::kStandardKit, .decibels = -11, .drums = true}, kBar);
  kit.Play(0, "C2:4 D2 D2 D2:0.5 D2:0.5 D2:0.5 D2:0.5 | !C2+C#3:8", 0.6f);
  // No ending or length is given, since the sting is played once, unlike the looping theme.
  return Perform({trumpets, guitar, horns, timpani, kit}, kHall);
}

Take DefeatSting() {
  constexpr float kBar = BarSeconds(116);
  Staff harmonica({.program = midi::kHarmonica, .decibels = 0, .wetness = 0.5f, .vibrato = 45},
                  kBar);
  // The line sinks from A to D, mostly by semitones.
  harmonica.Play(0, "A4:2 G#4 G4 F4:2 E4:1.5 Eb4:0.5 | D4:5 r:3", {0.8f, 0.6f});
  Staff guitar({.program = midi::kNylonGuitar, .decibels = -3, .lowest = 43}, kBar);
  // Again one bar is split by rests, between Dm, Bb and A7, and the basses move with it.
  guitar.Accompany(0, "Dm", "down:4 r:4")
      .Accompany(0, "Bb", "r:4 down:2 r:2")
      .Accompany(0, "A7", "r:6 down:2")
      .Accompany(1, "Dm", "down:6 r:2");
  Staff basses({.program = midi::kStrings, .decibels = -6}, kBar);
  basses.Play(0, "D3:4 Bb2:2 A2:2 | D2+A2:5 r:3");
  Staff bell({.program = midi::kTubularBells, .decibels = -7, .wetness = 0.7f}, kBar);
  // The bell waits for the second bar, and strikes with the last D of the tune.
  bell.Play(1, "D4:6 r:2");
  return Perform({harmonica, guitar, basses, bell}, kHall);
}

}  // namespace dw::baker::audio
