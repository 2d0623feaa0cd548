/*
 * Checks how raw input events turn into the state that the game sees in each frame. The tests post
 * events, step frames and then read Input::Now(), which does not show an event before a frame has
 * been stepped. Events that would cancel out within one frame are spread over later ones, and a
 * swallow hides input from Now but not from Unfiltered.
 */
#include "engine/input/input.h"

#include <optional>

#include "support/support.h"

namespace dw {
namespace {

using test::StepFrames;
using enum TouchPhase;

// The phase of the one finger in each of the next frames, until none is left.
std::vector<TouchPhase> PhasesToCome() {
  std::vector<TouchPhase> phases;
  // Steps before each look, so events posted just before the call are included. A second finger
  // would end the loop as well.
  for (StepFrames(); Input::Now().TouchCount() == 1; StepFrames()) {
    phases.push_back(Input::Now().Touches()[0].phase);
  }
  return phases;
}

TEST(Input, TapsWithinOneFrameAreSpreadOverSeveral) {
  for (int tap = 0; tap < 2; ++tap) {
    Input::FingerDown(0, {10, 10});
    Input::FingerUp(0);
  }
  EXPECT_THAT(PhasesToCome(), testing::ElementsAre(Began, Ended, Began, Ended));

  Input::KeyDown(Key::Back);
  Input::KeyUp(Key::Back);
  StepFrames();
  // Press and release arrive together, yet the key is held for one frame and released in the next,
  // so a quick press is not lost.
  EXPECT_TRUE(Input::BackPressed() && Input::Now().IsHeld(Key::Back));
  StepFrames();
  EXPECT_FALSE(Input::BackPressed());
  EXPECT_TRUE(Input::Now().WasReleased(Key::Back));
}

TEST(Input, TheLeftButtonIsAFingerUnlessTheMouseIsCaptured) {
  Input::MouseMove({10, 20});
  Input::KeyDown(Key::MouseLeft);
  StepFrames();
  Input::MouseMove({12, 20}, {2, 0});
  Input::MouseMove({15, 24}, {3, 4});
  StepFrames();
  const Touch* touch = Input::Now().FindTouch(kMouseFinger);
  ASSERT_NE(touch, nullptr);
  // The movements within a frame are added up, (2, 0) + (3, 4), while start stays where the button
  // went down.
  EXPECT_EQ(touch->delta, Vec2(5, 4));
  EXPECT_EQ(touch->start, Vec2(10, 20));

  Input::LiftAll();
  // Lifting everything ends the touch as Cancelled and not as Ended, so it can be told from a tap.
  EXPECT_THAT(PhasesToCome(), testing::ElementsAre(Cancelled));

  Input::SetMouseCaptured(true);
  Input::KeyDown(Key::MouseLeft);
  StepFrames();
  EXPECT_EQ(Input::Now().TouchCount(), 0);
  EXPECT_TRUE(Input::Now().WasPressed(Key::MouseLeft));
}

TEST(Input, ASwallowLetsGoOfWhatWasHeldAndHidesWhatBeginsUnderIt) {
  Input::FingerDown(0, {1, 1});
  Input::KeyDown(Key::W);
  StepFrames();

  // Kept in an optional so that the swallow can be ended halfway through the test.
  std::optional<InputSwallow> swallow(std::in_place);
  Input::FingerDown(1, {2, 2});
  Input::KeyDown(Key::Back);
  // The finger held from before is cancelled, and the one put down under the swallow never shows.
  EXPECT_THAT(PhasesToCome(), testing::ElementsAre(Cancelled));
  EXPECT_FALSE(Input::Now().IsHeld(Key::W));
  EXPECT_TRUE(Input::Unfiltered().IsHeld(Key::Back));

  swallow.reset();
  // What began under the swallow stays hidden to its end: even a release that comes after it is
  // not reported.
  Input::FingerUp(1);
  Input::KeyUp(Key::Back);
  StepFrames();
  EXPECT_EQ(Input::Now().TouchCount(), 0);
  EXPECT_FALSE(Input::Now().WasReleased(Key::Back));
}

}  // namespace
}  // namespace dw
