#pragma once

#include "engine/ui/scroll_view.h"

namespace dw {

// On the parent of a scroll view's items: brings one of them to the middle of the view when it is
// enabled, and after every drag. Disabled, it does so only when asked.
class CentreOnChild : public Component {
 public:
  void Describe(Fields& fields) override;

  // The item last chosen, from the moment it starts on its way; may be null.
  Node* Centred() const { return centred_; }
  void CentreOn(Node& item);
  // Chooses the active item nearest to where the view would come to rest.
  void Recentre();
  // Chooses the neighbour of the centred item: 1 for the next, -1 for the one before.
  void Step(int direction);

  float springStrength = Panel::kUsualSpringStrength;
  bool keepWithinBounds = false;  // the first and last items then stop short of the middle
  Signal<> finished;

 private:
  void OnCreate() override;
  void OnEnable() override { pending_ = true; }
  void OnLateUpdate() override;
  ScrollView& View() const;
  // The clip offset that puts an item in the middle.
  Vec2 OffsetOf(const Node& item) const;
  // The active item with the least finite cost; null when there is none.
  Node* Cheapest(const std::function<float(Vec2 offset)>& cost) const;

  Ref<Node> centred_;
  bool pending_ = false;
};

}  // namespace dw
