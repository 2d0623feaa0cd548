/*
 * Keeps frame rate, quit request, background and focus as process-wide state, and passes a change
 * of the last two on to the input and the scene. Quit only raises a flag for the main loop to
 * read, whereas Close itself goes through background, quit and the flushing of preferences.
 */
#include "engine/shell/application.h"

#include <algorithm>
#include <utility>

#include "engine/input/input.h"
#include "engine/io/preferences.h"
#include "engine/scene/scene.h"

namespace dw {
namespace {

int targetFrameRate = 60;
bool quitRequested = false;
bool background = false;
bool focus = true;

}  // namespace

int Application::TargetFrameRate() { return targetFrameRate; }

void Application::SetTargetFrameRate(int framesPerSecond) {
  // The frame pacer divides a second by this, so zero must not get in.
  targetFrameRate = std::max(1, framesPerSecond);
}

void Application::Quit() { quitRequested = true; }
bool Application::IsQuitRequested() { return quitRequested; }

void Application::SetBackground(bool inBackground) {
  // The new value is stored before the scene is told, so callbacks already read it.
  if (std::exchange(background, inBackground) == inBackground) return;
  if (inBackground) Input::LiftAll();
  Scene::SendBackground(inBackground);
}

bool Application::IsInBackground() { return background; }

void Application::SetFocus(bool hasFocus) {
  if (std::exchange(focus, hasFocus) == hasFocus) return;
  if (!hasFocus) Input::LiftAll();
  Scene::SendFocus(hasFocus);
}

bool Application::HasFocus() { return focus; }

bool Application::Close() {
  SetBackground(true);
  Scene::SendQuit();
  background = quitRequested = false;  // a test may launch again in the same process
  return preferences::Flush();
}

}  // namespace dw
