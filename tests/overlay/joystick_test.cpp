/*
 * Drives the on-screen joystick with simulated fingers on a 2400 by 1080 screen and checks the
 * events that it reports. The fixture shows the camera-turning area and the stick, then hooks one
 * recorder to start, hold and end, so a test can compare the whole sequence as a list of lines.
 */
#include "overlay/overlay_fixture.h"

namespace dw {
namespace {

using namespace test;
using testing::ElementsAre;

class Joystick : public OverlayTest {
 protected:
  Joystick() : OverlayTest({2400, 1080}) {
    Overlay().Show(UICommonType::UICamerRotate);
    Overlay().Show(UICommonType::MyJoystick);
    const auto note = [this](std::string what) {
      return [this, what](Vec2, Vec2 axis) {
        // The axis is kept as rounded hundredths, so that events compare as exact text: (0.6, 0.8)
        // becomes "60 80".
        events_.push_back(
            fmt::format("{} {} {}", what, RoundToInt(axis.x * 100), RoundToInt(axis.y * 100)));
      };
    };
    Overlay().uiJoystick->SetJoystickStart(note("start"));
    Overlay().uiJoystick->SetJoystickHolding(note("hold"));
    Overlay().uiJoystick->SetJoystickEnd(note("end"));
    StepFrames();
  }

  static MyJoystick& Stick() { return *Overlay().uiJoystick->myJoystick; }
  // A full push is 64 units from the centre, so At({0.5, 0}) is (-356, -127).
  static Vec2 At(Vec2 axis) { return Vec2(-388, -127) + axis * 64.f; }

  std::vector<std::string> events_;
};

TEST_F(Joystick, ReportsAClampedAxisWhileAnotherFingerTurnsTheCamera) {
  float turned = 0;
  Overlay().uiForCameraRotate->SetDragDelegegate([&turned](Vec2 pixels) { turned += pixels.x; });
  Down(At({0.5f, 0}));
  Down({100, 0}, 1);
  Move({200, 0}, 1);
  // This push has length 5 and is cut to length 1, which gives the "60 80" below.
  Move(At({3, 4}));
  Up();
  EXPECT_THAT(events_, ElementsAre("start 50 0", "hold 60 80", "end 60 80"));
  // Finger 1 moves 100 units, and 1080 pixels over 480 units make 2.25 pixels each.
  EXPECT_NEAR(turned, 225, 0.1);
  EXPECT_NEAR(Stick().Axis2Angle(), 36.87, 0.01);
  EXPECT_TRUE(Near(Named("Knob").LocalPosition(), Vec3(0)));
  StepSeconds(0.6);
  EXPECT_FLOAT_EQ(Stick().GetNode().Require<Widget>().Alpha(), Stick().MinAlpha());
}

TEST_F(Joystick, LetsGoOnceWhenDisabledOrHiddenUnderAFinger) {
  Down(At({0, 1}));
  Overlay().DisableButtons();
  // The end was reported on disabling, so neither this move nor the lift adds an event.
  Move(At({1, 0}));
  Up();
  Overlay().EnableButtons();
  Down(At({-1, 0}));
  Overlay().Hide(UICommonType::MyJoystick);
  StepFrames(2);
  EXPECT_THAT(events_, ElementsAre("start 0 100", "end 0 100", "start -100 0", "end -100 0"));
}

TEST_F(Joystick, StaysForbiddenUntilEveryKeyIsBack) {
  const std::string first = Stick().ForbidJosystick();
  const std::string second = Stick().ForbidJosystick();
  Stick().ActivizeJosystick(first);
  Tap(At({0, 0}));
  EXPECT_TRUE(events_.empty());
  Stick().ActivizeJosystick(second);
  Tap(At({0, 0}));
  EXPECT_EQ(events_.size(), 2u);
}

}  // namespace

}  // namespace dw
