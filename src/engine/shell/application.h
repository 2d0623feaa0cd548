// The program's life as the game sees it. The main loop drives it from the window's events, and a
// test may do the same by hand.
#pragma once

namespace dw {

class Application {
 public:
  static int TargetFrameRate();
  static void SetTargetFrameRate(int framesPerSecond);

  // Asks the main loop to close once this frame is over.
  static void Quit();
  static bool IsQuitRequested();

  // These tell the scene of a change, and do nothing otherwise. A minimised window is in the
  // background; one that merely lies behind another has only lost focus.
  static void SetBackground(bool inBackground);
  static bool IsInBackground();
  static void SetFocus(bool hasFocus);
  static bool HasFocus();

  // Goes to the background and then quits, as on a phone, and flushes the preferences. False when
  // they could not be written.
  static bool Close();
};

}  // namespace dw
