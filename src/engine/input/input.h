// Fingers, keys and the mouse. The window, tests and the bot all feed one queue, which is delivered
// at the start of a frame. Positions are screen pixels from the bottom left, with y up.
//
// Every press is seen alone for one frame: what the same finger or key did next waits for the
// following frame, so that the quickest tap is never lost.
#pragma once

#include <bitset>
#include <span>
#include <vector>

#include "engine/base/maths.h"
#include "engine/base/named_enum.h"

namespace dw {

// Letters and digits are places on a US keyboard. Back is Escape, or a phone's back key.
NAMED_ENUM(Key, A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
           Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9, Left,
           Right, Up, Down, Space, Enter, Tab, Shift, Control, Alt, Back, MouseLeft, MouseRight,
           MouseMiddle);
constexpr int kKeyCount = static_cast<int>(Key::MouseMiddle) + 1;

// Real fingers count up from 0; those that stand in for something else are negative.
constexpr int kMouseFinger = -1;

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

struct Touch {
  // True in its last frame.
  bool IsLifted() const { return phase == TouchPhase::Ended || phase == TouchPhase::Cancelled; }

  int finger = 0;
  TouchPhase phase = TouchPhase::Began;
  Vec2 position{0};
  Vec2 delta{0};  // since the last frame
  Vec2 start{0};
};

// What one frame sees.
class InputState {
 public:
  // Oldest first. A finger that is being lifted is still listed.
  std::span<const Touch> Touches() const { return touches_; }
  int TouchCount() const { return static_cast<int>(touches_.size()); }
  const Touch* FindTouch(int finger) const;

  bool IsHeld(Key key) const { return held_[static_cast<size_t>(key)]; }
  bool WasPressed(Key key) const { return pressed_[static_cast<size_t>(key)]; }
  bool WasReleased(Key key) const { return released_[static_cast<size_t>(key)]; }

  // Whether a mouse points at the screen: not before it first moves, nor while it is captured.
  bool HasMouse() const { return hasMouse_; }
  Vec2 MousePosition() const { return mousePosition_; }
  Vec2 MouseDelta() const { return mouseDelta_; }
  // Notches; positive when turned away from the player.
  float Wheel() const { return wheel_; }

 private:
  friend class InputQueue;

  std::vector<Touch> touches_;
  std::bitset<kKeyCount> held_;
  std::bitset<kKeyCount> pressed_;
  std::bitset<kKeyCount> released_;
  bool hasMouse_ = false;
  Vec2 mousePosition_{0};
  Vec2 mouseDelta_{0};
  float wheel_ = 0;
};

class Input {
 public:
  // What the game may act on: nothing while an InputSwallow exists.
  static const InputState& Now();
  // Everything, for whoever swallows the input.
  static const InputState& Unfiltered();
  static bool IsSwallowed();
  static bool BackPressed() { return Now().WasPressed(Key::Back); }

  // While the mouse is captured it only reports movement, and its left button is no finger. The
  // window follows this wish, but a swallow frees the mouse for as long as it lasts.
  static bool IsMouseCaptured();
  static void SetMouseCaptured(bool captured);

  // --- Feeding. Main thread only. A press of what is down, or a release of what is up, is ignored.

  static void FingerDown(int finger, Vec2 position);
  static void FingerMove(int finger, Vec2 position);
  static void FingerUp(int finger);
  // Key::MouseLeft also puts kMouseFinger down at the mouse's position.
  static void KeyDown(Key key);
  static void KeyUp(Key key);
  static void MouseMove(Vec2 position, Vec2 delta = {});
  static void MouseLeave();
  static void TurnWheel(float notches);
  // Cancels every finger and releases every key, as when focus is lost.
  static void LiftAll();

  // For the frame loop.
  static void BeginFrame();
};

// Keeps all input from the game while it exists. Fingers and keys that the game holds are let go,
// and those pressed meanwhile stay hidden from it.
class InputSwallow {
 public:
  InputSwallow();
  ~InputSwallow();
  InputSwallow(const InputSwallow&) = delete;
  InputSwallow& operator=(const InputSwallow&) = delete;
};

}  // namespace dw
