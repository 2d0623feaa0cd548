// "Dustwater", in D minor. The guitars set off alone; a whistler asks the tune's question and a low
// guitar answers it; the trumpet opens the country out in F; and then everyone rides home.
#include "baker/sound/band/band.h"
#include "baker/sound/music/pieces.h"

namespace dw::baker::audio {
namespace {

// The score counts in eighths of a bar: the lengths between two bar lines add up to eight.
constexpr float kBar = BarSeconds(120);

// The bar at which each section begins.
constexpr int kOpening = 0;
// The opening lasts four bars and the later sections eight. Moving a start also means changing the
// chords, the tunes and the bar counts written out in Percussion.
constexpr int kQuestion = 4;
constexpr int kAnswer = 12;
constexpr int kBridge = 20;
constexpr int kHomecoming = 28;
// One past the last bar, which is 35, so it is also the length of the loop in bars.
constexpr int kEnd = 36;

// One chord for each bar, so there are four here and eight in the others.
constexpr auto kOpeningChords = "Dm Dm C A";
constexpr auto kQuestionChords = "Dm Dm C Dm F C Bb A";
constexpr auto kAnswerChords = "Dm Dm C Dm Bb Gm A7 Dm";
constexpr auto kBridgeChords = "Bb F C Dm Bb F Gm A";

// It stops on E over the chord of A, which leaves the question open.
constexpr auto kQuestionTune =
    "D5:3 E5 F5:2 A5:2 | G5 F5 !A5:6      | G5:3 E5 C5:2 E5:2 | D5:6 r:2 |"
    "F5:3 G5 A5:2 C6:2 | !D6 C6 G5:6      | F5:3 G5 F5:2 D5:2 | E5:6 r:2";
// The first four bars are those of the question. The fifth then reaches up to D6, and the tune
// closes on D over Dm.
constexpr auto kAnswerTune =
    "D5:3 E5 F5:2 A5:2  | G5 F5 !A5:6       | G5:3 E5 C5:2 E5:2  | D5:6 r:2 |"
    "F5:3 G5 Bb5:2 D6:2 | !D6 C6 Bb5:4 G5:2 | A5:3 G5 E5:2 C#5:2 | D5:6 r:2";
// The last bar spells out the chord of A, which pulls back to the Dm of the next section.
constexpr auto kBridgeTune =
    "F4:2 Bb4 C5 !D5:4 | C5:3 A4 F4:4 | G4:2 C5 D5 E5:2 G5:2 | !F5:3 E5 D5:4 |"
    "D5:2 F5 G5 !Bb5:4 | A5:3 F5 C5:4 | D5:2 G5:2 F5 E5 D5:2 | E5:4 C#5:2 A4:2";
// It moves where the tune holds still.
constexpr auto kCounterTune =
    "r:8  | r:2 D5 E5 F5:2 D5:2 | E5:4 G4:4  | r:2 A4 C5 D5 C5 A4:2 |"
    "D5:8 | Bb4:4 D5:4          | C#5:4 G4:4 | F4:2 A4 C5 D5:4";
// Each note belongs to the chord of its bar in kAnswerChords, so the two must be changed together.
constexpr auto kHornLine =
    "A3:8 | D4:4 F4:4 | E4:8 | F4:4 A4:4 | Bb4:4 F4:4 | G4:8 | E4:8 | F4:6 r:2";

// Strokes of a guitar, unrelated to the stride of the same name among the horses, which is private
// to its own source.
constexpr auto kGallop = "!down up:0.5 up:0.5 down up:0.5 up:0.5 !down up:0.5 up:0.5 down up";
constexpr auto kAmble = "!down:2 down up !down:2 down up";
// Steps above the root of the chord: over Dm the first four are D, A, D and F.
constexpr auto kPicking = "1 5 8 10 8 5 8 5";
constexpr auto kRootAndFifth = "!1:3 1 low5:3 low5";

Score Voices() {
  Staff whistle({.program = midi::kWhistle, .decibels = 0, .wetness = 0.55f}, kBar);
  whistle.Play(kQuestion, kQuestionTune).Play(kHomecoming, kAnswerTune);

  Staff twang({.program = midi::kElectricGuitar, .decibels = 1, .pan = -0.2f, .wetness = 0.5f},
              kBar);
  // The guitar is silent for a bar and a half, then climbs A, B, C sharp into the first D of the
  // question. The last argument lowers its answer by two octaves.
  twang.Play(kOpening + 2, "r:8 | r:4 A2 B2 C#3:2").Play(kAnswer, kAnswerTune, 0.85f, -2);

  Staff harmonica({.program = midi::kHarmonica, .decibels = -5, .pan = 0.4f, .vibrato = 20}, kBar);
  harmonica.Play(kOpening, "r:4 G#4:0.5 A4:3.5 | C5 A4 G4 F4 D4:4 | E4:3 G4 E4:4 | C#4:6 r:2")
      .Play(kAnswer, kCounterTune);

  Staff trumpet({.program = midi::kTrumpet, .decibels = 1, .pan = 0.15f, .wetness = 0.5f}, kBar);
  // In the homecoming the trumpet doubles the whistle an octave lower, so a change to kAnswerTune
  // is heard in both.
  trumpet.Play(kBridge, kBridgeTune, {0.7f, 0.85f, 0.75f}).Play(kHomecoming, kAnswerTune, 0.7f, -1);

  Staff horns({.program = midi::kHorns, .decibels = -7, .pan = -0.4f, .wetness = 0.6f}, kBar);
  horns.Play(kHomecoming, kHornLine);
  return {whistle, twang, harmonica, trumpet, horns};
}

// The accompaniment thickens by entering late: strummed and picked guitars and bass from the
// start, strings at the bridge, banjo and choir for the homecoming. The picked guitar falls silent
// once the answer begins.
Score Harmony() {
  Staff strummed({.program = midi::kSteelGuitar, .decibels = -5, .pan = -0.55f, .lowest = 45},
                 kBar);
  // The last section sinks from 0.7 to 0.55, the level of the opening, so that the strumming makes
  // no jump where the loop starts again.
  strummed.Accompany(kOpening, kOpeningChords, kAmble, 0.55f)
      .Accompany(kQuestion, kQuestionChords, kAmble, 0.58f)
      .Accompany(kAnswer, kAnswerChords, kGallop, 0.58f)
      .Accompany(kBridge, kBridgeChords, kGallop, 0.62f)
      .Accompany(kHomecoming, kAnswerChords, kGallop, {0.7f, 0.7f, 0.7f, 0.55f});

  Staff picked({.program = midi::kNylonGuitar, .decibels = -8, .pan = 0.55f}, kBar);
  picked.Accompany(kOpening, kOpeningChords, kPicking)
      .Accompany(kQuestion, kQuestionChords, kPicking);

  Staff banjo({.program = midi::kBanjo, .decibels = -12, .pan = 0.6f, .lowest = 53}, kBar);
  banjo.Accompany(kHomecoming, kAnswerChords, "1 5 10 1 5 10 8 5");

  Staff strings({.program = midi::kStrings, .decibels = -8, .pan = 0.3f, .lowest = 53}, kBar);
  strings.Accompany(kBridge, kBridgeChords, "all:8", {0.55f, 0.75f})
      .Accompany(kHomecoming, kAnswerChords, "all:8", {0.7f, 0.7f, 0.55f});

  Staff choir({.program = midi::kChoir, .decibels = -10, .wetness = 0.7f, .lowest = 50}, kBar);
  choir.Accompany(kHomecoming, kAnswerChords, "all:8");

  Staff bass({.program = midi::kUprightBass, .decibels = -3, .wetness = 0.05f, .lowest = 34}, kBar);
  bass.Accompany(kOpening, kOpeningChords, "1:4 low5:4")
      .Accompany(kQuestion, kQuestionChords, kRootAndFifth)
      .Accompany(kAnswer, kAnswerChords, kRootAndFifth)
      .Accompany(kBridge, kBridgeChords, "!1:2 3:2 5:2 3:2")
      .Accompany(kHomecoming, kAnswerChords, kRootAndFifth);
  return {strummed, picked, banjo, strings, choir, bass};
}

Score Percussion() {
  Staff hooves({.program = midi::kWoodblock, .decibels = -19, .pan = 0.35f}, kBar);
  // The second argument is a number of bars, not an end. kBridge serves because the opening is at
  // zero, and the hooves stop as the bridge begins.
  hooves.Repeat(kOpening, kBridge, "!C4 G3 C4 G3 !C4 G3 C4 G3", 0.6f);

  constexpr auto kRide = "!C2 D2:0.5 D2:0.5 !D2+F#3 D2:0.5 D2:0.5 !C2 D2:0.5 D2:0.5 !D2+F#3 D2";
  Staff kit({.program = midi::kStandardKit, .decibels = -11, .pan = -0.1f, .drums = true}, kBar);
  // Eight bars from 12 reach the bridge at 20, and fifteen more reach 35, which is left to the
  // single stroke of the last line. The cymbal at the homecoming sounds over the running pattern.
  kit.Repeat(kAnswer, 8, "C2:2 F#3:2 C2:2 F#3:2", 0.55f)
      .Repeat(kBridge, 15, kRide, {0.4f, 0.55f, 0.55f})
      .Play(kHomecoming, "C#3:8", 0.65f)
      .Play(kEnd - 1, "C2+F#3:8");

  Staff timpani({.program = midi::kTimpani, .decibels = -6, .wetness = 0.5f}, kBar);
  // Both rolls start in the bar before a section and land on its first beat, Bb for the bridge and
  // D for the homecoming.
  timpani.Play(kBridge - 1, "r:6 D3 D3 | !Bb2:8")
      .Play(kHomecoming - 1, "r:4 A2 A2 A2:0.5 A2:0.5 A2:0.5 A2:0.5 | !D3:8", {0.4f, 0.8f, 0.8f});

  Staff bell({.program = midi::kTubularBells, .decibels = -9, .pan = -0.3f, .wetness = 0.7f}, kBar);
  bell.Play(kOpening, "D4:8").Play(kAnswer, "D4:8").Play(kHomecoming, "D4:8");
  return {hooves, kit, timpani, bell};
}

}  // namespace

Take MainTheme() {
  Score score;
  // These are groups of instruments, not stretches of time. They are joined into one score, so
  // that all are performed together.
  for (const Score& section : {Voices(), Harmony(), Percussion()}) {
    score.insert(score.end(), section.begin(), section.end());
  }
  // The length is 36 whole bars, so the repeat falls on the beat even if the hall rings on after
  // the last note.
  return {PerformInStereo(score, kHall), Take::Ending::Loops, kEnd * kBar};
}

}  // namespace dw::baker::audio
