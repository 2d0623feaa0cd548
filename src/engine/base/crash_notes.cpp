#include "engine/base/crash_notes.h"

#include <execinfo.h>
#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <csignal>
#include <string_view>

namespace dw {
namespace {

struct CrashSignal {
  int number;
  std::string_view what;
};
constexpr std::array<CrashSignal, 5> kCrashSignals = {{{SIGABRT, "an abort"},
                                                       {SIGSEGV, "a bad memory access"},
                                                       {SIGBUS, "a bad memory access"},
                                                       {SIGILL, "an illegal instruction"},
                                                       {SIGFPE, "an arithmetic fault"}}};

// All that the handler touches is set up beforehand: inside it, only writes to a descriptor are
// safe.
std::atomic<int> crashLog = -1;
std::array<struct sigaction, kCrashSignals.size()> handledBefore;

void Put(int file, std::string_view text) {
  [[maybe_unused]] const ssize_t written = write(file, text.data(), text.size());
}

void NoteCrash(int signal) {
  constexpr int kFrames = 64;
  size_t which = 0;
  while (which + 1 < kCrashSignals.size() && kCrashSignals[which].number != signal) ++which;
  // A crash while the last one is noted is not noted again.
  if (const int file = crashLog.exchange(-1); file >= 0) {
    Put(file, "CRASH: the game died of ");
    Put(file, kCrashSignals[which].what);
    Put(file, ", in\n");
    std::array<void*, kFrames> frames;
    backtrace_symbols_fd(frames.data(), backtrace(frames.data(), kFrames), file);
  }
  // Whatever handled the signal before, the default or a sanitizer, takes it from here.
  sigaction(signal, &handledBefore[which], nullptr);
  raise(signal);
}

void HandleCrashes() {
  std::array<void*, 1> frame;
  backtrace(frame.data(), 1);  // loads what it needs now, not inside the handler
  struct sigaction action = {};
  action.sa_handler = NoteCrash;
  sigemptyset(&action.sa_mask);
  for (size_t i = 0; i < kCrashSignals.size(); ++i) {
    sigaction(kCrashSignals[i].number, &action, &handledBefore[i]);
  }
}

}  // namespace

void NoteCrashesInLog(const std::filesystem::path& file) {
  static const bool handled = (HandleCrashes(), true);
  (void)handled;
  const int opened = open(file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
  if (const int before = crashLog.exchange(opened); before >= 0) close(before);
}

}  // namespace dw
