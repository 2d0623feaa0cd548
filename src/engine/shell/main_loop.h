#pragma once

#include <string>

#include "engine/shell/window.h"

namespace dw {

// From now on SIGTERM, SIGINT and SIGHUP end the main loop, as closing the window does.
void CatchEndSignals();

// Steps and draws frames at the target rate until the window is closed or the game quits; the
// caller then closes the Application. No frame runs in the background.
void RunMainLoop(Window& window);

// Tells the player why the program cannot go on: on the terminal, and in a message box when it was
// started from a desktop without one.
void ShowFatalMessage(const std::string& message);

}  // namespace dw
