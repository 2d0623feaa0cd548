// The new player's lesson in the village, played by tapping wherever its finger points.
//
//   Bot bot;
//   StartTheTutorial(bot);
//   PlayTheLesson(bot);
#pragma once

#include "game/core/windows.h"
#include "game/overlay/common/tutorial_overlay.h"
#include "play/bot/bot.h"

namespace dw::test {

// From the menu of a first launch, by the finger on Start, into the village.
void StartTheTutorial(Bot& bot);
// The lesson from its first step to free play, checked step by step on the way, and the first
// day's gift claimed where the week's window opens after it.
void PlayTheLesson(Bot& bot);

bool IsInTutorial();
bool IsFenceUp();
// The step that the lesson's overlay shows; Null before the interface is up.
TutorialStep Shown();
// Whether this game has the window at all.
bool HasWindow(UI_Manage_Message show);

}  // namespace dw::test
