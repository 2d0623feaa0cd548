/*
 * Turns a finger's place on the stick into an axis and reports it to three handlers: start,
 * holding and end. Presses and drags both go through Report, which measures the axis first and
 * then calls the handler. The handlers that steer the player write what they get into InputPool,
 * the state shared with the rest of the game. Keyboard input skips the measuring and goes to the
 * same handlers with an axis of its own.
 */
#include "game/overlay/controls/joystick.h"

#include "engine/ui/ui.h"
#include "game/core/input_pool.h"

namespace dw {
namespace {

constexpr float kFadeSeconds = 0.5f;
// Compared with the squared length, so a push counts from a length of about 0.032.
constexpr float kLeastSquaredAxis = 0.001f;

constexpr Vec2 kStraightAhead{0, 1};

bool IsPushed(Vec2 axis) { return glm::dot(axis, axis) >= kLeastSquaredAxis; }

void StickHeld(Vec2 previous, Vec2 current) {
  InputPool::IsTouchingRock = true;
  InputPool::RockPreTouchingPos = previous;
  InputPool::RockTouchingPos = current;
}

// The current axis serves as the previous one too, so a new touch does not start with a jump from
// where the last one ended.
void StickTouched(Vec2, Vec2 current) {
  InputPool::IsTouchRockBegin = true;
  StickHeld(current, current);
}

// A sprinting horse runs on ahead without the stick.
void StickLetGo(Vec2 previous, Vec2 current) {
  // While the sprint is on, IsTouchingRock stays as it is and no end is flagged, so the release
  // reads as a stick still held forward.
  const bool runsOn = InputPool::buttonHorseSprint;
  InputPool::IsTouchRockBegin = false;
  InputPool::RockPreTouchingPos = runsOn ? kStraightAhead : previous;
  InputPool::RockTouchingPos = runsOn ? kStraightAhead : current;
  if (runsOn) return;
  InputPool::IsTouchingRock = false;
  InputPool::isTouchRockEnd = true;
}

}  // namespace

void MyJoystick::Describe(Fields& fields) {
  fields("joystickName", joystickName)("isLimitInCircle", isLimitInCircle)("minAlpha", minAlpha);
  fields("bg", bg)("thumb", thumb)("EnableJoystickUnfixed", EnableJoystickUnfixed);
}

void MyJoystick::OnCreate() {
  Node& node = GetNode();
  node.SetName(joystickName);
  node.Require<TouchArea>().pressed.Connect(*this, &MyJoystick::OnPress);
  node.Require<TouchArea>().dragged.Connect(*this, &MyJoystick::OnDrag);
  node.Require<TweenValue>().changed.Connect(*this, &MyJoystick::OnFadeOutTween);
  Init();  // a finger may land before it has started
}

void MyJoystick::Init() {
  const int halfWidth = static_cast<int>(bg->Size().x) / 2;
  // A circle 200 wide at scale 0.5 has a half width of 100 and a radius of 50. The floor of 1
  // keeps the division in CalculateJoystickAxis from being by zero.
  radius = std::max(1, static_cast<int>(bg->GetNode().LocalScale().x * halfWidth));
  RecoverButtonPos();
  Lighting(minAlpha);
}

void MyJoystick::OnPress(bool isPressed) {
  if (isForBid) return;
  if (isPressed) {
    if (EnableJoystickUnfixed) ResetButtonPos();
    Lighting(1);
    return Report(On_JoystickMoveStart);
  }
  if (EnableJoystickUnfixed) RecoverButtonPos();
  Report(On_JoystickMoveEnd);
  // Must follow the report, which moves the thumb to the finger once more.
  thumb->GetNode().SetLocalPosition(Vec3(0));
  FadeOut(1, minAlpha);
}

void MyJoystick::OnDrag(Vec2) {
  if (!isForBid) Report(On_JoystickHolding);
}

// By value, since a handler may replace itself.
void MyJoystick::Report(JoystickEventHandler handler) {
  CalculateJoystickAxis();
  if (handler) handler(lastJoystickAxis, joystickAxis);
}

std::optional<Vec2> MyJoystick::TouchOffset() const {
  const Touch* touch = Ui::CurrentTouch();
  if (!touch) return std::nullopt;
  return Ui::ToUnits(touch->position) - Vec2(GetNode().LocalPosition());
}

// With a radius of 100 and the centre at the origin, a finger at (300, 400) is 500 away: the push
// shrinks to (60, 80) and the axis becomes (0.6, 0.8). Without a current touch the thumb and both
// axes keep their last values.
void MyJoystick::CalculateJoystickAxis() {
  const std::optional<Vec2> finger = TouchOffset();
  if (!finger) return;
  const Vec2 centre(bg->GetNode().LocalPosition());
  Vec2 push = *finger - centre;
  if (const float length = glm::length(push); isLimitInCircle && length > radius)
    push *= radius / length;
  thumb->GetNode().SetLocalPosition({centre + push, 0});
  lastJoystickAxis = std::exchange(joystickAxis, push / static_cast<float>(radius));
}

void MyJoystick::ResetButtonPos() {
  const Vec3 finger(TouchOffset().value_or(Vec2(0)), 0);
  for (Sprite* part : {bg, thumb}) part->GetNode().SetLocalPosition(finger);
}

void MyJoystick::RecoverButtonPos() {
  for (Sprite* part : {bg, thumb}) part->GetNode().SetLocalPosition(Vec3(0));
}

void MyJoystick::Lighting(float alpha) {
  // A fade still running would overwrite the new alpha, so it is stopped first.
  GetNode().Require<TweenValue>().SetEnabled(false);
  OnFadeOutTween(alpha);
}

void MyJoystick::FadeOut(float fromAlpha, float toAlpha) {
  auto& fade = GetNode().Require<TweenValue>();
  fade.from = fromAlpha;
  fade.to = toAlpha;
  fade.duration = kFadeSeconds;
  fade.realTime = false;
  fade.Restart();
}

void MyJoystick::OnFadeOutTween(float value) { GetNode().Require<Widget>().SetAlpha(value); }

void MyJoystick::DisableJoystick() {
  isForBid = true;
  // OnPress ignores releases while the stick is forbidden, so the end is reported from here.
  if (On_JoystickMoveEnd) Report(On_JoystickMoveEnd);
  Init();
}

void MyJoystick::EnableJoystick() {
  isForBid = false;
  Init();
}

std::string MyJoystick::ForbidJosystick() {
  isForBid = true;
  // The counter only goes up, so each hold gets a key of its own: hold-1, hold-2 and so on.
  return keys.emplace_back(fmt::format("hold-{}", ++keysMade_));
}

void MyJoystick::ActivizeJosystick(const std::string& key) {
  std::erase(keys, key);
  // With two keys out, giving back one leaves the stick forbidden. An unknown key removes nothing.
  isForBid = !keys.empty();
}

void MyJoystick::KeyboardSimulateJoystick(Vec2 xais) {
  // The handler follows from the last axis and the new one: rest to push starts, push to push
  // holds, push to rest ends, and rest to rest reports nothing.
  if (!IsPushed(lastXais) && !IsPushed(xais)) return;
  const JoystickEventHandler handler = !IsPushed(lastXais) ? On_JoystickMoveStart
                                       : !IsPushed(xais)   ? On_JoystickMoveEnd
                                                           : On_JoystickHolding;
  if (handler) handler(lastXais, xais);
  lastXais = xais;
}

float MyJoystick::Axis2Angle(Vec2 axis, bool inDegree) {
  // The arguments are swapped from the usual order so that the angle is measured from up: (0, 1)
  // gives 0, (1, 0) gives 90 degrees and (-1, 0) gives -90.
  const float radians = std::atan2(axis.x, axis.y);
  return inDegree ? glm::degrees(radians) : radians;
}

void UI_Common_Joystick::SteerThePlayer() {
  SetJoystickStart(StickTouched);
  SetJoystickHolding(StickHeld);
  SetJoystickEnd(StickLetGo);
}

void UI_Common_Joystick::HoldStraightAhead(bool held) {
  (held ? StickHeld : StickLetGo)(kStraightAhead, kStraightAhead);
}

}  // namespace dw
