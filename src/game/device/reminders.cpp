/*
 * Works out when each reminder is due, in seconds from now, and which text it carries.
 * PlanReminders measures the distance to this evening at 19:00 local time and hands it by
 * reference to three calls of Plan, which push it further on by whole days. The reminders thus
 * fall 0, 1, 2, 3, 6, 13, 27, 48 and 76 days after the first evening, and the texts change with
 * the length of the absence.
 */
#include "game/device/reminders.h"

#include <span>

#include "engine/base/clock.h"
#include "engine/base/random.h"

namespace dw {
namespace {

constexpr int kEveningHour = 19;

constexpr std::string_view NotificationHints1_1[] = {
    "Howdy, cowboy, why not take a ride and fire some bullets!",
    "Hey, it's getting dark, time for some wild hunting!",
    "Put down the work and take a rest in the west world!",
    "Hold your horses, cowboy, literally, your horse wants some gallop!",
};

constexpr std::string_view NotificationHints2_4[] = {
    "Hey, there some new treasures hidden in the chest, go check it out!",
    "The treasures in the chest haver efreshed, find them keep them!",
    "New day, new treasures, they are waiting for you!",
    "You know who is lonely? Your daily bonus, why leave him there?",
    "Come and claim your daily bonus, you know you want it!",
    "Howdy, cowboy, why not take a ride and fire some bullets!",
    "Hey, it's getting dark, time for some wild hunting!",
    "A gun left in its holster never won an argument. Come and draw!",
};

constexpr std::string_view NotificationHints5_9[] = {
    "The truth of the world is still need to be uncover, you ain'tgonna give up, are you?",
    "We rode out of Dustwater together, and that is how we will ride back. - Blondie",
    "Hey cowboy, not sure what you've been up to, but you've got a west world to save!",
    "Guess we all get bored of this reallife sometimes, why not find some place to rest!",
    "It's been a quite long time, you haven't forgot your quest, have you?",
    "Six chambers, six chances. Rust takes all six. - Smith",
    "I keep my pistol oiled and my jail door open. One of them misses you. - Sheriff Frank",
};

// Adds one reminder for each gap, in days after the one before, with no text used twice.
void Plan(std::span<const std::string_view> hints, std::initializer_list<int> gaps,
          int64_t& eveningDelay, std::vector<Reminder>& reminders) {
  // Drawn texts are removed from this copy, so a table needs at least as many texts as its call
  // has gaps.
  std::vector<std::string_view> unused(hints.begin(), hints.end());
  for (const int gap : gaps) {
    eveningDelay += gap * Calendar::kSecondsPerDay;
    const int minute = Random::Shared().Between(1, 58);
    const auto text = unused.begin() + Random::Shared().Below(static_cast<int>(unused.size()));
    // The minute is added to this reminder alone, not to the running total, so it does not shift
    // the later ones. The text is copied out before the erase, which invalidates the iterator.
    reminders.push_back({eveningDelay + minute * 60, *text});
    unused.erase(text);
  }
}

}  // namespace

std::vector<Reminder> PlanReminders() {
  const DateTime now = Calendar::LocalNow();
  const DateTime evening{now.year, now.month, now.day, kEveningHour};
  int64_t eveningDelay = evening.ToSeconds() - now.ToSeconds();

  std::vector<Reminder> reminders;
  // At 20:30 the distance is -5400 seconds, and the gap of one day makes it 81000, tomorrow at
  // 19:00. At 19:10 the hour is not yet past, so the gap is 0 and the total stays at -600; a
  // minute of 30 then gives 1200.
  Plan(NotificationHints1_1, {now.hour > kEveningHour ? 1 : 0}, eveningDelay, reminders);
  Plan(NotificationHints2_4, {1, 1, 1}, eveningDelay, reminders);
  Plan(NotificationHints5_9, {3, 7, 14, 21, 28}, eveningDelay, reminders);
  return reminders;
}

}  // namespace dw
