#pragma once

#include "engine/base/signal.h"
#include "engine/input/input.h"
#include "engine/ui/element.h"

namespace dw {

// Takes the fingers that land on it, and keeps them from whatever lies beneath; with nobody
// listening it is a blocker. It has the shape of the first widget on its node unless it is given
// one. A disabled area is not hit, but keeps a finger that it has until that is lifted.
class TouchArea : public UiElement {
 public:
  void Describe(Fields& fields) override;

  virtual Rect LocalRect() const;
  bool Covers(Vec2 units) const;
  // Its middle on the screen, and whether a finger put down there would press it.
  Vec2 CentreInPixels() const;
  bool IsTopHit() const;

  bool IsPressed() const { return fingers_ > 0; }
  bool IsHovered() const { return hovered_; }

  Vec2 size{0};
  float padding = 0;  // more room for a finger all round
  bool round = false;
  bool fullScreen = false;
  bool touchable = true;  // false lets touches through, with no change of looks

  // Ui::CurrentTouch says which finger it is. Every press is followed by a release, also when the
  // area is deactivated under the finger.
  Signal<bool> pressed;
  Signal<Vec2> dragged;  // by so many pixels; only when the finger moves
  Signal<> clicked;      // after the release, unless the finger wandered or the area is disabled

 protected:
  virtual void OnTouchMoved(const Touch&) {}
  // Whether a drag that starts on it is its own, rather than a scroll view's around it.
  virtual bool KeepsDrags() const { return false; }

 private:
  friend class TouchRouter;

  int fingers_ = 0;
  bool hovered_ = false;
};

}  // namespace dw
