/*
 * Turns the input fed between frames into two snapshots: one of everything, and one for the game
 * that a swallow blanks. The feeding functions check against the sets of fingers and keys that are
 * down, and append what changes to a list of events. Once a frame, Deliver ages both snapshots and
 * applies the events to them, keeping some back for the next frame. The sets therefore run ahead
 * of the snapshots.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <set>
#include <utility>

namespace dw {

class InputQueue {
 public:
  enum class Kind { FingerDown, FingerMove, FingerUp, FingerCancel, KeyDown, KeyUp };
  struct Event {
    bool IsKey() const { return kind == Kind::KeyDown || kind == Kind::KeyUp; }

    Kind kind;
    int id;  // the finger or the key
    Vec2 position{0};
  };

  static InputQueue& Get() {
    static InputQueue queue;
    return queue;
  }

  void Deliver() {
    const bool swallowed = swallows > 0;
    // Ageing comes first: it drops the touches lifted last frame and clears the old key edges, so
    // that what follows belongs to this frame alone.
    Age(all);
    Age(game);
    // Repeats in each swallowed frame. The first cancels the touches and releases the held keys;
    // in the next, Age has removed those touches and no key is held, so nothing is reported twice.
    if (swallowed) LetGo(game);

    // Sources that have had their one press or release of this frame. The bool keeps finger 0
    // apart from key 0.
    std::set<std::pair<bool, int>> waiting;
    for (const Event& event : std::exchange(events, {})) {
      const std::pair source(event.IsKey(), event.id);
      if (waiting.contains(source)) {
        // Once a source waits, its moves wait too, which keeps its events in order. Down, move, up
        // gives the down now, and the move and the up together next frame.
        events.push_back(event);
        continue;
      }
      if (event.kind != Kind::FingerMove) waiting.insert(source);
      Apply(event, all);
      // Events that come during a swallow are dropped for the game, not saved up for later.
      if (!swallowed) Apply(event, game);
    }

    all.hasMouse_ = mouseInside && !Input::IsMouseCaptured();
    all.mousePosition_ = game.mousePosition_ = mousePosition;
    all.mouseDelta_ = std::exchange(mouseDelta, {});
    all.wheel_ = std::exchange(wheel, 0.f);
    game.hasMouse_ = !swallowed && all.hasMouse_;
    game.mouseDelta_ = swallowed ? Vec2(0) : all.mouseDelta_;
    game.wheel_ = swallowed ? 0 : all.wheel_;
  }

  InputState all;
  InputState game;
  int swallows = 0;
  bool mouseCaptured = false;

  // As fed so far, ahead of what has been delivered.
  std::vector<Event> events;
  std::set<int> fingersDown;
  std::set<Key> keysDown;
  bool mouseInside = false;
  Vec2 mousePosition{0};
  Vec2 mouseDelta{0};
  float wheel = 0;

 private:
  static void Age(InputState& state) {
    std::erase_if(state.touches_, [](const Touch& touch) { return touch.IsLifted(); });
    for (Touch& touch : state.touches_) {
      touch.phase = TouchPhase::Stationary;
      touch.delta = {};
    }
    state.pressed_.reset();
    state.released_.reset();
  }

  static void LetGo(InputState& state) {
    for (Touch& touch : state.touches_) touch.phase = TouchPhase::Cancelled;
    state.released_ = std::exchange(state.held_, {});
  }

  static void Apply(const Event& event, InputState& state) {
    if (event.IsKey()) {
      const bool down = event.kind == Kind::KeyDown;
      // Only a change makes an edge, so the release of a key that was pressed during a swallow
      // goes unnoticed by the game.
      if (state.held_[event.id] != down) (down ? state.pressed_ : state.released_).set(event.id);
      state.held_[event.id] = down;
      return;
    }
    if (event.kind == Kind::FingerDown) {
      state.touches_.push_back(
          {.finger = event.id, .position = event.position, .start = event.position});
      return;
    }
    const auto touch = std::ranges::find(state.touches_, event.id, &Touch::finger);
    // The game does not know a finger that went down during a swallow, so its later moves and lift
    // end here.
    if (touch == state.touches_.end()) return;
    if (event.kind != Kind::FingerMove) {
      touch->phase = event.kind == Kind::FingerUp ? TouchPhase::Ended : TouchPhase::Cancelled;
    } else if (event.position != touch->position) {
      // Several moves in one frame add up: from x 10 to 13 and then 15 gives a delta of 5.
      touch->delta += event.position - touch->position;
      touch->position = event.position;
      touch->phase = TouchPhase::Moved;
    }
  }
};

namespace {

using Kind = InputQueue::Kind;

InputQueue& Queue() { return InputQueue::Get(); }

void Lift(int finger, Kind how) {
  // A finger that is not down yields no event, so lifting twice is harmless. The event's position
  // stays zero, as Apply does not read it for a lift.
  if (Queue().fingersDown.erase(finger)) Queue().events.push_back({how, finger});
}

}  // namespace

const Touch* InputState::FindTouch(int finger) const {
  const auto touch = std::ranges::find(touches_, finger, &Touch::finger);
  return touch == touches_.end() ? nullptr : &*touch;
}

const InputState& Input::Now() { return Queue().game; }
const InputState& Input::Unfiltered() { return Queue().all; }
bool Input::IsSwallowed() { return Queue().swallows > 0; }

bool Input::IsMouseCaptured() { return Queue().mouseCaptured && !IsSwallowed(); }

void Input::SetMouseCaptured(bool captured) {
  Queue().mouseCaptured = captured;
  if (IsMouseCaptured()) Lift(kMouseFinger, Kind::FingerCancel);
}

void Input::FingerDown(int finger, Vec2 position) {
  if (!Queue().fingersDown.insert(finger).second) return;
  Queue().events.push_back({Kind::FingerDown, finger, position});
}

void Input::FingerMove(int finger, Vec2 position) {
  if (!Queue().fingersDown.contains(finger)) return;
  Queue().events.push_back({Kind::FingerMove, finger, position});
}

void Input::FingerUp(int finger) { Lift(finger, Kind::FingerUp); }

void Input::KeyDown(Key key) {
  if (!Queue().keysDown.insert(key).second) return;
  Queue().events.push_back({Kind::KeyDown, static_cast<int>(key)});
  // The key event is queued before the finger's, and both can be applied in the same frame because
  // they are different sources.
  if (key == Key::MouseLeft && !IsMouseCaptured()) FingerDown(kMouseFinger, Queue().mousePosition);
}

void Input::KeyUp(Key key) {
  if (!Queue().keysDown.erase(key)) return;
  Queue().events.push_back({Kind::KeyUp, static_cast<int>(key)});
  if (key == Key::MouseLeft) FingerUp(kMouseFinger);
}

void Input::MouseMove(Vec2 position, Vec2 delta) {
  Queue().mouseInside = true;
  Queue().mousePosition = position;
  Queue().mouseDelta += delta;
  // Dropped unless the left button has put the mouse finger down.
  FingerMove(kMouseFinger, position);
}

void Input::MouseLeave() { Queue().mouseInside = false; }

void Input::TurnWheel(float notches) { Queue().wheel += notches; }

void Input::LiftAll() {
  // Lift and KeyUp erase from these sets, so the loops walk copies. Fingers go first: otherwise
  // releasing MouseLeft would end the mouse finger instead of cancelling it.
  for (int finger : std::set(Queue().fingersDown)) Lift(finger, Kind::FingerCancel);
  for (Key key : std::set(Queue().keysDown)) KeyUp(key);
}

void Input::BeginFrame() { Queue().Deliver(); }

// A count rather than a flag, so that swallows may overlap; the game gets input again when the
// last one is gone.
InputSwallow::InputSwallow() { ++Queue().swallows; }
InputSwallow::~InputSwallow() { --Queue().swallows; }

}  // namespace dw
