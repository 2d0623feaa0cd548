/*
 * Reduces the back key, the left mouse button and the touches to one answer; fingers already
 * resting on the screen do not count.
 */
#include "game/hud/tutorial_hints.h"

#include <algorithm>

#include "engine/input/input.h"
#include "game/services/ads.h"

namespace dw {

bool WasAnythingPressed() {
  const InputState& input = Input::Now();
  return (Input::BackPressed() && !services::Ads().IsFullInterstitialShowing()) ||
         input.WasPressed(Key::MouseLeft) ||
         std::ranges::count(input.Touches(), TouchPhase::Began, &Touch::phase) > 0;
}

}  // namespace dw
