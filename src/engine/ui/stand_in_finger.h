#pragma once

#include "engine/input/input.h"

namespace dw {

// A finger that a key or the mouse moves. The widgets cannot tell it from a real one, but it
// reaches them inside the call, so that a key is not a frame late, and Input does not list it.
class StandInFinger {
 public:
  bool IsDown() const;
  Vec2 Position() const { return touch_.position; }

  // Presses whatever is the top hit at that pixel.
  void Press(Vec2 pixels);
  void MoveTo(Vec2 pixels);
  void Lift() { End(TouchPhase::Ended); }
  // Lifts it with no click.
  void Cancel() { End(TouchPhase::Cancelled); }

 private:
  void End(TouchPhase phase);

  static inline int lastFinger = kMouseFinger;
  Touch touch_{.finger = --lastFinger};
};

}  // namespace dw
