/*
 * Springs a scroll view's panel to the clip offset that shows a chosen item in the middle.
 * Enabling only sets a flag, which the late update turns into Recentre; the end of a drag calls it
 * directly. Recentre and Step both pick an item by giving Cheapest a cost, and hand it to
 * CentreOn, which starts the spring.
 */
#include "engine/ui/centre_on_child.h"

namespace dw {

void CentreOnChild::Describe(Fields& fields) {
  fields("springStrength", springStrength)("keepWithinBounds", keepWithinBounds);
}

void CentreOnChild::OnCreate() {
  View().dragFinished.Connect(*this, [this] {
    if (IsRunning()) Recentre();
  });
}

// Late, so that whoever enabled it has laid the items out.
void CentreOnChild::OnLateUpdate() {
  if (pending_) Recentre();
}

ScrollView& CentreOnChild::View() const {
  if (ScrollView* view = GetNode().GetInParents<ScrollView>()) return *view;
  throw Error("{} lies in no scroll view", Description());
}

Vec2 CentreOnChild::OffsetOf(const Node& item) const {
  const ScrollView& view = View();
  const Panel& panel = view.GetPanel();
  const Vec2 offset = Vec2(view.GetNode().ToLocal(item.Position())) - panel.clipCentre;
  // On an axis where Axes() is 0 the panel keeps its present offset, so centring moves it only
  // along the scroll direction.
  return glm::mix(panel.ClipOffset(), offset, view.Axes());
}

Node* CentreOnChild::Cheapest(const std::function<float(Vec2)>& cost) const {
  Node* best = nullptr;
  float least = kInfinity;
  for (Node* item : GetNode().Children()) {
    const float itemCost = item->IsActive() ? cost(OffsetOf(*item)) : kInfinity;
    // Strictly less, so the earlier of two equal items wins, and an infinite cost is never chosen.
    if (itemCost < least) best = item;
    least = std::min(least, itemCost);
  }
  return best;
}

void CentreOnChild::CentreOn(Node& item) {
  pending_ = false;
  centred_ = item;
  ScrollView& view = View();
  view.StopMomentum();
  const Vec2 offset = keepWithinBounds ? view.WithinBounds(OffsetOf(item)) : OffsetOf(item);
  // The spring may outlast this component, hence the Ref that is tested before the signal.
  view.GetPanel().SpringTo(view.GetPanel().PositionFor(offset), springStrength,
                           [self = Ref(*this)] {
                             if (self) self->finished.Emit();
                           });
}

void CentreOnChild::Recentre() {
  pending_ = false;
  const Vec2 rest = View().RestingOffset();
  centred_ = Cheapest([&](Vec2 offset) { return glm::distance(offset, rest); });
  if (centred_) CentreOn(*centred_);
}

// By place rather than by sibling order, since an endless list moves its items about.
void CentreOnChild::Step(int direction) {
  if (!centred_) return Recentre();
  const Vec2 from =
      keepWithinBounds ? View().WithinBounds(OffsetOf(*centred_)) : OffsetOf(*centred_);
  // Next means to the right or down, and y points up.
  const Vec2 onwards = View().Axes() * Vec2(direction, -direction);
  Node* next = Cheapest([&](Vec2 offset) {
    const float ahead = glm::dot(offset - from, onwards);
    // With items at 0, 100 and 200 and the centred one at 100, a step of 1 gives -100, 0 and 100:
    // only the last passes.
    return ahead > 1 ? ahead : kInfinity;
  });
  if (next) CentreOn(*next);
}

}  // namespace dw
