// Every clock of the game. They move only when the frame loop advances them, so a run with a fixed
// step sees the same times on every machine.
#pragma once

#include <cstdint>

namespace dw {

class Time {
 public:
  static constexpr float kFixedStep = 0.02f;    // scaled seconds between physics steps
  static constexpr float kLongestFrame = 0.1f;  // a longer frame slows the game down

  // Scaled time: it stands still at scale 0.
  static double Now() { return now_; }
  static float Delta() { return delta_; }

  // Real time since start-up. The delta is unclamped, and leaves out time in the background.
  static double Real() { return real_; }
  static float RealDelta() { return realDelta_; }

  static int64_t FrameCount() { return frameCount_; }

  // A new scale takes effect on the next frame's delta.
  static float Scale() { return scale_; }
  static void SetScale(float scale) { scale_ = scale > 0 ? scale : 0; }

  static void BeginFrame(double realSeconds);
  // Real time that passed between frames, as in the background.
  static void SkipRealTime(double seconds) { real_ += seconds; }

 private:
  static inline double now_ = 0;
  static inline double real_ = 0;
  static inline float delta_ = 0;
  static inline float realDelta_ = 0;
  static inline float scale_ = 1;
  static inline int64_t frameCount_ = 0;
};

struct DateTime {
  int year = 1970;
  int month = 1;  // 1 to 12
  int day = 1;    // 1 to 31
  int hour = 0;
  int minute = 0;
  int second = 0;

  // Seconds since the start of 1970 on the same wall clock.
  static DateTime FromSeconds(int64_t seconds);
  int64_t ToSeconds() const;
  bool operator==(const DateTime&) const = default;
};

// The device's wall clock.
class Calendar {
 public:
  static constexpr int64_t kSecondsPerDay = 86400;

  static int64_t UtcMilliseconds();  // since the start of 1970
  static int64_t UtcSeconds() { return UtcMilliseconds() / 1000; }
  // How far the local wall clock is ahead of UTC at that moment, in seconds.
  static int UtcOffset(int64_t utcSeconds);
  static int64_t LocalSeconds();
  static DateTime LocalNow() { return DateTime::FromSeconds(LocalSeconds()); }

  // Leaves the system clock: from now on the calendar runs from `local` at the pace of Time::Real.
  static void Simulate(DateTime local, int utcOffset = 0);
};

}  // namespace dw
