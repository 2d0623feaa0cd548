/*
 * Scrolls a panel by finger, wheel and momentum. Hold(), Pull() and LetGo() follow a press: pulls
 * move the panel at once and add up in `pulled_`, from which OnUpdate() takes a speed, and Coast()
 * spends that speed after release. The wheel uses the panel's spring instead, and a spring under
 * way ends any coasting. All limits come from OffsetRange(), which the indicator also reads to
 * place its thumb.
 */
#include "engine/ui/scroll_view.h"

#include <utility>

#include "engine/base/clock.h"
#include "engine/ui/centre_on_child.h"
#include "engine/ui/ui.h"

namespace dw {
namespace {

// Rates are per second, of an exponential approach.
constexpr float kFriction = 4.5f;
constexpr float kFrictionPastTheEnd = 30;
constexpr float kReturnRate = 13;
constexpr float kSpeedSmoothing = 25;
constexpr float kWheelStrength = 16;

constexpr float kRestingSpeed = 6;
constexpr float kRestingDistance = 0.2f;
constexpr float kSlack = 45;  // past the end by this much, a list follows a finger half way
constexpr float kWheelStep = 80;

float Approach(float rate, float seconds) { return 1 - std::exp(-rate * seconds); }

void IncludeWidgets(const Node& node, const Node& space, Rect& bounds) {
  for (const Component* component : node.Components()) {
    const auto* widget = dynamic_cast<const Widget*>(component);
    if (widget && widget->IsEnabled()) {
      bounds = Union(bounds, BoundsOf(widget->LocalRect(), node, &space));
    }
  }
  for (int i = 0; i < node.ChildCount(); ++i) {
    // An inactive child is left out with all below it, so hidden rows add no length.
    if (node.Child(i).IsActive()) IncludeWidgets(node.Child(i), space, bounds);
  }
}

}  // namespace

void ScrollView::Describe(Fields& fields) {
  fields("movement", movement)("dragEffect", dragEffect);
  fields("restrictWithinPanel", restrictWithinPanel)("margin", margin);
}

Vec2 ScrollView::Axes() const {
  // Ones and zeros, used as a factor or as the weights of a mix, so that an axis that does not
  // scroll keeps its value.
  return {movement != ScrollMovement::Vertical, movement != ScrollMovement::Horizontal};
}

Rect ScrollView::OffsetRange() const {
  Rect content = kNowhere;
  IncludeWidgets(GetNode(), GetNode(), content);
  if (content == kNowhere) return {};

  const Panel& panel = GetPanel();
  // The clip offsets at which the window lies within the content. Content from -500 to 0 in a
  // window 200 high around 0 gives -400 to -100, and -100 shows the top. It is measured in the
  // node's own space, so scrolling does not change it, but each call walks the whole subtree.
  Rect range{content.low - margin - (panel.clipCentre - panel.clipSize / 2.f),
             content.high + margin - (panel.clipCentre + panel.clipSize / 2.f)};
  // A short list keeps to its start.
  range.high.x = std::max(range.high.x, range.low.x);
  // The start is the left end and the top. Content from -50 to 0 in that window would give 50 to
  // -100, and both become -100.
  range.low.y = std::min(range.low.y, range.high.y);
  return range;
}

Vec2 ScrollView::WithinBounds(Vec2 clipOffset) const {
  const Rect range = OffsetRange();
  return glm::mix(clipOffset, glm::clamp(clipOffset, range.low, range.high), Axes());
}

void ScrollView::ResetPosition() {
  StopMomentum();
  Panel& panel = GetPanel();
  const Rect range = OffsetRange();
  panel.StopSpring();
  panel.ScrollTo(glm::mix(panel.ClipOffset(), Vec2(range.low.x, range.high.y), Axes()));
}

void ScrollView::StopMomentum() {
  velocity_ = {};
  coasting_ = false;
}

// Where friction alone would bring it, with no regard to the ends: a speed of 450 goes another 100
// units.
Vec2 ScrollView::RestingOffset() const { return GetPanel().ClipOffset() + velocity_ / kFriction; }

bool ScrollView::StopsAtEnds() const {
  return restrictWithinPanel && dragEffect != DragEffect::MomentumAndSpring;
}

bool ScrollView::Hold() {
  // True only for the press that begins the hold. `coasting_` is left as it was, so a list caught
  // past its end still returns when let go without a drag.
  if (std::exchange(held_, true)) return false;
  velocity_ = {};
  return true;
}

void ScrollView::Pull(Vec2 fromPixels, Vec2 toPixels) {
  if (!IsRunning()) return;
  Panel& panel = GetPanel();
  panel.StopSpring();
  dragging_ = true;

  const auto local = [&](Vec2 pixels) { return Vec2(GetNode().ToLocal({Ui::ToUnits(pixels), 0})); };
  // Both points are converted before the node moves, so only their difference counts. The offset
  // goes against the finger, and the content with it.
  Vec2 step = (local(fromPixels) - local(toPixels)) * Axes();
  const Vec2 free = panel.ClipOffset() + step;
  if (StopsAtEnds()) {
    step = WithinBounds(free) - panel.ClipOffset();
  } else if (restrictWithinPanel) {
    // Each axis resists by itself: 45 past the end halves the step, and 90 leaves a third.
    step /= 1.f + glm::abs(free - WithinBounds(free)) / kSlack;
  }
  pulled_ += step;
  panel.ScrollTo(panel.ClipOffset() + step);
}

void ScrollView::LetGo() {
  held_ = false;
  if (!std::exchange(dragging_, false)) return;
  if (dragEffect == DragEffect::None) velocity_ = {};
  coasting_ = IsRunning();
  // Comes last, so that a listener finds the release complete and may stop the momentum or start a
  // spring.
  if (coasting_) dragFinished.Emit();
}

void ScrollView::TurnWheel(float notches) {
  if (held_) return;
  CentreOnChild* centring = GetNode().GetInSubtree<CentreOnChild>();
  if (centring && centring->IsRunning()) return centring->Step(notches > 0 ? -1 : 1);

  // Notches in quick succession add up.
  Panel& panel = GetPanel();
  const Vec2 backwards = movement == ScrollMovement::Horizontal ? Vec2(-1, 0) : Vec2(0, 1);
  // Counts from the last target and not from where the spring has got to, so three quick notches
  // make 240. The limit below keeps further notches from piling up past the end.
  Vec2 target = wheelTarget_.value_or(panel.ClipOffset()) + backwards * notches * kWheelStep;
  if (restrictWithinPanel) target = WithinBounds(target);
  wheelTarget_ = target;
  panel.SpringTo(panel.PositionFor(target), kWheelStrength);
}

void ScrollView::OnUpdate() {
  const float seconds = std::min(Time::RealDelta(), Time::kLongestFrame);
  const Vec2 pulled = std::exchange(pulled_, {});
  if (!GetPanel().IsSpringing()) wheelTarget_.reset();
  if (seconds <= 0) return;
  if (held_) {
    // Smoothed, so that one uneven frame does not decide the speed at release; a finger that rests
    // lets it die away.
    velocity_ = Lerp(velocity_, pulled / seconds, Approach(kSpeedSmoothing, seconds));
  } else if (GetPanel().IsSpringing()) {
    StopMomentum();
  } else if (coasting_) {
    Coast(seconds);
  }
}

void ScrollView::Coast(float seconds) {
  Panel& panel = GetPanel();
  const Vec2 free = panel.ClipOffset() + velocity_ * seconds;
  const Vec2 bounded = restrictWithinPanel ? WithinBounds(free) : free;
  for (const int axis : {0, 1}) {
    // The limits left this axis alone if the two are equal; past the end the speed dies much
    // faster.
    const float friction = bounded[axis] == free[axis] ? kFriction : kFrictionPastTheEnd;
    velocity_[axis] *= 1 - Approach(friction, seconds);
  }
  const bool rests =
      glm::length(velocity_) < kRestingSpeed && glm::distance(free, bounded) < kRestingDistance;
  if (rests) StopMomentum();
  // A share of 1 lands exactly on the limit, both at rest and where the list may not pass its
  // ends. Otherwise it is drawn back a little each frame.
  panel.ScrollTo(Lerp(free, bounded, rests || StopsAtEnds() ? 1 : Approach(kReturnRate, seconds)));
}

void ScrollIndicator::OnLateUpdate() {
  Widget& thumb = GetNode().Require<Widget>();
  Widget& track = GetNode().Parent()->Require<Widget>();
  const Panel& panel = scrollView_->GetPanel();
  const int axis = scrollView_->movement == ScrollMovement::Horizontal ? 0 : 1;
  const Rect range = scrollView_->OffsetRange();
  track.SetAlpha(range.Size()[axis] > 0 ? 1 : 0);

  const Rect rail = track.LocalRect();
  Vec2 size = rail.Size();
  // The visible share of the whole: a window of 200 with 600 to scroll makes the thumb a quarter
  // of the rail.
  size[axis] *= panel.clipSize[axis] / (panel.clipSize[axis] + range.Size()[axis]);
  Vec2 centre = rail.Centre();
  const float progress = InverseLerp(range.low[axis], range.high[axis], panel.ClipOffset()[axis]);
  // The centre can travel only the length that the thumb leaves free, so at both ends of the range
  // it lies flush with the rail.
  centre[axis] += (progress - 0.5f) * (rail.Size()[axis] - size[axis]);
  thumb.SetSize(size);
  GetNode().SetLocalPosition({centre, 0});
}

}  // namespace dw
