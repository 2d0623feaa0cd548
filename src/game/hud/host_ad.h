// The host's small full-screen ad over the windows that hold play.
#pragma once

#include "engine/scene/component.h"

namespace dw {

// Once the tutorial is behind him, a window that holds play (the map, the pause, the quest log)
// shows the ad a moment after it opens, when the host has one to show.
void ShowHostAdSoon(Component& window);

}  // namespace dw
