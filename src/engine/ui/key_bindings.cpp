#include "engine/ui/key_bindings.h"

#include <algorithm>
#include <utility>

#include "engine/base/clock.h"
#include "engine/render/screen.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui.h"

namespace dw {
namespace {

// From the middle of an area, in shares of its size.
constexpr Vec2 kSpots[] = {{0, 0}, {0, 0.35f}, {0, -0.35f}, {-0.35f, 0}, {0.35f, 0}};

constexpr float kSweepSpeed = 1200;  // degrees a second
constexpr float kWalkingPush = 0.5f;
// A thumb is never quite still, and whoever listens to a stick hears of it only when it moves.
constexpr float kTremble = 0.01f;  // units
// The pause after which the mouse counts as resting; it reports less often than frames are drawn.
constexpr double kRestSeconds = 0.1;
// The shortest press of a held control. A key or a trackpad tap can go down and up within one
// frame, and a control that is read each frame, as the shoot button is, needs a few frames to act,
// as it gets from the quickest tap of a finger.
constexpr double kTapSeconds = 0.1;
constexpr int64_t kTapFrames = 3;

std::vector<Ref<InputBinding>>& RunningBindings() {
  static std::vector<Ref<InputBinding>> bindings;
  return bindings;
}

Vec2 DirectionOf(const InputState& input, Key left, Key right, Key down, Key up) {
  return Vec2(input.IsHeld(right) - input.IsHeld(left), input.IsHeld(up) - input.IsHeld(down));
}

bool PointsAtList(const InputState& input) {
  const TouchArea* hit = input.HasMouse() ? Ui::TopHit(input.MousePosition()) : nullptr;
  return hit && hit->GetNode().GetInParents<ScrollView>();
}

// A phone has a back key too.
bool WasTypedOn(const InputState& input) {
  for (int key = 0; key < static_cast<int>(Key::Back); ++key) {
    if (input.WasPressed(static_cast<Key>(key))) return true;
  }
  return false;
}

}  // namespace

void InputBinding::FollowAll(const InputState& input) {
  if (WasTypedOn(input)) KeyCap::shown = true;
  if (std::ranges::any_of(input.Touches(), [](const Touch& touch) { return touch.finger >= 0; }))
    KeyCap::shown = false;

  for (const Ref<InputBinding>& binding : std::vector(RunningBindings())) {
    if (!binding || !binding->IsRunning()) continue;
    InputBinding& running = *binding;
    Guarded([&] { return running.Description(); }, [&] { running.Follow(input); });
  }
}

void InputBinding::OnEnable() { RunningBindings().push_back(*this); }

// A finger that it still has down is released by the next input pass, as a real one is.
void InputBinding::OnDisable() {
  std::erase_if(RunningBindings(), [this](const auto& other) { return other.Get() == this; });
  if (GetNode().IsLive()) finger_.Cancel();
}

void InputBinding::OnFocus(bool hasFocus) {
  if (!hasFocus) finger_.Cancel();
}

std::optional<Vec2> InputBinding::FindOpenSpot() const {
  const TouchArea& area = Area();
  const Rect rect = area.LocalRect();
  std::vector<Vec2> spots;
  for (const Vec2& spot : kSpots) {
    spots.push_back(Ui::ToPixels(GetNode().ToWorld({rect.Centre() + spot * rect.Size(), 0})));
  }
  const std::vector<TouchArea*> hits = Ui::TopHits(spots);
  const auto open = std::ranges::find(hits, &area);
  if (open == hits.end()) return std::nullopt;
  return spots[open - hits.begin()];
}

bool InputBinding::PressOpenSpot() {
  const std::optional<Vec2> spot = FindOpenSpot();
  if (spot) finger_.Press(*spot);
  return spot.has_value();
}

bool KeyBinding::IsAskedFor(const InputState& input) const {
  if (input.Wheel() * wheel_ > 0 && !PointsAtList(input)) return true;
  return std::ranges::any_of(keys_, [&](Key key) {
    return input.WasPressed(key) && (key != Key::MouseLeft || !input.FindTouch(kMouseFinger));
  });
}

void KeyBinding::Follow(const InputState& input) {
  const bool asked = IsAskedFor(input);
  if (!finger_.IsDown()) {
    if ((std::exchange(pressAgain_, false) || asked) && PressOpenSpot()) {
      pressedAt_ = Time::Real();
      pressedFrame_ = Time::FrameCount();
    }
    return;
  }
  // A press that comes while the finger is still down for the last one is a tap of its own once
  // the finger is up, unless the key is held on past the tap and the finger with it.
  const bool tapped =
      Time::Real() - pressedAt_ >= kTapSeconds && Time::FrameCount() - pressedFrame_ >= kTapFrames;
  const bool held = std::ranges::any_of(keys_, [&](Key key) { return input.IsHeld(key); });
  if (asked) {
    pressAgain_ = true;
  } else if (hold_ && tapped && held) {
    pressAgain_ = false;
  }
  if (!hold_ || (tapped && !held)) finger_.Lift();
}

void KeyStick::Follow(const InputState& input) {
  const Vec2 direction = DirectionOf(input, Key::A, Key::D, Key::S, Key::W);
  if (direction == Vec2(0)) {
    // On the way from one key to its opposite both are down for a moment, and the thumb stays on.
    const bool opposed = input.IsHeld(Key::W) || input.IsHeld(Key::A);
    if (!opposed || Time::Real() - lastSteered_ > kRestSeconds) finger_.Lift();
    return;
  }
  lastSteered_ = Time::Real();

  const float wanted = glm::degrees(std::atan2(direction.x, direction.y));
  const float step = finger_.IsDown() ? kSweepSpeed * Time::RealDelta() : 360;
  heading_ += Clamp(std::remainder(wanted - heading_, 360.f), -step, step);
  heading_ = std::remainder(heading_, 360.f);

  const float push = reach_ * (input.IsHeld(Key::Control) ? kWalkingPush : 1) -
                     kTremble * static_cast<float>(Time::FrameCount() % 2);
  const Vec2 offset =
      push * Vec2(std::sin(glm::radians(heading_)), std::cos(glm::radians(heading_)));
  const Vec2 pixels = Ui::ToPixels(GetNode().ToWorld({Area().LocalRect().Centre() + offset, 0}));
  if (!finger_.IsDown()) {
    if (Ui::TopHit(pixels) == &Area()) return finger_.Press(pixels);
    if (!PressOpenSpot()) return;
  }
  finger_.MoveTo(pixels);
}

void MouseLook::OnDisable() {
  InputBinding::OnDisable();
  Input::SetMouseCaptured(false);
}

bool MouseLook::ShouldCapture(const InputState& input) const {
  if (!MouseCapture::IsWanted() || Time::Scale() == 0 || input.IsHeld(Key::Tab)) return false;
  // A drag that the free mouse has begun is seen to its end.
  if (input.FindTouch(kMouseFinger) || (needsPointer && needsPointer())) return false;
  return FindOpenSpot().has_value();
}

void MouseLook::Follow(const InputState& input) {
  Vec2 travel = DirectionOf(input, Key::Left, Key::Right, Key::Down, Key::Up) * keySpeed_ *
                Screen::Density() * Time::RealDelta();
  if (Input::IsMouseCaptured() || input.IsHeld(Key::MouseRight))
    travel += input.MouseDelta() * scale_;
  Input::SetMouseCaptured(ShouldCapture(input));

  if (travel != Vec2(0) && FindOpenSpot()) {
    if (!finger_.IsDown()) PressOpenSpot();
    finger_.MoveTo(finger_.Position() + travel);
    lastMoved_ = Time::Real();
  } else if (Time::Real() - lastMoved_ > kRestSeconds) {
    finger_.Cancel();
  }
}

void KeyCap::Affect(Placement& placement) const {
  if (!shown) placement.alpha = 0;
}

}  // namespace dw
