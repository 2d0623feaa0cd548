#pragma once

#include "engine/ui/element.h"

namespace dw {

NAMED_ENUM(Pivot, BottomLeft, Bottom, BottomRight, Left, Centre, Right, TopLeft, Top, TopRight);

// From (0, 0) at the bottom left to (1, 1) at the top right.
Vec2 PivotPoint(Pivot pivot);

// A widget or a panel. Its alpha fades all that is on its node and below it.
class Fadable : public UiElement {
 public:
  void Describe(Fields& fields) override { fields("alpha", alpha_); }
  void Affect(Placement& placement) const override;

  float Alpha() const { return alpha_; }
  void SetAlpha(float alpha) { alpha_ = Clamp01(alpha); }
  // With that of everything above it.
  float FinalAlpha() const { return PlacementOf(GetNode()).alpha; }

 private:
  float alpha_ = 1;
};

// A rectangle on a node.
class Widget : public Fadable {
 public:
  void Describe(Fields& fields) override;

  // A side that is left at 0 comes from the content: a sprite's native size, a label's text.
  virtual Vec2 Size() const { return size_; }
  void SetSize(Vec2 size) { size_ = size; }
  // In its node's space, and in units.
  virtual Rect LocalRect() const;
  Rect WorldRect() const { return BoundsOf(LocalRect(), GetNode()); }

  // Unlike the alpha, the colour is its own: what lies below it in the tree does not take it.
  Colour GetColour() const { return colour_; }
  void SetColour(Colour colour) { colour_ = colour; }

  Pivot pivot = Pivot::Centre;  // the point that lies at the node
  Vec2 offset{0};               // moves it off the node, for several widgets on one
  bool fullScreen = false;      // covers the screen, wherever its node is

 protected:
  Vec2 GivenSize() const { return size_; }
  // The given size, with its open sides taken from `natural` in proportion.
  Vec2 SizeFrom(Vec2 natural) const;

 private:
  Vec2 size_{0};
  Colour colour_ = kWhite;
};

// The screen in a node's space.
Rect ScreenRectIn(const Node& node);

}  // namespace dw
