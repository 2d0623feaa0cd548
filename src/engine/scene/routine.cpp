#include "engine/scene/routine.h"

#include <string>
#include <vector>

#include "engine/base/clock.h"
#include "engine/base/fault.h"
#include "engine/scene/component.h"

namespace dw {

// One started routine with those nested in it. Stopping only sets a flag: the routine may be
// further up the call stack, so its frames are freed between passes.
struct RoutineRun {
  RoutineRun(Component& owner, Routine routine, std::string_view name)
      : owner(owner), name(name), outermost(std::move(routine)), innermost(outermost.handle_) {
    innermost.promise().run = this;
  }

  bool IsOver() const { return stopped || !owner; }

  void Suspend(Routine::Handle waiting, Wait::Kind kind, double until) {
    innermost = waiting;
    waitKind = kind;
    wakeTime = until;
    waitFrame = Time::FrameCount();
  }

  bool IsDue() const {
    // Frame times that add up to the wait exactly must not miss it by a rounding error.
    constexpr double kSlack = 1e-6;
    if (waitKind == Wait::Kind::EndOfFrame || awaited.IsRunning()) return false;
    if (waitFrame == Time::FrameCount()) return false;
    return (waitKind == Wait::Kind::GameTime ? Time::Now() : Time::Real()) + kSlack >= wakeTime;
  }

  void Resume() {
    const Component& component = *owner;
    innermost.resume();
    if (!outermost.handle_.done()) return;
    stopped = true;
    Guarded([&] { return fmt::format("a routine of {}", component.Description()); },
            [&] { outermost.await_resume(); });
  }

  Ref<Component> owner;
  std::string name;
  Routine outermost;
  Routine::Handle innermost;
  bool stopped = false;

  Wait::Kind waitKind = Wait::Kind::NextFrame;
  double wakeTime = 0;
  int64_t waitFrame = 0;
  RunningRoutine awaited;
};

namespace {

// Never destroyed: at exit the frames of unfinished routines may refer to anything.
std::vector<std::shared_ptr<RoutineRun>>& Runs() {
  static auto* runs = new std::vector<std::shared_ptr<RoutineRun>>;
  return *runs;
}

template <class Predicate>
void ResumeEach(Predicate isReady) {
  const std::vector<std::shared_ptr<RoutineRun>> runs = Runs();
  for (const auto& run : runs) {
    if (!run->IsOver() && isReady(*run)) run->Resume();
  }
  std::erase_if(Runs(), [](const auto& run) { return run->IsOver(); });
}

}  // namespace

std::coroutine_handle<> Routine::ReturnToCaller::await_suspend(Handle finished) noexcept {
  const promise_type& promise = finished.promise();
  // An exception travels on even in a stopped routine, so that it is reported.
  if (promise.caller && (promise.exception || !promise.run->IsOver())) return promise.caller;
  return std::noop_coroutine();
}

Routine::Handle Routine::await_suspend(Handle caller) {
  handle_.promise().caller = caller;
  handle_.promise().run = caller.promise().run;
  return handle_;
}

void Routine::await_resume() const {
  if (handle_.promise().exception) std::rethrow_exception(handle_.promise().exception);
}

void Wait::await_suspend(Routine::Handle waiting) const {
  const double now = kind == Kind::GameTime ? Time::Now() : Time::Real();
  waiting.promise().run->Suspend(waiting, kind, now + seconds);
}

bool RunningRoutine::IsRunning() const {
  const auto run = run_.lock();
  return run && !run->IsOver();
}

void RunningRoutine::Stop() const {
  if (const auto run = run_.lock()) run->stopped = true;
}

void RunningRoutine::await_suspend(Routine::Handle waiting) const {
  NextFrame().await_suspend(waiting);
  waiting.promise().run->awaited = *this;
}

namespace routines {

RunningRoutine Start(Component& owner, Routine routine, std::string_view name) {
  const auto run = std::make_shared<RoutineRun>(owner, std::move(routine), name);
  Runs().push_back(run);
  run->Resume();
  return RunningRoutine(run);
}

void Stop(const Component& owner, std::string_view name) {
  for (const auto& run : Runs()) run->stopped |= run->owner == &owner && run->name == name;
}

void StopAll(const Component& owner) {
  for (const auto& run : Runs()) run->stopped |= run->owner == &owner;
}

void ResumeDue() {
  ResumeEach([](const RoutineRun& run) { return run.IsDue(); });
}

void ResumeAtEndOfFrame() {
  ResumeEach([](const RoutineRun& run) { return run.waitKind == Wait::Kind::EndOfFrame; });
}

}  // namespace routines
}  // namespace dw
