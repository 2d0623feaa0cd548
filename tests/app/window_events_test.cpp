/*
 * Pushes made-up SDL events through the real queue and checks what the input state, the window and
 * the application make of them. The fixture opens an offscreen window, and each step of a test
 * pushes its events, pumps them and steps the frames before anything is read.
 */
#include "engine/shell/window_events.h"

#include <SDL.h>

#include "engine/input/input.h"
#include "engine/shell/application.h"
#include "support/support.h"

namespace dw {
namespace {

class WindowEventsTest : public testing::Test {
 protected:
  // The tests keep the returned reference and read it again after later calls, so it must go on
  // naming the current state.
  const InputState& After(std::vector<SDL_Event> happenings) {
    for (SDL_Event& event : happenings) SDL_PushEvent(&event);
    events.Pump();
    test::StepFrames();
    return Input::Now();
  }

  static SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
    return {.tfinger = {.type = type, .touchId = 1, .fingerId = id, .x = x, .y = y}};
  }
  static SDL_Event Press(SDL_Scancode code, Uint16 modifiers = 0) {
    return {.key = {.type = SDL_KEYDOWN, .keysym = {.scancode = code, .mod = modifiers}}};
  }
  static SDL_Event Change(Uint8 kind) {
    return {.window = {.type = SDL_WINDOWEVENT, .event = kind}};
  }

  Window window{{.size = {400, 240}, .offscreen = true}};
  WindowEvents events{window};
};

TEST_F(WindowEventsTest, RealFingersGetSmallIdsAndCountOnce) {
  // SDL can repeat a touch as a mouse press marked SDL_TOUCH_MOUSEID. Counted as well, it would
  // make three touches below.
  const SDL_Event echo{
      .button = {.type = SDL_MOUSEBUTTONDOWN, .which = SDL_TOUCH_MOUSEID, .button = 1}};
  const InputState& input =
      After({Finger(SDL_FINGERDOWN, 900, 0.25f, 0.25f), echo, Finger(SDL_FINGERDOWN, 7, 1, 1)});
  ASSERT_EQ(input.TouchCount(), 2);
  // SDL measures a finger in fractions from the top left, the game in pixels from the bottom left:
  // .25 * 400 = 100 and (1 - .25) * 240 = 180.
  EXPECT_EQ(input.FindTouch(0)->position, Vec2(100, 180));

  After({Finger(SDL_FINGERUP, 900, 0.25f, 0.25f)});
  // Finger 901 takes over id 0, freed by 900, while finger 7 keeps id 1.
  After({Finger(SDL_FINGERDOWN, 901, 0.5f, 0.5f), Finger(SDL_FINGERMOTION, 7, 0.5f, 1)});
  ASSERT_EQ(input.TouchCount(), 2);
  EXPECT_EQ(input.FindTouch(0)->position, Vec2(200, 120));
  EXPECT_EQ(input.FindTouch(1)->position, Vec2(200, 0));
}

TEST_F(WindowEventsTest, LosingFocusLetsGoOfKeysAndOnlyMinimisingIsBackground) {
  // Alt and Return together switch to fullscreen, and so must not also count as Enter held.
  const InputState& input = After({Change(SDL_WINDOWEVENT_FOCUS_GAINED), Press(SDL_SCANCODE_W),
                                   Press(SDL_SCANCODE_0), Press(SDL_SCANCODE_RETURN, KMOD_LALT)});
  EXPECT_TRUE(input.IsHeld(Key::W) && input.IsHeld(Key::Digit0));
  EXPECT_FALSE(input.IsHeld(Key::Enter));
  EXPECT_TRUE(window.IsFullscreen());

  After({Change(SDL_WINDOWEVENT_FOCUS_LOST)});
  EXPECT_FALSE(input.IsHeld(Key::W) || Application::IsInBackground());
  After({Change(SDL_WINDOWEVENT_MINIMIZED)});
  EXPECT_TRUE(Application::IsInBackground());
  After({Change(SDL_WINDOWEVENT_RESTORED), {.type = SDL_QUIT}});
  EXPECT_FALSE(Application::IsInBackground());
  EXPECT_TRUE(Application::IsQuitRequested());
}

}  // namespace
}  // namespace dw
