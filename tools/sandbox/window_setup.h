// What the `window` command photographs. A family of set-ups is one file in windows/ that defines
// a constant WindowSetups. Each runs in the real game, on a fresh save, once its scene is up.
#pragma once

#include <functional>
#include <map>
#include <string>

namespace dw::sandbox {

struct WindowSetup {
  std::function<void()> perform;
  float seconds = 0.5f;    // how long the game runs on before the picture
  bool keepsMenu = false;  // otherwise the main menu is put away first
};

inline std::map<std::string, WindowSetup>& AllWindowSetups() {
  static std::map<std::string, WindowSetup> byName;
  return byName;
}

struct WindowSetups {
  explicit WindowSetups(std::map<std::string, WindowSetup> byName) {
    AllWindowSetups().merge(byName);
  }
};

// Let the game run, on real time. RunUntil throws an Error when a minute of that is not enough.
void RunFor(float seconds);
void RunUntil(const std::function<bool()>& condition);

// From the menu into the saved place, as one who has been here before and has seen today's VIP
// window.
void EnterPlay();

}  // namespace dw::sandbox
