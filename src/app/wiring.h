#pragma once

#include "app/settings.h"

namespace dw {

// The one place that knows all of the game: it registers the types of component above the engine,
// provides the services, and hands each part its settings.
void WireGame(const Settings& settings);

}  // namespace dw
