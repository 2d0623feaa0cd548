// "Ten Paces". Over a D that never moves, the strings creep up by semitones, the pulse doubles and
// doubles again, and the trumpet climbs to a note that does not resolve. It has no bell, since a
// bell is the signal to fire.
#include "baker/sound/band/band.h"
#include "baker/sound/music/pieces.h"

namespace dw::baker::audio {

Take DuelMusic() {
  constexpr float kBar = BarSeconds(108);
  constexpr int kBars = 10;

  Staff heart({.program = midi::kTimpani, .decibels = -2}, kBar);
  heart.Repeat(0, 4, "!D2 D2:3 r:4", 0.62f)
      .Repeat(4, 4, "!D2 D2:3 !D2 D2:3", {0.62f, 0.75f})
      .Repeat(8, 2, "!D2 D2 D2 D2 !D2 D2 D2 D2", {0.65f, 0.85f});

  Staff watch({.program = midi::kWoodblock, .decibels = -20}, kBar);
  watch.Repeat(0, 6, "G4:2 D4:2 G4:2 D4:2", 0.6f).Repeat(6, 4, "G4 D4 G4 D4 G4 D4 G4 D4");

  Staff guitar({.program = midi::kNylonGuitar, .decibels = -4}, kBar);
  guitar.Repeat(0, 4, "!D3 A3 Eb4 !D4 A3 Bb3 !A3 Eb3", {0.55f, 0.62f})
      .Repeat(4, 4, "!D3 A3 F4 !Eb4 A3 C4 !Bb3 Eb3", {0.62f, 0.75f})
      .Repeat(8, 2, "!D3+A3 G#4 A4 !D3+A3 G#4 A4 !D3+A3 Bb4", {0.75f, 0.85f});

  Staff strings({.program = midi::kTremoloStrings, .decibels = -2, .wetness = 0.5f}, kBar);
  strings.Play(0,
               "D2+D3:8        | D2+A3:8       | D2+A3+D4:8   | D2+Bb3+Eb4:8   | D2+B3+E4:8 |"
               "D2+C4+F4:8     | D2+C#4+F#4:8  | D2+D4+G4:8   | D2+Eb4+G#4+D5:8 | D2+E4+A4+Eb5:8",
               {0.45f, 0.6f, 0.95f});

  Staff trumpet({.program = midi::kTrumpet, .decibels = 0, .wetness = 0.7f, .vibrato = 25}, kBar);
  trumpet.Play(2,
               "r:4 A4:0.5 Bb4:0.5 A4:3 | G4 F4 Eb4:6          | r:8 | r:3 C5:0.5 D5:0.5 C5:4 |"
               "C#5:6 r:2               | D5:3 Eb5:0.5 D5:0.5 G5:4 | G#5:8 | A5:7 r",
               {0.55f, 0.7f, 0.9f});

  Staff snare({.program = midi::kStandardKit, .decibels = -10, .drums = true}, kBar);
  snare.Repeat(6, 4,
               "!D2 D2:0.5 D2:0.5 D2 D2:0.5 D2:0.5 !D2 D2:0.5 D2:0.5 D2:0.5 D2:0.5 D2:0.5 D2:0.5",
               {0.25f, 0.7f});

  return {{Perform({heart, watch, guitar, strings, trumpet, snare}, kHall)},
          Take::Ending::Loops,
          kBars * kBar};
}

}  // namespace dw::baker::audio
