#pragma once

#include <functional>

namespace dw {

// Makes the engine's own components and model files known to templates.
void RegisterEngineComponents();

// One frame of the game, the same with and without a window. `draw` is called when everything has
// taken its pose.
void StepFrame(double realSeconds, const std::function<void()>& draw = {});

}  // namespace dw
