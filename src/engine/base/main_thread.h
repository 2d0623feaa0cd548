#pragma once

#include <functional>
#include <memory>

namespace dw {

// Runs the task on the main thread at the start of the next frame, in the order of posting, also at
// time scale 0. May be called from any thread.
void PostToMainThread(std::function<void()> task);

// Keeps an object's memory until the frame ends, for callers up the stack that still use it.
void FreeAtFrameEnd(std::shared_ptr<void> object);

// Hands the memory that nothing uses any more back to the system. Too slow for every frame.
void ReturnFreeMemory();

// For the frame loop.
void RunPostedTasks();
void FreeRetiredObjects();

}  // namespace dw
