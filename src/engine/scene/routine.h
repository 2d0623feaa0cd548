// A routine is a coroutine that belongs to a component. It runs at once to its first wait, and ends
// when its owner is destroyed or its node deactivated. It takes its arguments by value.
//
//   Routine Door::Close(float delay) {
//     co_await GameSeconds(delay);  // or RealSeconds, NextFrame, EndOfFrame, another Routine
//     ...
//   }
//   StartRoutine(Close(2), "Close");
#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <string_view>
#include <utility>

namespace dw {

class Component;
struct RoutineRun;

class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct ReturnToCaller : std::suspend_always {
    std::coroutine_handle<> await_suspend(Handle finished) noexcept;
  };

  struct promise_type {
    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    ReturnToCaller final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { exception = std::current_exception(); }

    RoutineRun* run = nullptr;
    Handle caller;
    std::exception_ptr exception;
  };

  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  ~Routine() {
    if (handle_) handle_.destroy();
  }

  // Awaiting a routine runs it as a part of the caller, which goes on the moment it ends.
  bool await_ready() const { return false; }
  Handle await_suspend(Handle caller);
  void await_resume() const;

 private:
  friend struct RoutineRun;
  explicit Routine(Handle handle) : handle_(handle) {}

  Handle handle_;
};

struct Wait : std::suspend_always {
  enum class Kind { NextFrame, GameTime, RealTime, EndOfFrame };

  void await_suspend(Routine::Handle waiting) const;

  Kind kind = Kind::NextFrame;
  float seconds = 0;
};

// Only GameSeconds stands still at time scale 0. A timed wait lasts at least until the next frame.
inline Wait NextFrame() { return {}; }
inline Wait GameSeconds(float seconds) { return {{}, Wait::Kind::GameTime, seconds}; }
inline Wait RealSeconds(float seconds) { return {{}, Wait::Kind::RealTime, seconds}; }
inline Wait EndOfFrame() { return {{}, Wait::Kind::EndOfFrame}; }

// A routine that has been started. Another routine may await its end.
class RunningRoutine {
 public:
  RunningRoutine() = default;
  explicit RunningRoutine(std::weak_ptr<RoutineRun> run) : run_(std::move(run)) {}

  bool IsRunning() const;
  void Stop() const;

  bool await_ready() const { return !IsRunning(); }
  void await_suspend(Routine::Handle waiting) const;
  void await_resume() const {}

 private:
  std::weak_ptr<RoutineRun> run_;
};

// For Component and the frame loop.
namespace routines {

RunningRoutine Start(Component& owner, Routine routine, std::string_view name);
void Stop(const Component& owner, std::string_view name);
void StopAll(const Component& owner);

void ResumeDue();
void ResumeAtEndOfFrame();

}  // namespace routines
}  // namespace dw
