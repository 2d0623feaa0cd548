/*
 * Builds an interface from a piece of JSON and plays a finger on it, stepping frames after each
 * touch so that the interface has answered when the call returns. Build comes first, since Listen
 * looks its areas up under root_; touches made after Listen then collect in events_ until
 * TakeEvents empties it.
 */
#include "engine/ui/ui_fixture.h"

#include <utility>

#include "engine/base/clock.h"
#include "engine/ui/touch_area.h"

namespace dw::test {

UiTest::UiTest() {
  Screen::SetSize({1600, 960});
  Time::SetScale(0);
}

void UiTest::Build(std::string_view children) {
  // The doubled braces are fmt's escapes for single ones; only the last pair takes `children`.
  const std::string json =
      fmt::format(R"({{"components": {{"Panel": {{}}}}, "children": [{}]}})", children);
  root_ = Template::FromText(json).Instantiate();
  StepFrames();
}

void UiTest::Down(Vec2 point, int finger) {
  Input::FingerDown(finger, Ui::ToPixels(point));
  StepFrames();
}

void UiTest::Move(Vec2 point, int finger) {
  Input::FingerMove(finger, Ui::ToPixels(point));
  StepFrames();
}

void UiTest::Up(int finger) {
  Input::FingerUp(finger);
  StepFrames();
}

void UiTest::Tap(Vec2 point) {
  Down(point);
  Up();
}

void UiTest::Drag(Vec2 from, Vec2 to, int frames) {
  Down(from);
  // Starts at 1 because Down has already touched `from`, and ends exactly on `to`: four frames
  // move to 1/4, 1/2, 3/4 and 1.
  for (int i = 1; i <= frames; ++i) Move(Lerp(from, to, static_cast<float>(i) / frames));
}

void UiTest::Listen(std::initializer_list<std::string> names) {
  for (const std::string& name : names) {
    TouchArea& area = Get<TouchArea>(name);
    // The name is captured by value, as the signals fire long after the caller's list is gone.
    const auto note = [this, name](const std::string& what) { events_.push_back(name + what); };
    area.pressed.Connect(*root_, [note](bool down) { note(down ? " down" : " up"); });
    area.clicked.Connect(*root_, [note] { note(" click"); });
    area.dragged.Connect(*root_, [note](Vec2 by) { note(fmt::format(" by {:.0f}", by.x)); });
  }
}

std::string UiTest::TakeEvents() {
  return fmt::format("{}", fmt::join(std::exchange(events_, {}), ", "));
}

}  // namespace dw::test
