/*
 * Drains SDL's event queue once per pass of the main loop and sorts each event by type: keys,
 * buttons, fingers and the wheel go to Input, while changes of the window go to Application or
 * back to the Window. Positions pass through ToScreen first, so they arrive in screen pixels with
 * y upwards. Two pieces of state last between calls: the slots that give fingers small steady
 * numbers, and whether the mouse is captured.
 */
#include "engine/shell/window_events.h"

#include <SDL.h>

#include <algorithm>

#include "engine/input/input.h"
#include "engine/shell/application.h"

namespace dw {
namespace {

// Counts on the letters and the digits each standing in unbroken order in Key.
Key After(Key first, int steps) { return static_cast<Key>(static_cast<int>(first) + steps); }

std::optional<Key> KeyOf(SDL_Scancode code) {
  if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z) return After(Key::A, code - SDL_SCANCODE_A);
  for (const SDL_Scancode one : {SDL_SCANCODE_1, SDL_SCANCODE_KP_1}) {
    // Both digit rows run from 1 to 9 and end with 0. The first code gives (0 + 1) % 10 = 1, and
    // the last gives (9 + 1) % 10 = 0.
    if (code >= one && code < one + 10) return After(Key::Digit0, (code - one + 1) % 10);
  }
  switch (code) {
    case SDL_SCANCODE_LEFT:
      return Key::Left;
    case SDL_SCANCODE_RIGHT:
      return Key::Right;
    case SDL_SCANCODE_UP:
      return Key::Up;
    case SDL_SCANCODE_DOWN:
      return Key::Down;
    case SDL_SCANCODE_SPACE:
      return Key::Space;
    case SDL_SCANCODE_TAB:
      return Key::Tab;
    case SDL_SCANCODE_RETURN:
    case SDL_SCANCODE_KP_ENTER:
      return Key::Enter;
    case SDL_SCANCODE_LSHIFT:
    case SDL_SCANCODE_RSHIFT:
      return Key::Shift;
    case SDL_SCANCODE_LCTRL:
    case SDL_SCANCODE_RCTRL:
      return Key::Control;
    case SDL_SCANCODE_LALT:
    case SDL_SCANCODE_RALT:
      return Key::Alt;
    case SDL_SCANCODE_ESCAPE:
    case SDL_SCANCODE_AC_BACK:
      return Key::Back;
    default:
      return std::nullopt;
  }
}

std::optional<Key> KeyOfButton(int button) {
  switch (button) {
    case SDL_BUTTON_LEFT:
      return Key::MouseLeft;
    case SDL_BUTTON_RIGHT:
      return Key::MouseRight;
    case SDL_BUTTON_MIDDLE:
      return Key::MouseMiddle;
    default:
      return std::nullopt;
  }
}

// Keys and buttons without a counterpart in the game arrive empty and are dropped.
void Feed(std::optional<Key> key, bool down) {
  if (key) down ? Input::KeyDown(*key) : Input::KeyUp(*key);
}

}  // namespace

void WindowEvents::Pump() {
  for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
  // Comes after the events, so that a change of focus among them counts at once.
  FollowMouseCapture();
}

// Mouse events that the system makes of touches are passed over, or a tap would count twice.
void WindowEvents::Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      // This only sets a flag, so the events still queued are handled before the loop ends.
      return Application::Quit();
    case SDL_WINDOWEVENT:
      return HandleWindow(event);
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      return HandleKey(event);
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      return HandleFinger(event);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      return HandleMouseButton(event);
    case SDL_MOUSEWHEEL:
      return Input::TurnWheel(event.wheel.preciseY);
    case SDL_MOUSEMOTION:
      if (event.motion.which == SDL_TOUCH_MOUSEID) return;
      // The movement is turned over in y by hand, because it does not go through ToScreen.
      return Input::MouseMove(window_.ToScreen({event.motion.x, event.motion.y}),
                              {event.motion.xrel, -event.motion.yrel});
  }
}

void WindowEvents::HandleWindow(const SDL_Event& event) {
  switch (event.window.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    // Another display may have a different number of pixels per point, even when the size in
    // points stays the same.
    case SDL_WINDOWEVENT_DISPLAY_CHANGED:
      return window_.FitScreen();
    case SDL_WINDOWEVENT_MINIMIZED:
      return Application::SetBackground(true);
    // Several of these may follow one another; SetBackground ignores those that change nothing.
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_RESTORED:
      return Application::SetBackground(false);
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      return Application::SetFocus(true);
    case SDL_WINDOWEVENT_FOCUS_LOST:
      return Application::SetFocus(false);
    case SDL_WINDOWEVENT_LEAVE:
      return Input::MouseLeave();
  }
}

void WindowEvents::HandleKey(const SDL_Event& event) {
  // A held key makes the system send further presses, which are not new ones.
  if (event.key.repeat) return;
  const std::optional<Key> key = KeyOf(event.key.keysym.scancode);
  const bool down = event.type == SDL_KEYDOWN;
  // Only the press is held back here; the release still reaches Feed. Enter on the keypad counts
  // too, since KeyOf gives both the same key.
  if (down && event.key.keysym.mod & KMOD_ALT && (key == Key::Enter || key == Key::Tab)) {
    if (key == Key::Enter) window_.SetFullscreen(!window_.IsFullscreen());
    return;  // Alt+Tab is the desktop's
  }
  Feed(key, down);
}

void WindowEvents::HandleMouseButton(const SDL_Event& event) {
  if (event.button.which == SDL_TOUCH_MOUSEID) return;
  // The position goes first, so that the press or release happens where the pointer is now.
  Input::MouseMove(window_.ToScreen({event.button.x, event.button.y}));
  Feed(KeyOfButton(event.button.button), event.type == SDL_MOUSEBUTTONDOWN);
}

void WindowEvents::HandleFinger(const SDL_Event& event) {
  const SDL_TouchFingerEvent& touch = event.tfinger;
  // The counterpart of the mouse check: touches that SDL makes out of mouse events are skipped, as
  // the mouse already reports them.
  if (touch.touchId == SDL_MOUSE_TOUCHID) return;
  // SDL gives touches as fractions of the window from 0 to 1, so they are scaled to points before
  // ToScreen.
  const Vec2 position = window_.ToScreen(Vec2(touch.x, touch.y) * Vec2(window_.Size()));

  auto slot = std::ranges::find(fingers_, touch.fingerId);
  if (slot == fingers_.end()) {
    // A movement or release of a finger whose press was not seen has no slot and is ignored.
    if (event.type != SDL_FINGERDOWN) return;
    // The lowest free slot is used again before the list grows. When fingers 0 and 1 are down and
    // 0 lifts, the next one becomes 0, while 1 keeps its number.
    slot = std::ranges::find(fingers_, std::optional<int64_t>());
    if (slot == fingers_.end()) slot = fingers_.emplace(slot);
    *slot = touch.fingerId;
  }
  const int finger = static_cast<int>(slot - fingers_.begin());
  if (event.type == SDL_FINGERDOWN) return Input::FingerDown(finger, position);
  // A release also moves the finger first, so that it lifts at its final position.
  Input::FingerMove(finger, position);
  if (event.type == SDL_FINGERUP) {
    Input::FingerUp(finger);
    // The slot is emptied rather than erased, since erasing would renumber the fingers after it.
    slot->reset();
  }
}

void WindowEvents::FollowMouseCapture() {
  // Losing focus frees the pointer for the desktop, and the capture returns with the focus if the
  // game still wants it.
  const bool wanted = Input::IsMouseCaptured() && Application::HasFocus();
  if (wanted != mouseCaptured_) SDL_SetRelativeMouseMode(wanted ? SDL_TRUE : SDL_FALSE);
  mouseCaptured_ = wanted;
}

}  // namespace dw
