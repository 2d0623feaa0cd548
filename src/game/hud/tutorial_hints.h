// What the tutorial's hints over the windows of play have in common.
#pragma once

namespace dw {

// A hint goes at the first press of anything this frame: a click, a touch, or the back key,
// unless the back key is closing a full-screen ad.
bool WasAnythingPressed();

}  // namespace dw
