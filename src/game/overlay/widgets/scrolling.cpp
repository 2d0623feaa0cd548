/*
 * Recycles a fixed set of child nodes along a scroll view's axis, and springs a scroll view until
 * a chosen node is in its middle. The children are first laid out one itemSize apart; after that,
 * each move of the clip runs WrapContent, which shifts an item left too far behind by the whole
 * length of the set and reports its new index. That index is derived from the position, so the
 * position must be set first.
 */
#include "game/overlay/widgets/scrolling.h"

#include <algorithm>

#include "engine/base/log.h"

namespace dw {
namespace {

bool IsPressed(Node& item) {
  return std::ranges::any_of(item.GetAllInSubtree<TouchArea>(), &TouchArea::IsPressed);
}

}  // namespace

void UIWrapContentMy::Describe(Fields& fields) {
  fields("itemSize", itemSize)("cullContent", cullContent);
  fields("minIndex", minIndex)("maxIndex", maxIndex);
}

void UIWrapContentMy::Init(int lastIndex) {
  minIndex = -lastIndex;
  // Raised again so that the pass in Begin also reports items that need no move.
  mFirstTime = true;
  Begin();
}

void UIWrapContentMy::Begin() {
  SortBasedOnScrollMovement();
  WrapContent();
  if (mScroll) {
    Signal<>& clipMoved = mScroll->GetPanel().clipMoved;
    // Begin runs from both OnStart and Init, so the old connection is dropped before a new one is
    // made.
    clipMoved.Disconnect(*this);
    clipMoved.Connect(*this, &UIWrapContentMy::WrapContent);
  }
  mFirstTime = false;
}

bool UIWrapContentMy::CacheScrollView() {
  mScroll = GetNode().GetInParents<ScrollView>();
  // Free movement has no single axis to wrap along; with mScroll null, WrapContent does nothing.
  if (mScroll && mScroll->movement == ScrollMovement::Free) mScroll = nullptr;
  if (!mScroll) return false;
  mHorizontal = mScroll->movement == ScrollMovement::Horizontal;
  return true;
}

void UIWrapContentMy::SortBasedOnScrollMovement() {
  if (!CacheScrollView()) return;
  const std::vector<Node*> children = GetNode().Children();
  mChildren.assign(children.begin(), children.end());
  ResetChildPositions();
}

void UIWrapContentMy::SortAlphabetically() {
  SortBasedOnScrollMovement();
  // Names compare as text, so "10" comes before "2"; equal names keep their order among the
  // children.
  std::ranges::stable_sort(mChildren, {}, [](const Ref<Node>& child) { return child->Name(); });
  ResetChildPositions();
}

void UIWrapContentMy::ResetChildPositions() {
  // A vertical list runs downwards, so its real indices are zero or negative: with an itemSize of
  // 100, the fourth item is at -300 and has index -3.
  const Vec3 step = mHorizontal ? Vec3(itemSize, 0, 0) : Vec3(0, -itemSize, 0);
  for (size_t i = 0; i < mChildren.size(); ++i) {
    mChildren[i]->SetLocalPosition(step * static_cast<float>(i));
  }
}

void UIWrapContentMy::WrapContent() {
  if (!mScroll) return;
  const int axis = Axis();
  const int count = static_cast<int>(mChildren.size());
  const float span = static_cast<float>(count * itemSize);
  const Panel& panel = mScroll->GetPanel();
  const Rect view = BoundsOf(panel.ClipRect(), panel.GetNode(), &GetNode());
  const float centre = (view.low[axis] + view.high[axis]) / 2;
  const float shift = panel.ClipOffset()[axis] - GetNode().LocalPosition()[axis];

  bool allInRange = true;
  for (int i = 0; i < count; ++i) {
    Node& item = *mChildren[i];
    if (mFirstTime && !mHorizontal) {
      UpdateItem(item, i);
      continue;
    }
    float place = item.LocalPosition()[axis];
    // Six items of 100 span 600. With the centre at -450, the item at 0 is 450 away, more than
    // 300, and so is sent to -600, below the last one.
    if (std::abs(place - centre) > span / 2) {
      place += place < centre ? span : -span;
      // A compound assignment does not short-circuit, so one item at a limit does not keep the
      // others from moving.
      allInRange &= MoveItem(item, i, place);
    } else if (mFirstTime) {
      UpdateItem(item, i);
    }
    // A pressed item is not culled, or the touch area under the finger would go inactive.
    if (cullContent && !IsPressed(item)) {
      const float seenAt = place - centre + shift;
      item.SetActive(seenAt > view.low[axis] - itemSize && seenAt < view.high[axis] + itemSize);
    }
  }
  mScroll->restrictWithinPanel = !allInRange;
}

bool UIWrapContentMy::MoveItem(Node& item, int index, float place) {
  const int real = RoundToInt(place / itemSize);
  if (minIndex != maxIndex && (real < minIndex || real > maxIndex)) return false;
  Vec3 position = item.LocalPosition();
  position[Axis()] = place;
  item.SetLocalPosition(position);
  // A row's wrap index grows with the list, while a column keeps its slot in mChildren. The name
  // changes only after the listener has run.
  UpdateItem(item, mHorizontal ? index : std::abs(real));
  item.SetName(std::to_string(real));
  return true;
}

void UIWrapContentMy::UpdateItem(Node& item, int index) {
  if (onInitializeItem)
    onInitializeItem(item, index, RoundToInt(item.LocalPosition()[Axis()] / itemSize));
}

void UIScrollViewFits::Describe(Fields& fields) { fields("springStrength", springStrength); }

void UIScrollViewFits::Recenter() {
  // With no children the view is not looked up, and CenterOn does nothing until one has been
  // found.
  if (GetNode().ChildCount() == 0) return;
  if (!mScrollView) mScrollView = GetNode().GetInParents<ScrollView>();
  if (mScrollView) return mScrollView->StopMomentum();
  LogWarning("UIScrollViewFits requires ScrollView on a parent object in order to work");
  SetEnabled(false);
}

void UIScrollViewFits::CenterOn(Node* target) {
  if (!mScrollView) return;
  const Rect clip = mScrollView->GetPanel().ClipRect();
  CenterOn(target, mScrollView->GetNode().ToWorld({(clip.low + clip.high) / 2.f, 0}));
}

void UIScrollViewFits::CenterOn(Node* target, Vec3 panelCenter) {
  mCenteredObject = mScrollView ? target : nullptr;
  if (!mCenteredObject) return;
  const Node& view = mScrollView->GetNode();
  // Both points are taken into the view's space, and the view moves against their difference: a
  // target 120 to the right of the centre sends a view at -50 to -170.
  const Vec2 offset(view.ToLocal(target->Position()) - view.ToLocal(panelCenter));
  mScrollView->GetPanel().SpringTo(Vec2(view.LocalPosition()) - offset * mScrollView->Axes(),
                                   springStrength, onFinished);
}

}  // namespace dw
