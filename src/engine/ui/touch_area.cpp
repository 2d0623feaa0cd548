/*
 * Finds the shape of a touch area in its node's space and tests points against it, while the
 * question of what lies on top goes to Ui.
 */
#include "engine/ui/touch_area.h"

#include "engine/ui/ui.h"
#include "engine/ui/widget.h"

namespace dw {

void TouchArea::Describe(Fields& fields) {
  fields("size", size)("padding", padding)("round", round)("fullScreen", fullScreen);
  fields("touchable", touchable);
}

Rect TouchArea::LocalRect() const {
  if (fullScreen) return ScreenRectIn(GetNode());
  const Widget* widget = size == Vec2(0) ? GetNode().Get<Widget>() : nullptr;
  return widget ? widget->LocalRect() : Rect{-size / 2.f, size / 2.f};
}

bool TouchArea::Covers(Vec2 units) const {
  if (fullScreen) return true;
  const Node& node = GetNode();
  // A node scaled to nothing has no way back to local space.
  if (node.WorldScale().x == 0 || node.WorldScale().y == 0) return false;
  const Rect rect = LocalRect();
  const Vec2 reach = rect.Size() / 2.f + padding;
  if (reach.x <= 0 || reach.y <= 0) return false;
  // Distances are shares of the reach: at (0.75, 0.75) a rectangle is hit, but a round area is
  // missed, the length being 1.06.
  const Vec2 out = glm::abs(Vec2(node.ToLocal({units, node.Position().z})) - rect.Centre()) / reach;
  return (round ? glm::length(out) : std::max(out.x, out.y)) <= 1;
}

Vec2 TouchArea::CentreInPixels() const {
  return Ui::ToPixels(GetNode().ToWorld({LocalRect().Centre(), 0}));
}

bool TouchArea::IsTopHit() const { return Ui::TopHit(CentreInPixels()) == this; }

}  // namespace dw
