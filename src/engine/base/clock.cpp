/*
 * Advances the game's clocks frame by frame and converts between dates and seconds since 1970. The
 * calendar follows the system clock until Simulate stores a starting moment; after that it adds
 * the real time that Time has counted since, so it stands still between frames.
 */
#include "engine/base/clock.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <optional>

namespace dw {
namespace {

namespace chrono = std::chrono;

struct Simulation {
  int64_t utcMilliseconds;
  double realTime;
  int utcOffset;
};
std::optional<Simulation> simulation;

}  // namespace

void Time::BeginFrame(double realSeconds) {
  ++frameCount_;
  real_ += realSeconds;
  realDelta_ = static_cast<float>(realSeconds);
  // The cap applies before the scale: a frame of 0.5 s at scale 2 adds 0.2 s, while the real clock
  // takes the full 0.5 s.
  delta_ = std::min(realDelta_, kLongestFrame) * scale_;
  now_ += delta_;
}

DateTime DateTime::FromSeconds(int64_t seconds) {
  const chrono::sys_seconds moment{chrono::seconds(seconds)};
  // Rounds towards the past, so that times before 1970 work too: -1 gives 23:59:59 on 31 December
  // 1969.
  const auto midnight = chrono::floor<chrono::days>(moment);
  const chrono::year_month_day date(midnight);
  const chrono::hh_mm_ss time(moment - midnight);
  return {static_cast<int>(date.year()),
          static_cast<int>(static_cast<unsigned>(date.month())),
          static_cast<int>(static_cast<unsigned>(date.day())),
          static_cast<int>(time.hours().count()),
          static_cast<int>(time.minutes().count()),
          static_cast<int>(time.seconds().count())};
}

int64_t DateTime::ToSeconds() const {
  const chrono::sys_days date = chrono::year(year) / month / day;
  return date.time_since_epoch().count() * Calendar::kSecondsPerDay + hour * 3600 + minute * 60 +
         second;
}

int64_t Calendar::UtcMilliseconds() {
  if (simulation) {
    return simulation->utcMilliseconds + std::llround((Time::Real() - simulation->realTime) * 1000);
  }
  const auto now = chrono::system_clock::now().time_since_epoch();
  return chrono::duration_cast<chrono::milliseconds>(now).count();
}

int Calendar::UtcOffset(int64_t utcSeconds) {
  if (simulation) return simulation->utcOffset;
  const std::time_t moment = utcSeconds;
  std::tm local{};
  return localtime_r(&moment, &local) ? static_cast<int>(local.tm_gmtoff) : 0;
}

int64_t Calendar::LocalSeconds() {
  const int64_t utc = UtcSeconds();
  return utc + UtcOffset(utc);
}

void Calendar::Simulate(DateTime local, int utcOffset) {
  // Stored as UTC: noon at an offset of 3600 becomes 11:00, and LocalSeconds adds the hour back.
  simulation = {(local.ToSeconds() - utcOffset) * 1000, Time::Real(), utcOffset};
}

}  // namespace dw
