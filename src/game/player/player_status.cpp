#include "game/player/player_status.h"

#include "game/player/staging.h"
#include "game/services/hud.h"

namespace dw::PlayerStatus {
namespace {

constexpr float kSafeAfterRevivalSeconds = 2;

Routine AllowHitsAfter(float seconds) {
  co_await GameSeconds(seconds);
  Play().canHitPlayer = true;
}

}  // namespace

// The shoot button hangs on it too: a rider with no rounds has none, a man on foot has his knife.
void SetIsOnHorse(bool isOnHorse) {
  Play().isOnHorse = isOnHorse;
  services::Hud().SetHorseSprintEnable(isOnHorse);
  services::Hud().CheckShootAndReloadButton();
}

void SetIsHoldingGun(bool isHoldingGun) {
  Play().isHoldingGun = isHoldingGun;
  services::Hud().EnableAimCenterUI(isHoldingGun);
}

void SetIsPlayerDead(bool isDead) {
  Play().isPlayerDead = isDead;
  if (isDead) {
    Play().canHitPlayer = false;
  } else {
    Play().StartRoutine(AllowHitsAfter(kSafeAfterRevivalSeconds));
  }
}

}  // namespace dw::PlayerStatus
