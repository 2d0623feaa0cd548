// The keyboard and the mouse work the same controls as fingers do. A binding lies on the node of a
// TouchArea and puts a finger on it through the hit test, so whatever keeps a touch from a control
// keeps its key from it too.
//
//   "Button": {}, "KeyBinding": {"keys": ["R"]}
//   "Button": {}, "KeyBinding": {"keys": ["Space", "MouseLeft"], "hold": true}
//
// Widgets/KeyCap shows the player which key it is.
#pragma once

#include <functional>
#include <vector>

#include "engine/ui/stand_in_finger.h"
#include "engine/ui/touch_area.h"

namespace dw {

class InputBinding : public Component {
 public:
  // For the frame loop: has every running binding move its finger.
  static void FollowAll(const InputState& input);

 protected:
  void OnEnable() override;
  void OnDisable() override;

  TouchArea& Area() const { return GetNode().Require<TouchArea>(); }
  // A pixel at which its area is the top hit: the middle, unless something small lies over that.
  std::optional<Vec2> FindOpenSpot() const;
  // False when its area is covered or disabled.
  bool PressOpenSpot();

  StandInFinger finger_;

 private:
  virtual void Follow(const InputState& input) = 0;
  void OnFocus(bool hasFocus) override;
};

// Taps its control as a key goes down, or with "hold" presses it for as long as the key is down,
// and never for less than a finger's tap.
// MouseLeft counts only while the mouse is captured: at other times it is a finger of its own.
class KeyBinding final : public InputBinding {
 public:
  void Describe(Fields& fields) override { fields("keys", keys_)("hold", hold_)("wheel", wheel_); }

 private:
  void Follow(const InputState& input) override;
  bool IsAskedFor(const InputState& input) const;

  std::vector<Key> keys_;
  bool hold_ = false;
  int wheel_ = 0;  // 1 or -1: a turn of the wheel that way is a tap too
  double pressedAt_ = 0;
  int64_t pressedFrame_ = 0;
  bool pressAgain_ = false;
};

// Drags a joystick with W, A, S and D, and half as far with Control. Like a thumb it sweeps round
// the rim to a new direction.
class KeyStick final : public InputBinding {
 public:
  void Describe(Fields& fields) override { fields("reach", reach_); }

 private:
  void Follow(const InputState& input) override;

  float reach_ = 60;   // of a full push, in its node's units
  float heading_ = 0;  // degrees clockwise from up
  double lastSteered_ = 0;
};

// Drags the area that turns the camera: with the captured mouse, with the right button of the free
// one, and with the arrow keys. It captures the mouse while a MouseCapture is running, unless its
// area is covered, play is frozen or Tab is held.
class MouseLook final : public InputBinding {
 public:
  void Describe(Fields& fields) override { fields("scale", scale_)("keySpeed", keySpeed_); }

  // A further reason to leave the mouse free.
  std::function<bool()> needsPointer;

 private:
  void OnDisable() override;
  void Follow(const InputState& input) override;
  bool ShouldCapture(const InputState& input) const;

  float scale_ = 0.2f;     // the finger's travel for the mouse's
  float keySpeed_ = 1.1f;  // inches a second
  double lastMoved_ = 0;
};

// Marks a screen that is played with a captured mouse.
class MouseCapture final : public Component {
 public:
  static bool IsWanted() { return running > 0; }

 private:
  void OnEnable() override { ++running; }
  void OnDisable() override { --running; }

  static inline int running = 0;
};

// Hides its node from the first touch of a real finger, until a key is pressed again.
class KeyCap final : public UiElement {
 public:
  static bool AreShown() { return shown; }
  void Affect(Placement& placement) const override;

 private:
  friend class InputBinding;

  static inline bool shown = true;
};

}  // namespace dw
