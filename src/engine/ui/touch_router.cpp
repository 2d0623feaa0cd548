// The input half of Ui: hit tests, and the delivery of each finger to the area that it pressed.
#include <map>
#include <utility>

#include "engine/render/screen.h"
#include "engine/ui/key_bindings.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui.h"

namespace dw {
namespace {

// In units, so that it is scaled by PixelsPerUnit before it is compared with a way in pixels.
constexpr float kDragThreshold = 10;  // units; a finger that strays further makes no click

bool inputEnabled = true;
const Touch* currentTouch = nullptr;

// Swallowed input leaves the sheets alone touchable, whatever inputEnabled says; otherwise
// switching input off shuts out the windows and nothing else.
bool TakesTouches(UiLayer layer) {
  if (Input::IsSwallowed()) return layer == UiLayer::Sheet;
  return inputEnabled || layer != UiLayer::Window;
}

// The areas of a stack that may be hit, from the top down, each with its clip.
class HitTargets {
 public:
  HitTargets(const std::vector<StackedElement>& stack, bool (*counts)(UiLayer)) {
    // The stack runs from the bottom up, so it is read backwards to let the first match be the
    // topmost. An area that is not touchable is left out, and so hides nothing beneath it.
    for (auto entry = stack.rbegin(); entry != stack.rend(); ++entry) {
      if (!counts(entry->placement.layer)) continue;
      auto* area = CastOnce<TouchArea>(entry->element);
      if (area && area->touchable) targets_.push_back({area, entry->placement.clip});
    }
  }

  TouchArea* TopHit(Vec2 pixels) const { return FirstHit(pixels, nullptr); }
  bool Reaches(const TouchArea& area, Vec2 pixels) const {
    return FirstHit(pixels, &area) == &area;
  }

 private:
  struct Target {
    TouchArea* area;
    Rect clip;
  };

  // What lies on top at the pixel, looking no deeper than `deepest`.
  TouchArea* FirstHit(Vec2 pixels, const TouchArea* deepest) const {
    const Vec2 point = Ui::ToUnits(pixels);
    for (const auto& [area, clip] : targets_) {
      if (clip.Contains(point) && area->Covers(point)) return area;
      // Anything further down cannot cover `deepest`, so Reaches need not look there.
      if (area == deepest) break;
    }
    return nullptr;
  }

  std::vector<Target> targets_;
};

TouchArea* TopHitAmong(Vec2 pixels, bool (*counts)(UiLayer)) {
  return HitTargets(StackElements(), counts).TopHit(pixels);
}

ScrollView* ScrollViewAround(const TouchArea* area) {
  ScrollView* view = area ? area->GetNode().GetInParents<ScrollView>() : nullptr;
  return view && view->IsRunning() ? view : nullptr;
}

}  // namespace

// Follows each finger from press to release. A press stores a capture, and later moves go to the
// captured area wherever the finger is by then, with no new hit test. An area's count of fingers
// goes up and down with its captures.
class TouchRouter {
 public:
  static TouchRouter& Get() {
    static TouchRouter router;
    return router;
  }

  void Deliver() {
    const InputState& input = Input::Unfiltered();
    // Walks a copy, since Release takes entries out of captures_ and listeners may change it too.
    // This comes before the new touches, so that an area that is gone or shut out gets its release
    // first, without a click.
    for (auto& [finger, capture] : std::map(captures_)) {
      const bool lost = !capture.area || !capture.area->GetNode().IsLive();
      if (lost || !TakesTouches(capture.layer)) Release(capture.touch, /*mayClick=*/false);
    }
    for (const Touch& touch : input.Touches()) Deliver(touch);
    InputBinding::FollowAll(Input::Now());
    // Comes last, so that the hover reflects what this frame's listeners have changed.
    FollowMouse(input);
  }

  // By value, since a listener may move a stand-in finger on.
  void Deliver(Touch touch) {
    if (touch.phase == TouchPhase::Began) Press(touch);
    // The last stretch of a lifted finger is dragged before the release, so it still counts
    // towards straying and can prevent the click.
    if (touch.delta != Vec2(0)) Drag(touch);
    if (touch.IsLifted()) Release(touch, touch.phase == TouchPhase::Ended);
  }

  bool Holds(int finger) const { return captures_.contains(finger); }

 private:
  struct Capture {
    Ref<TouchArea> area;
    // As it was at the press; it is not looked up again.
    UiLayer layer;
    Touch touch;
    Ref<ScrollView> scrollView;
    bool strayed = false;
  };

  template <class Action>
  static void Tell(TouchArea* area, const Touch& touch, Action&& action) {
    if (!area) return;
    // Set just for the length of the call, which is what lets a listener ask Ui::CurrentTouch for
    // its finger.
    currentTouch = &touch;
    Guarded([area] { return area->Description(); }, [&] { action(*area); });
    currentTouch = nullptr;
  }

  void Press(const Touch& touch) {
    TouchArea* hit = Ui::TopHit(touch.position);
    if (!hit) return;
    ScrollView* view = hit->KeepsDrags() ? nullptr : ScrollViewAround(hit);
    // A view that refuses the hold is dropped, so this finger will not scroll it.
    if (view && !view->Hold()) view = nullptr;
    // The capture and the count are in place before listeners run, so IsPressed already holds for
    // them.
    captures_.insert_or_assign(touch.finger,
                               Capture{hit, PlacementOf(hit->GetNode()).layer, touch, view});
    ++hit->fingers_;
    Tell(hit, touch, [&](TouchArea& area) {
      area.pressed.Emit(true);
      area.OnTouchMoved(touch);
    });
  }

  void Drag(const Touch& touch) {
    const auto found = captures_.find(touch.finger);
    if (found == captures_.end()) return;
    Capture& capture = found->second;
    // A list makes up the way that the finger went while it might still have been a click.
    const Vec2 from = capture.strayed ? capture.touch.position : touch.start;
    capture.touch = touch;
    // Once set it stays, so a finger that comes back to its start still makes no click.
    capture.strayed |=
        glm::distance(touch.position, touch.start) > kDragThreshold * Ui::PixelsPerUnit();
    Tell(capture.area, touch, [&](TouchArea& area) {
      area.OnTouchMoved(touch);
      area.dragged.Emit(touch.delta);
    });
    if (!capture.strayed) return;
    Tell(capture.scrollView, touch,
         [&](TouchArea&) { capture.scrollView->Pull(from, touch.position); });
  }

  void Release(const Touch& touch, bool mayClick) {
    // Taken out before anyone is told, so a listener sees the finger as free, and a second release
    // of it does nothing.
    const auto entry = captures_.extract(touch.finger);
    if (!entry) return;
    const Capture& capture = entry.mapped();
    Tell(capture.scrollView, touch, [&](TouchArea&) { capture.scrollView->LetGo(); });
    Tell(capture.area, touch, [&](TouchArea& area) {
      --area.fingers_;
      area.pressed.Emit(false);
      // Asked after the release has been emitted, so a listener that disables the area or the
      // input there also prevents the click.
      const bool listens = area.IsRunning() && area.touchable && TakesTouches(capture.layer);
      if (mayClick && !capture.strayed && listens) area.clicked.Emit();
    });
  }

  void FollowMouse(const InputState& input) {
    // While the mouse acts as a finger nothing is hovered, and the wheel, which goes to the view
    // around the hovered area, does nothing either.
    const bool points = input.HasMouse() && !input.FindTouch(kMouseFinger);
    if (hovered_) hovered_->hovered_ = false;
    hovered_ = points ? Ui::TopHit(input.MousePosition()) : nullptr;
    if (hovered_) hovered_->hovered_ = true;

    ScrollView* view = ScrollViewAround(hovered_);
    if (!view || input.Wheel() == 0) return;
    Guarded([view] { return view->Description(); }, [&] { view->TurnWheel(input.Wheel()); });
  }

  std::map<int, Capture> captures_;
  Ref<TouchArea> hovered_;
};

bool StandInFinger::IsDown() const { return TouchRouter::Get().Holds(touch_.finger); }

void StandInFinger::Press(Vec2 pixels) {
  // A finger that is still down is let go first, so that its area gets a release for the earlier
  // press.
  Cancel();
  touch_ = {.finger = touch_.finger, .position = pixels, .start = pixels};
  TouchRouter::Get().Deliver(touch_);
}

void StandInFinger::MoveTo(Vec2 pixels) {
  touch_.phase = TouchPhase::Moved;
  // The exchange stores the new position and yields the old one: from 100 to 120 the delta is 20.
  // A move to the same spot has no delta and drags nothing.
  touch_.delta = pixels - std::exchange(touch_.position, pixels);
  TouchRouter::Get().Deliver(touch_);
}

void StandInFinger::End(TouchPhase phase) {
  touch_.phase = phase;
  // Otherwise the last move would be delivered a second time with the release.
  touch_.delta = {};
  TouchRouter::Get().Deliver(touch_);
}

bool Ui::IsInputEnabled() { return inputEnabled; }
void Ui::SetInputEnabled(bool enabled) { inputEnabled = enabled; }
const Touch* Ui::CurrentTouch() { return currentTouch; }

TouchArea* Ui::TopHit(Vec2 pixels) { return TopHitAmong(pixels, TakesTouches); }

std::vector<TouchArea*> Ui::TopHits(std::span<const Vec2> pixels) {
  // The targets are gathered once and serve all the pixels.
  const HitTargets targets(StackElements(), TakesTouches);
  std::vector<TouchArea*> hits;
  for (const Vec2& spot : pixels) hits.push_back(targets.TopHit(spot));
  return hits;
}

std::vector<TouchArea*> Ui::Reachable(const std::function<bool(const TouchArea&)>& among) {
  std::vector<StackedElement> elements = ElementsOnScreen();
  std::vector<TouchArea*> areas;
  for (const StackedElement& entry : elements) {
    auto* area = CastOnce<TouchArea>(entry.element);
    if (area && area->touchable && TakesTouches(entry.placement.layer) && (!among || among(*area)))
      areas.push_back(area);
  }
  // The areas were collected in the order of the tree, which the result keeps; hit tests need the
  // order of depth. The targets are made from all elements, so an area that `among` turned down
  // still covers those beneath it.
  SortByDepth(elements);
  const HitTargets targets(elements, TakesTouches);
  std::erase_if(areas, [&](const TouchArea* area) {
    return !targets.Reaches(*area, area->CentreInPixels());
  });
  return areas;
}

TouchArea* Ui::TopWindowHit(Vec2 pixels) {
  return TopHitAmong(pixels, [](UiLayer layer) { return layer == UiLayer::Window; });
}

void Ui::DeliverInput() {
  // Set on the first call, which therefore reports no change. Later the listeners run before the
  // touches are delivered, so hit tests see what they have rearranged.
  static IVec2 knownSize = Screen::Size();
  if (std::exchange(knownSize, Screen::Size()) != Screen::Size()) {
    Guarded("a listener for the screen's size", [] { ScreenResized().Emit(); });
  }
  TouchRouter::Get().Deliver();
}

}  // namespace dw
