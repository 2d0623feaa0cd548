/*
 * Turns bars of text into timed notes. Play reads the keys from the text itself and Accompany
 * works them out from a chord, but both cut a bar with StepsOf and hand each step to Strike, which
 * turns bars into seconds and appends to the staff's notes. Repeat only writes a longer tune for
 * Play. Notes stay in the order of the calls, not of time, and a small random lateness and
 * unevenness comes from Dice.
 */
#include "baker/sound/band/score.h"

#include <algorithm>
#include <map>

#include "engine/base/error.h"
#include "engine/base/maths.h"
#include "engine/base/text.h"

namespace dw::baker::audio {
namespace {

constexpr float kStepsInBar = 8;
constexpr int kOctave = 12;
constexpr float kAccent = 0.15f;
constexpr float kStrumSeconds = 0.009f;  // from string to string
// No player is exact.
constexpr float kLatestSeconds = 0.008f;
constexpr float kUnevenForce = 0.04f;
// A note ends a little early, so that the next one of its key is struck anew.
constexpr float kHeldPart = 0.94f;

// Empty words go, so that a bar may be padded with spaces on either side of a "|".
std::vector<std::string_view> Words(std::string_view text) {
  std::vector<std::string_view> words = Split(text, ' ');
  std::erase(words, "");
  return words;
}

// Takes a name such as "C" or "Bb" off the front, and gives its semitones above C.
int TakePitch(std::string_view& text) {
  // A letter's place in this string is its semitone, with a gap for each black key: "F" is found
  // at 5 and "B" at 11, so that "Bb" gives 10.
  constexpr std::string_view kKeyboard = "C D EF G A B";
  const size_t letter = text.empty() ? kKeyboard.npos : kKeyboard.find(text.front());
  if (letter == kKeyboard.npos) throw Error("\"{}\" is not a pitch", text);
  text.remove_prefix(1);
  const int accidental = text.starts_with('#') ? 1 : text.starts_with('b') ? -1 : 0;
  if (accidental != 0) text.remove_prefix(1);
  return static_cast<int>(letter) + accidental;
}

// TakePitch leaves only the octave in the note. "C4" gives 0 + 12 * 5 = 60, and "Bb3" gives 10 +
// 48 = 58.
int KeyOf(std::string_view note) {
  const int pitch = TakePitch(note);
  const auto octave = ParseNumber<int>(note);
  if (!octave) throw Error("\"{}\" is not an octave", note);
  return pitch + kOctave * (*octave + 1);
}

// Root, third, fifth, and the seventh or the octave.
std::vector<int> ChordOf(std::string_view name, int lowest) {
  // The first such key at or above the lowest: for "A" over 48, 9 - 48 = -39 wraps round to 9, and
  // the root is 57. The name now holds only the kind of chord.
  const int root = lowest + Modulo(TakePitch(name) - lowest, kOctave);
  if (name.empty()) return {root, root + 4, root + 7, root + kOctave};
  if (name == "m") return {root, root + 3, root + 7, root + kOctave};
  if (name == "7") return {root, root + 4, root + 7, root + 10};
  throw Error("\"{}\" is not a kind of chord", name);
}

std::vector<int> KeysOf(std::string_view word, const std::vector<int>& chord) {
  // Every chord has four notes, which these indices rely on. From C at 48 they are 48, 52, 55 and
  // 60, so "low5" is 43 and "down" runs 48, 55, 60, 64.
  const std::map<std::string_view, std::vector<int>> figures{
      {"low5", {chord[2] - kOctave}},
      {"1", {chord[0]}},
      {"3", {chord[1]}},
      {"5", {chord[2]}},
      {"8", {chord[0] + kOctave}},
      {"10", {chord[1] + kOctave}},
      {"all", chord},
      {"down", {chord[0], chord[2], chord[3], chord[1] + kOctave}},
      {"up", {chord[1] + kOctave, chord[3], chord[2]}},
  };
  if (!figures.contains(word)) throw Error("\"{}\" is not part of a chord", word);
  return figures.at(word);
}

}  // namespace

// The word is a view into the caller's text, which has to outlive the step.
struct Staff::Step {
  std::string_view word;
  float start;  // these two in bars
  float length;
  bool accented;
};

std::vector<Staff::Step> Staff::StepsOf(std::string_view oneBar) {
  std::vector<Step> steps;
  float start = 0;
  for (std::string_view word : Words(oneBar)) {
    const bool accented = word.starts_with('!');
    const auto parts = Split(word.substr(accented ? 1 : 0), ':');
    // Without a colon a step lasts one eighth of the bar. A length that cannot be read counts as
    // 0, which the sum below can then catch.
    const float length =
        (parts.size() > 1 ? ParseNumber<float>(parts[1]).value_or(0) : 1) / kStepsInBar;
    // A rest makes no step, but still moves the start of the next one.
    if (parts[0] != "r") steps.push_back({parts[0], start, length, accented});
    start += length;
  }
  // An exact comparison works because whole and half steps are exact in binary; lengths such as a
  // third of a step may miss 1.
  if (start != 1) throw Error("The bar \"{}\" has {} steps", oneBar, start * kStepsInBar);
  return steps;
}

void Staff::Strike(int bar, const Step& step, const std::vector<int>& keys, float force,
                   float spread) {
  const float start = (bar + step.start) * barSeconds_;
  // Measured from the written start, so a late or strummed key is shorter but ends with the
  // others. With a bar of 2 seconds, a single step at 0.5 s ends at 0.735 s.
  const float end = start + step.length * barSeconds_ * kHeldPart;
  float at = start + Dice().Range(0, kLatestSeconds);
  for (const int key : keys) {
    const float uneven = Dice().Range(-kUnevenForce, kUnevenForce);
    notes.push_back({at, end - at, key, Clamp01(force + uneven + (step.accented ? kAccent : 0))});
    at += spread;
  }
}

Staff& Staff::Play(int bar, std::string_view tune, const Curve& force, int octaves) {
  const auto bars = Split(tune, '|');
  for (int i = 0; i < std::ssize(bars); ++i) {
    for (const Step& step : StepsOf(bars[i])) {
      std::vector<int> keys;
      for (const auto note : Split(step.word, '+')) keys.push_back(KeyOf(note) + kOctave * octaves);
      // The force is read at the step's place in the whole passage: halfway through the second of
      // two bars is 0.75.
      Strike(bar + i, step, keys, force.At((i + step.start) / bars.size()), 0);
    }
  }
  return *this;
}

Staff& Staff::Repeat(int bar, int times, std::string_view oneBar, const Curve& force) {
  std::string tune(oneBar);
  // One long tune, not several calls, so that the force runs once over all the repeats.
  for (int i = 1; i < times; ++i) tune += fmt::format("|{}", oneBar);
  return Play(bar, tune, force);
}

Staff& Staff::Accompany(int bar, std::string_view chords, std::string_view figure,
                        const Curve& force) {
  const auto names = Words(chords);
  for (int i = 0; i < std::ssize(names); ++i) {
    const std::vector<int> chord = ChordOf(names[i], instrument.lowest);
    for (const Step& step : StepsOf(figure)) {
      Strike(bar + i, step, KeysOf(step.word, chord), force.At((i + step.start) / names.size()),
             step.word == "all" ? 0 : kStrumSeconds);
    }
  }
  return *this;
}

}  // namespace dw::baker::audio
