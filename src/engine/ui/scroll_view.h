#pragma once

#include "engine/ui/panel.h"
#include "engine/ui/touch_area.h"

namespace dw {

NAMED_ENUM(ScrollMovement, Horizontal, Vertical, Free);
// Only with the spring can a list be pulled past its ends.
NAMED_ENUM(DragEffect, None, Momentum, MomentumAndSpring);

// Scrolls the clipped Panel on its node, by drags that start anywhere within it and by the wheel.
// Disabling it stops the player from doing so; code and the panel's spring still can.
class ScrollView : public TouchArea {
 public:
  void Describe(Fields& fields) override;
  Rect LocalRect() const override { return GetPanel().ClipRect(); }

  Panel& GetPanel() const { return GetNode().Require<Panel>(); }
  // 1 along an axis on which it moves, 0 along the other.
  Vec2 Axes() const;
  // The clip offsets between which its active widgets fill the view.
  Rect OffsetRange() const;
  // The nearest clip offset in that range.
  Vec2 WithinBounds(Vec2 clipOffset) const;

  // Shows the start of the list: its left or top end.
  void ResetPosition();
  void StopMomentum();
  bool IsDragging() const { return dragging_; }
  // The clip offset at which its momentum would run out.
  Vec2 RestingOffset() const;

  ScrollMovement movement = ScrollMovement::Horizontal;
  DragEffect dragEffect = DragEffect::MomentumAndSpring;
  bool restrictWithinPanel = true;
  Vec2 margin{0};  // kept free before the first item and after the last
  Signal<> dragFinished;

 private:
  friend class TouchRouter;

  void OnDisable() override { StopMomentum(); }
  void OnUpdate() override;
  void Coast(float seconds);
  bool StopsAtEnds() const;

  // False when another finger already holds it.
  bool Hold();
  void Pull(Vec2 fromPixels, Vec2 toPixels);
  void LetGo();
  void TurnWheel(float notches);

  bool held_ = false;
  bool dragging_ = false;
  bool coasting_ = false;
  std::optional<Vec2> wheelTarget_;  // of the spring that the wheel started
  Vec2 pulled_{0};                   // in this frame
  Vec2 velocity_{0};                 // of the clip offset, in units a second
};

// Sizes and moves the widget on its node along that of its parent, to show where a list stands.
// Both are hidden while the whole list is in view.
class ScrollIndicator : public Component {
 public:
  void Describe(Fields& fields) override { fields("scrollView", scrollView_); }

 private:
  void OnLateUpdate() override;

  Ref<ScrollView> scrollView_;
};

}  // namespace dw
