/*
 * Makes the saloon's loop: a piano rag, written as text scores, with a murmuring crowd behind it.
 * Three staves share one list of chords and two strains of melody, and Perform sets them in the
 * same wooden room that surrounds the drinkers. The crowd is made of random remarks, clinks,
 * knocks and creaks, scattered over the length of the rag. The loop is a whole number of bars, so
 * the beat carries on across the seam.
 */
#include "baker/sound/places/saloon.h"

#include "baker/sound/band/band.h"
#include "baker/sound/dsp/sources.h"
#include "baker/sound/materials/materials.h"
#include "baker/sound/throat/throat.h"

namespace dw::baker::audio {
namespace {

// "The Spilt Whisky Rag": a strain in C, and one in F that turns back to it.
constexpr float kBar = BarSeconds(184);
constexpr int kStrainBars = 16;
constexpr float kSeconds = 2 * kStrainBars * kBar;

// One chord to a bar, sixteen for each strain. The space that ends the first literal matters:
// without it C7 and F would run together.
constexpr auto kChords =
    "C C A7 A7 D7 G7 C G7   C C7 F Fm C D7 G7 C7 "
    "F F C7 C7 C7 C7 F F    F F7 Bb Bbm F D7 G7 G7";
// The steps of a bar add up to eight, a note without a number counting as one: the first bar is 1
// + 2 + 1 + 1 + 2 + 1. An edited bar has to keep that sum to stay with the chords. The last one
// climbs to G#5, a semitone below the A5 that opens the next strain.
constexpr auto kFirstStrain =
    "E5 !G5:2 E5 A5 !G5:2 E5     | E5+C6:2 G5 !A5:2 G5 E5:2   |"
    "C#5 !E5:2 C#5 G5 !A5:2 E5   | C#5+G5:3 F5 C#5+E5:2 r:2   |"
    "F#5 !A5:2 F#5 C6 !B5:2 A5   | B5 !G5:2 F5 D5 !E5:2 F5    |"
    "E5 G5 C6 !E5:2 G5 A5 Ab5    | B4+G5:2 r G4 A4 B4 D5 D#5  |"
    "E5 !G5:2 E5 A5 !G5:2 E5     | E5+C6:2 G5 !Bb5:2 G5 E5:2  |"
    "F5 !A5:2 F5 D6 !C6:2 A5     | Ab5 !C6:2 Ab5 D6 !C6:2 Ab5 |"
    "G5 !C6:2 E6 D6 !C6:2 G5     | F#5 !A5:2 D6 C6 !A5:2 F#5  |"
    "G5 !B5:2 D6 B5 !A5:2 B5     | !E5+C6:2 r C5 D5 E5 G5 G#5";
// Its last bar climbs to D#5, a semitone below the E5 on which the loop begins again.
constexpr auto kSecondStrain =
    "!F5+A5:3 !F5+C6:3 D6 C6     | A5 F5 D5 !C5+F5:3 G5 A5    |"
    "!E5+G5:3 !E5+Bb5:3 C6 Bb5   | G5 E5 D5 !Bb4+E5:3 r:2     |"
    "C6 Bb5 G5 !C6 Bb5 G5 !C6 Bb5 | G5 !E5+D6:2 C6 Bb5 !G5:2 G#5 |"
    "A5 C6 F6 !A5:2 C6 D6 C6     | F5+A5:2 r C5 D5 F5 G5 G#5  |"
    "!F5+A5:3 !F5+C6:3 D6 C6     | A5 F5 Eb5 !A5+Eb6:3 D6 C6  |"
    "D6 !Bb5:2 F5 G5 !Bb5:2 D6   | Db6 !Bb5:2 F5 G5 !Bb5:2 Db6 |"
    "C6 !A5:2 F5 A5 !C6:2 A5     | D6 !C6:2 A5 F#5 !A5:2 C6   |"
    "!G5+B5:2 r !F5+A5:2 r F5+G5:2 | !B4+G5:2 r G4 A4 B4 D5 D#5";

Sound Rag() {
  Staff right({.program = midi::kHonkyTonkPiano, .decibels = 0, .wetness = 0.6f}, kBar);
  right.Play(0, kFirstStrain, 0.66f).Play(kStrainBars, kSecondStrain, 0.7f);
  // The left hand strides between the bass and the chord.
  Staff bass({.program = midi::kHonkyTonkPiano, .decibels = -4, .lowest = 36}, kBar);
  // Counting a bar's eight steps from 0, the bass strikes on 0 and 4 and the chords on 2 and 6, so
  // they alternate.
  bass.Accompany(0, kChords, "!1:2 r:2 low5:2 r:2");
  Staff chords({.program = midi::kHonkyTonkPiano, .decibels = -6, .wetness = 0.6f, .lowest = 50},
               kBar);
  chords.Accompany(0, kChords, "r:2 all r:3 all r", 0.6f);
  return Perform({right, bass, chords}, kWoodenRoom);
}

// A few words that cannot be made out.
Sound Remark() {
  constexpr Vowel kVowels[] = {kAh, kAa, kEh, kEe, kOh, kOo, kUh, kEr, kHum};
  constexpr float kSyllableSeconds = 0.19f;
  const int syllables = Dice().Between(4, 10);
  // One speaker in four is a woman, whose base pitch is then between 171 and 252 Hz.
  const bool isWoman = Dice().Below(4) == 0;
  const float pitch = Dice().Range(95, 140) * (isWoman ? 1.8f : 1);
  std::vector<Vowel> vowels;
  // After the opening 0 each syllable adds two loud points and a near silence, so the dips fall
  // between syllables. Four syllables give 13 points over 0.76 s.
  std::vector<float> levels{0};
  for (int i = 0; i < syllables; ++i) {
    vowels.push_back(kVowels[Dice().Below(std::size(kVowels))]);
    levels.insert(levels.end(), {Dice().Range(0.5f, 1), Dice().Range(0.4f, 0.9f), 0.05f});
  }
  return Utter({.seconds = syllables * kSyllableSeconds,
                .pitch = Curve::Wandering(syllables, pitch * 0.85f, pitch * 1.25f),
                .vowels = vowels,
                .level = Curve(levels),
                .throat = isWoman ? kWomansThroat : 1,
                .breath = 0.2f});
}

Sound Toast() {
  return Mix(
      {{0, 1, Glass(Dice().Range(1900, 2900))}, {0.004f, 0.7f, Glass(Dice().Range(2300, 3400))}});
}

Sound Drinkers() {
  return Within(kWoodenRoom, 1.2f,
                Mix({{0, 1, Scatter(kSeconds, 110, Remark).LowPass(1500)},
                     {0, 0.8f, Scatter(kSeconds, 9, Toast)},
                     {0, 0.8f, Scatter(kSeconds, 8, [] { return Wood(Dice().Range(170, 300)); })},
                     {0, 0.3f, Scatter(kSeconds, 3, [] {
                        return Creak(0.5f, {60, 130, 70}, 380);
                      })}}));
}

}  // namespace

Take Saloon() {
  // There is no bed to cross-fade here: notes and voices that sound past the last bar are simply
  // laid over the first.
  return {{Mix({{0, 1, Rag()}, {0, 0.25f, Drinkers()}})}, Take::Ending::Loops, kSeconds};
}

}  // namespace dw::baker::audio
