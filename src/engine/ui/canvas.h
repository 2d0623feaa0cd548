// The layer that ads lie on: over the game's windows, and touchable while those are not. It is made
// of the usual widgets and buttons, whose nodes a CanvasRect places and sizes.
#pragma once

#include "engine/ui/panel.h"

namespace dw {

// As large as the screen, in interface units.
class Canvas : public Panel {
 public:
  static constexpr int kDepth = 1000;

  Canvas() { SetDepth(kDepth); }
  void Affect(Placement& placement) const override;

  // Places every rectangle below it now, active or not. It happens by itself in every frame.
  void LayOut();

 private:
  void OnLateUpdate() override { LayOut(); }
};

// A rectangle tied to that of the nearest CanvasRect above it, or else to the screen. The widgets
// on its node fill it.
class CanvasRect : public Component {
 public:
  void Describe(Fields& fields) override;

  // These hold at all times, also on an inactive node, and leave out the node's scale.
  Vec2 Size() const;
  Rect LocalRect() const;

  // Stretches it over its parent, with these margins at the bottom left and the top right.
  void Stretch(Vec2 lowMargin = {}, Vec2 highMargin = {});
  // Moves its node and its widgets to their places now.
  void Apply();

  // Points of the parent's rectangle, and of its own, from (0, 0) to (1, 1).
  Vec2 anchorMin{0.5f};
  Vec2 anchorMax{0.5f};
  Vec2 pivot{0.5f};
  Vec2 anchoredPosition{0};  // of the pivot, from its place between the anchors
  Vec2 sizeDelta{0};         // how much larger it is than the space between the anchors

 private:
  void OnEnable() override { Apply(); }
  Rect ParentRect() const;
};

}  // namespace dw
