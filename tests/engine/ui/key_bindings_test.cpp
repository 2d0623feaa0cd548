/*
 * Sends key, wheel and mouse input to a small page and checks that bound controls answer as if a
 * finger had touched them. The fixture builds the page and runs a frame; each test then feeds
 * Input, steps frames so that the bindings can act, and reads the touch events gathered since the
 * last TakeEvents. Whether the mouse is captured decides what it does: captured, it looks around
 * and fires, and free, it points like a finger. Several tests first assert the capture, since
 * their results depend on it.
 */
#include "engine/ui/key_bindings.h"
#include "engine/base/clock.h"

#include "engine/shell/application.h"
#include "engine/ui/ui_fixture.h"

namespace dw {
namespace {

using test::StepFrames;

class KeyBindings : public test::UiTest {
 protected:
  KeyBindings() {
    // A time scale of 0 frees the mouse, so the scale is set before the page starts and the tests
    // begin with the mouse captured.
    Time::SetScale(1);
    // Fire holds for as long as its key does, while Next is tapped once for each press. Window
    // starts hidden; being full screen and last in the tree, it covers the other controls once it
    // is shown.
    Build(R"(
      {"name": "Look", "components": {"TouchArea": {"fullScreen": true}, "MouseLook": {}}},
      {"name": "Game", "components": {"MouseCapture": {}}},
      {"name": "Stick", "position": [-300, -100], "components": {
        "TouchArea": {"size": 160}, "KeyStick": {"reach": 60}}},
      {"name": "Fire", "position": [300, -100], "components": {
        "Button": {"size": 60}, "KeyBinding": {"keys": ["Space", "MouseLeft"], "hold": true}}},
      {"name": "Next", "position": [0, -200], "components": {
        "Button": {"size": 60}, "KeyBinding": {"keys": ["X"], "wheel": -1}}},
      {"name": "Window", "active": false, "components": {"TouchArea": {"fullScreen": true}}})");
    StepFrames();
  }

  // Leaves the key down, so that a test can look at the control in the middle of a press.
  static void Press(Key key) {
    Input::KeyDown(key);
    StepFrames(3);
  }
  static void Release(Key key) {
    Input::KeyUp(key);
    StepFrames(2);
  }
  static void Type(Key key) {
    Press(key);
    Release(key);
  }
};

TEST_F(KeyBindings, KeysTapOrHoldWhatAFingerCouldReach) {
  Listen({"Fire", "Next"});
  Press(Key::Space);
  Press(Key::X);
  // Both keys are still down here: the tapped control has already clicked, and the held one waits
  // for its key to be released.
  EXPECT_EQ(TakeEvents(), "Fire down, Next down, Next up, Next click");
  Release(Key::X);
  Release(Key::Space);
  EXPECT_EQ(TakeEvents(), "Fire up, Fire click");
  // The binding asks for wheel -1, so the notch of +1 does nothing and the two turns together give
  // a single click.
  for (const float notches : {1.f, -1.f}) {
    Input::TurnWheel(notches);
    StepFrames(2);
  }
  EXPECT_EQ(TakeEvents(), "Next down, Next up, Next click");

  // Next is switched off itself, and Fire is covered by the window: a key must not reach what a
  // finger could not.
  Get<TouchArea>("Next").SetEnabled(false);
  Type(Key::X);
  Named("Window").SetActive(true);
  Type(Key::Space);
  EXPECT_EQ(TakeEvents(), "");
}

// A trackpad tap or a quick key can be down and up within one frame: the held control must still
// see a finger's tap, long enough for whoever reads it each frame.
TEST_F(KeyBindings, AClickWithinOneFrameHoldsItsControlForATap) {
  ASSERT_TRUE(Input::IsMouseCaptured());
  Listen({"Fire"});
  for (const Key key : {Key::Space, Key::MouseLeft}) {
    Input::KeyDown(key);
    Input::KeyUp(key);
    int framesHeld = 0;
    // Taken before the first frame, so heldFor runs from the key's press to the last frame that
    // saw the control down. Thirty frames are half a second, well past the 0.2 allowed.
    const double from = Time::Real();
    double heldFor = 0;
    for (int frame = 0; frame < 30; ++frame) {
      StepFrames();
      if (!Get<TouchArea>("Fire").IsPressed()) continue;
      ++framesHeld;
      heldFor = Time::Real() - from;
    }
    EXPECT_GE(framesHeld, 3) << EnumName(key);
    // The small allowance is for rounding in the sum of frame times.
    EXPECT_GE(heldFor, 0.1 - 1e-9) << EnumName(key);
    EXPECT_LT(heldFor, 0.2) << EnumName(key);
    EXPECT_EQ(TakeEvents(), "Fire down, Fire up, Fire click") << EnumName(key);
  }
}

// The second of two quick taps comes while the first still holds its control down for a tap; it is
// a tap of its own, unless that key is then held on, which is one long press.
TEST_F(KeyBindings, ATapWhileTheLastOneStillHoldsItsControlIsATapOfItsOwn) {
  const auto tap = [](Key key) {
    Input::KeyDown(key);
    Input::KeyUp(key);
  };
  Listen({"Fire", "Next"});
  // A tap holds for 6 or 7 frames here: the later of these come as it ends.
  for (const int framesBetween : {1, 3, 5, 6, 7}) {
    for (const Key key : {Key::Space, Key::X}) {
      tap(key);
      StepFrames(framesBetween);
      tap(key);
      // Long enough for both taps to run out, so that the events of Space and X do not mix.
      StepFrames(30);
    }
    EXPECT_EQ(TakeEvents(),
              "Fire down, Fire up, Fire click, Fire down, Fire up, Fire click, "
              "Next down, Next up, Next click, Next down, Next up, Next click")
        << framesBetween;
  }

  tap(Key::Space);
  StepFrames();
  // The same key goes down again while its tap still holds the control, and stays down. The two
  // join into one press, with no up or click until the release.
  Input::KeyDown(Key::Space);
  StepFrames(30);
  EXPECT_TRUE(Get<TouchArea>("Fire").IsPressed());
  Release(Key::Space);
  StepFrames(30);
  EXPECT_EQ(TakeEvents(), "Fire down, Fire up, Fire click");
}

TEST_F(KeyBindings, AHeldKeyLetsGoWithoutAClickWhenItsControlOrTheFocusIsLost) {
  Listen({"Fire"});
  Press(Key::Space);
  // The control goes before the key does, so the later release finds no press to turn into a
  // click.
  Named("Fire").SetActive(false);
  Release(Key::Space);
  EXPECT_EQ(TakeEvents(), "Fire down, Fire up");

  Named("Fire").SetActive(true);
  Press(Key::Space);
  // No KeyUp is ever sent for this press; losing the focus has to end it.
  Application::SetFocus(false);
  StepFrames(2);
  EXPECT_EQ(TakeEvents(), "Fire down, Fire up");
}

TEST_F(KeyBindings, TheStickSweepsRoundItsRimAndControlWalks) {
  std::vector<Vec2> pushes;
  // Declared after pushes and so destroyed before it, which keeps the handler from outliving the
  // vector that it fills.
  const Lifetime listening;
  Get<TouchArea>("Stick").dragged.Connect(listening, [&](Vec2) {
    pushes.push_back(Ui::ToUnits(Ui::CurrentTouch()->position) - Vec2(-300, -100));
  });
  Listen({"Stick"});
  Press(Key::W);
  EXPECT_TRUE(test::Near({pushes.back(), 0}, {0, 60, 0}, 0.1f));
  // S goes down before W is let go, so the stick is never without a key and its finger stays down
  // while it turns from top to bottom.
  Press(Key::S);
  Release(Key::W);
  StepFrames(12);
  EXPECT_TRUE(test::Near({pushes.back(), 0}, {0, -60, 0}, 0.1f));
  // A straight way from top to bottom would cross the centre, so the length must stay 60. On that
  // rim a step under 25 is a turn of about 24 degrees at most, which spreads the half turn over 8
  // frames or more.
  for (size_t i = 1; i < pushes.size(); ++i) {
    EXPECT_NEAR(glm::length(pushes[i]), 60, 0.1f);
    EXPECT_LT(glm::distance(pushes[i], pushes[i - 1]), 25);
  }
  // Control halves the push, from 60 to 30, while the direction stays.
  Press(Key::Control);
  EXPECT_NEAR(pushes.back().y, -30, 0.1f);
  EXPECT_THAT(TakeEvents(), testing::Not(testing::HasSubstr("up")));
  Release(Key::S);
  EXPECT_FALSE(Get<TouchArea>("Stick").IsPressed());
}

TEST_F(KeyBindings, TheCapturedMouseLooksAndShootsAndTheFreeOneIsAFinger) {
  Vec2 travel(0);
  const Lifetime listening;
  auto& look = Get<TouchArea>("Look");
  look.dragged.Connect(listening, [&](Vec2 pixels) { travel += pixels; });
  const auto move = [] {
    Input::MouseMove({800, 600}, {100, -50});
    StepFrames();
  };
  ASSERT_TRUE(Input::IsMouseCaptured());
  move();
  // The look area gets a fifth of the mouse's movement: 100 and -50 become 20 and -10.
  EXPECT_EQ(travel, Vec2(20, -10));
  Press(Key::MouseLeft);
  EXPECT_TRUE(Get<TouchArea>("Fire").IsPressed());
  Release(Key::MouseLeft);
  test::StepSeconds(0.2);
  EXPECT_FALSE(look.IsPressed());

  // With Tab down the mouse is free: moving it no longer looks and its left button no longer
  // fires. Holding the right button brings the looking back, which adds the same 20 and -10 again.
  Press(Key::Tab);
  move();
  EXPECT_EQ(travel, Vec2(20, -10));
  Press(Key::MouseLeft);
  EXPECT_FALSE(Get<TouchArea>("Fire").IsPressed());
  Release(Key::MouseLeft);
  Press(Key::MouseRight);
  move();
  EXPECT_EQ(travel, Vec2(40, -20));
}

TEST_F(KeyBindings, TheMouseIsFreeWheneverThereIsSomethingToPointAt) {
  // Each entry makes a reason for a free mouse when given true and takes it away when given false.
  // The last one captures its flag by value, because the function that it stores is called after
  // the entry has returned.
  const std::function<void(bool)> reasons[] = {
      [&](bool on) { Named("Window").SetActive(on); },
      [&](bool on) { Named("Game").SetActive(!on); },
      [&](bool on) { Named("Look").SetActive(!on); }, [&](bool on) { Time::SetScale(on ? 0 : 1); },
      [&](bool on) { Get<MouseLook>("Look").needsPointer = [on] { return on; }; }};
  for (const auto& reason : reasons) {
    // Taking each reason away again checks that the capture comes back, and leaves the next reason
    // to be tested alone.
    for (const bool on : {true, false}) {
      reason(on);
      StepFrames();
      EXPECT_EQ(Input::IsMouseCaptured(), !on) << &reason - reasons;
    }
  }
}

TEST_F(KeyBindings, KeyCapsGoWithTheFirstRealTouch) {
  // A mouse button counts as a key here, so it brings the key caps up; the finger's tap then puts
  // them away.
  Type(Key::MouseLeft);
  EXPECT_TRUE(KeyCap::AreShown());
  Tap({0, 0});
  EXPECT_FALSE(KeyCap::AreShown());
}

}  // namespace
}  // namespace dw
