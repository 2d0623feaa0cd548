/*
 * Asks the host for its small full-screen ad a tenth of a second later, in a routine that the
 * opened window runs.
 */
#include "game/hud/host_ad.h"

#include "game/data/save/game_data_save.h"
#include "game/device/android_interact.h"

namespace dw {
namespace {

constexpr float kDelaySeconds = 0.1f;

Routine ShowAfterDelay() {
  co_await RealSeconds(kDelaySeconds);
  AndroidInteract::showFullScreenSmall();
}

}  // namespace

void ShowHostAdSoon(Component& window) {
  // Both conditions are tested at once, not after the delay.
  if (GameDataSave::HasPlayedTutorial && AndroidInteract::CanShowFullScreen2())
    window.StartRoutine(ShowAfterDelay());
}

}  // namespace dw
