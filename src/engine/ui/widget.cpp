/*
 * Works out where widgets lie in their node's space, from pivot, offset and size, and how fading
 * passes into a placement.
 */
#include "engine/ui/widget.h"

#include "engine/ui/ui.h"

namespace dw {

Vec2 PivotPoint(Pivot pivot) {
  const int index = static_cast<int>(pivot);
  // Relies on the order of Pivot, in rows of three from the bottom: 5 gives (1, 0.5).
  return Vec2(index % 3, index / 3) / 2.f;
}

void Fadable::Affect(Placement& placement) const {
  if (IsEnabled()) placement.alpha *= alpha_;
}

void Widget::Describe(Fields& fields) {
  Fadable::Describe(fields);
  fields("size", size_)("pivot", pivot)("offset", offset)("fullScreen", fullScreen);
  fields("colour", colour_);
}

Rect Widget::LocalRect() const {
  if (fullScreen) return ScreenRectIn(GetNode());
  const Vec2 size = Size();
  const Vec2 low = offset - size * PivotPoint(pivot);
  return {low, low + size};
}

Vec2 Widget::SizeFrom(Vec2 natural) const {
  if (natural.x <= 0 || natural.y <= 0 || (size_.x > 0 && size_.y > 0)) return size_;
  // One given side keeps the proportions: a natural 200 by 100 with a width of 50 becomes 50 by
  // 25.
  if (size_.x > 0) return natural * (size_.x / natural.x);
  return size_.y > 0 ? natural * (size_.y / natural.y) : natural;
}

Rect ScreenRectIn(const Node& node) {
  const Rect screen = Ui::ScreenRect();
  const Vec2 a = node.ToLocal(Vec3(screen.low, 0));
  const Vec2 b = node.ToLocal(Vec3(screen.high, 0));
  // A mirrored or turned node may swap the corners.
  return {glm::min(a, b), glm::max(a, b)};
}

}  // namespace dw
