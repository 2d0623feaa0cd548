// The whole game in the village, as `--play NoviceVillage` starts it, for a player who has done the
// tutorial; or the village under the title menu, as a plain launch shows it. Without a window it
// steps every frame but the drawing; a window made before it draws too.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>

#include "app/app.h"

namespace dw::bench {

inline constexpr double kFrame = 1.0 / 60;

class Village {
 public:
  enum class Entry {
    Play,  // returns with the player in the street and the loading screen gone
    Menu,  // returns once the title menu shows over the village
  };
  // `step` steps one frame while the village loads: by default a sixtieth of a second, undrawn.
  explicit Village(const std::function<void()>& step = StepUndrawn, Entry entry = Entry::Play);
  ~Village();

  // A third each of outlaws in a gunfight, zombies on the attack and wandering deer, spread about
  // the user.
  void Populate(int count);
  // Sends that many outlaws against the user from the edge of town, as a mission's wave does, and
  // returns before the first of them is made.
  void StartWave(int count);
  // How many characters are at work.
  static size_t Characters();

  static void StepUndrawn();
  // Steps frames until the condition holds; throws an Error after two minutes' worth of frames.
  static void StepUntil(const std::function<bool()>& condition,
                        const std::function<void()>& step = StepUndrawn);

 private:
  std::filesystem::path folder_;
  std::unique_ptr<App> app_;
};

}  // namespace dw::bench
