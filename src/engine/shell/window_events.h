#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/shell/window.h"

union SDL_Event;

namespace dw {

// Turns what happens to the window into input, and into the application's changes of state.
class WindowEvents {
 public:
  explicit WindowEvents(Window& window) : window_(window) {}

  void Pump();

 private:
  void Handle(const SDL_Event& event);
  void HandleWindow(const SDL_Event& event);
  void HandleKey(const SDL_Event& event);
  void HandleMouseButton(const SDL_Event& event);
  void HandleFinger(const SDL_Event& event);
  void FollowMouseCapture();

  Window& window_;
  // The system's id for each finger that is down, at the index by which the game knows it.
  std::vector<std::optional<int64_t>> fingers_;
  bool mouseCaptured_ = false;
};

}  // namespace dw
