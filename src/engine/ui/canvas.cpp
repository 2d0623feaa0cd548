/*
 * Turns anchors, pivot and margins into node positions and widget sizes. A rectangle's size is
 * worked out afresh by walking up its parents to the screen, without reading any node's position,
 * so the order in which LayOut visits the rectangles does not matter.
 */
#include "engine/ui/canvas.h"

#include "engine/ui/ui.h"

namespace dw {

void Canvas::Affect(Placement& placement) const {
  Panel::Affect(placement);
  placement.layer = UiLayer::Canvas;
}

void Canvas::LayOut() {
  for (CanvasRect* rect : GetNode().GetAllInSubtree<CanvasRect>()) rect->Apply();
}

void CanvasRect::Describe(Fields& fields) {
  fields("anchorMin", anchorMin)("anchorMax", anchorMax)("pivot", pivot);
  fields("anchoredPosition", anchoredPosition)("sizeDelta", sizeDelta);
}

Rect CanvasRect::ParentRect() const {
  const Node* parent = GetNode().Parent();
  const CanvasRect* above = parent ? parent->GetInParents<CanvasRect>() : nullptr;
  return above ? above->LocalRect() : Ui::ScreenRect();
}

Vec2 CanvasRect::Size() const { return ParentRect().Size() * (anchorMax - anchorMin) + sizeDelta; }

Rect CanvasRect::LocalRect() const {
  const Vec2 size = Size();
  // The pivot is the local origin: a width of 200 with a pivot of 0.25 spans -50 to 150.
  return {-size * pivot, size * (1.f - pivot)};
}

void CanvasRect::Stretch(Vec2 lowMargin, Vec2 highMargin) {
  anchorMin = Vec2(0);
  anchorMax = Vec2(1);
  pivot = Vec2(0.5f);
  // Margins of 10 and 30 in a parent from -400 to 400 give a shift of -10 and a width of 760, so
  // -390 to 370.
  anchoredPosition = (lowMargin - highMargin) / 2.f;
  sizeDelta = -(lowMargin + highMargin);
}

void CanvasRect::Apply() {
  const Rect parent = ParentRect();
  const Vec2 anchor = parent.low + parent.Size() * glm::mix(anchorMin, anchorMax, pivot);
  GetNode().SetLocalPosition({anchor + anchoredPosition, 0});

  const Rect rect = LocalRect();
  for (Component* component : GetNode().Components()) {
    if (auto* widget = dynamic_cast<Widget*>(component)) {
      widget->SetSize(rect.Size());
      widget->offset = rect.low + rect.Size() * PivotPoint(widget->pivot);
    }
  }
}

}  // namespace dw
