#include "engine/shell/main_loop.h"

#include <SDL.h>
#include <fmt/core.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <thread>
#include <utility>

#include "engine/base/clock.h"
#include "engine/shell/application.h"
#include "engine/shell/frame.h"
#include "engine/shell/window_events.h"

namespace dw {
namespace {

using Clock = std::chrono::steady_clock;

constexpr std::chrono::milliseconds kBackgroundNap{50};

std::atomic<bool> signalled = false;

class FramePacer {
 public:
  // Frames are due on a steady beat, so that oversleeping does not add up; one that is late moves
  // the beat rather than hurry the next ones.
  void AwaitFrame() {
    const auto period = Clock::duration(std::chrono::seconds(1)) / Application::TargetFrameRate();
    due_ = std::max(due_ + period, Clock::now());
    std::this_thread::sleep_until(due_);
  }

  // Seconds since the last lap.
  double Lap() {
    const Clock::time_point before = std::exchange(lap_, Clock::now());
    return std::chrono::duration<double>(lap_ - before).count();
  }

 private:
  Clock::time_point lap_ = Clock::now();
  Clock::time_point due_ = lap_;
};

}  // namespace

void CatchEndSignals() {
  for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
    std::signal(signal, [](int) { signalled = true; });
  }
  std::signal(SIGPIPE, SIG_IGN);  // a dropped connection is a request's error
}

void RunMainLoop(Window& window) {
  WindowEvents events(window);
  FramePacer pacer;
  while (!signalled && !Application::IsQuitRequested()) {
    pacer.AwaitFrame();
    events.Pump();
    if (Application::IsInBackground()) {
      std::this_thread::sleep_for(kBackgroundNap);
      Time::SkipRealTime(pacer.Lap());
    } else {
      StepFrame(pacer.Lap(), [&] { window.DrawFrame(); });
    }
  }
}

void ShowFatalMessage(const std::string& message) {
  std::fputs(fmt::format("dustwater: {}\n", message).c_str(), stderr);
  if (!isatty(STDERR_FILENO) && std::getenv("XDG_CURRENT_DESKTOP")) {
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Dustwater", message.c_str(), nullptr);
  }
}

}  // namespace dw
