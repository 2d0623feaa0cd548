#pragma once

#include <functional>
#include <vector>

#include "engine/ui/scroll_view.h"

namespace dw {

// On the parent of a scroll view's items: makes the list endless, by moving items from one end to
// the other as it scrolls. A moved item is renamed to its real index.
class UIWrapContentMy final : public Component {
 public:
  using OnInitializeItem = std::function<void(Node& item, int wrapIndex, int realIndex)>;

  void Describe(Fields& fields) override;

  // Lays the list out anew. Only `minIndex` is set, to minus this.
  void Init(int lastIndex);
  void SortBasedOnScrollMovement();
  void SortAlphabetically();
  void ResetChildPositions();
  void WrapContent();
  void UpdateItem(Node& item, int index);

  int itemSize = 100;
  bool cullContent = true;
  int minIndex = 0, maxIndex = 0;  // of the real indices; equal for no limit
  OnInitializeItem onInitializeItem;

 private:
  void OnStart() override { Begin(); }
  void Begin();
  bool CacheScrollView();
  int Axis() const { return mHorizontal ? 0 : 1; }
  // False when that place lies beyond the limits.
  bool MoveItem(Node& item, int index, float place);

  Ref<ScrollView> mScroll;
  bool mHorizontal = false;
  bool mFirstTime = true;
  std::vector<Ref<Node>> mChildren;
};

// On the parent of a scroll view's items: brings one to the middle, but only when asked.
class UIScrollViewFits final : public Component {
 public:
  void Describe(Fields& fields) override;

  // Only stops the view's momentum.
  void Recenter();
  void CenterOn(Node* target);
  void CenterOn(Node* target, Vec3 panelCenter);
  Node* centeredObject() const { return mCenteredObject; }

  float springStrength = Panel::kUsualSpringStrength;
  std::function<void()> onFinished;

 private:
  void OnEnable() override { Recenter(); }

  Ref<ScrollView> mScrollView;
  Ref<Node> mCenteredObject;
};

}  // namespace dw
