// Turns recipes into the game's sound files: sets each one's loudness, keeps its peaks in range,
// closes its loop or trims its tail, and writes it at its rate.
#pragma once

#include "baker/pipeline/job.h"
#include "baker/sound/dsp/sound.h"

namespace dw::baker::audio {

// What a recipe makes.
struct Take {
  enum class Ending {
    DiesAway,  // the file ends where the sound can no longer be heard
    Cut,       // the file has the given length
    Loops      // the same, and what sounds beyond it is laid over the beginning
  };

  Take(Sound sound) : channels{std::move(sound)} {}
  Take(std::vector<Sound> sounds, Ending end = Ending::DiesAway, float length = 0)
      : channels(std::move(sounds)), ending(end), seconds(length) {}

  std::vector<Sound> channels;
  Ending ending = Ending::DiesAway;
  float seconds = 0;
};

// A sound with nothing high in it is stored at a fraction of the rate.
enum class Rate { Full = 1, Half = 2, Quarter = 4 };

struct SoundRecipe {
  std::string name;
  std::function<Take()> make;
  // Below full scale: of a loop as a whole, or of another sound's loudest tenth of a second.
  float decibels;
  Rate rate = Rate::Full;
};

// The job "sound/<family>", which bakes Resources/Audio/<name>.wav for each recipe.
Job SoundJob(std::string_view family, std::vector<SoundRecipe> recipes,
             std::source_location declaration = std::source_location::current());

}  // namespace dw::baker::audio
