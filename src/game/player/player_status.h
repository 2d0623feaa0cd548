// The three flags of the PlayState whose change has consequences. The game controller's setters of
// the same names are these.
#pragma once

namespace dw::PlayerStatus {

// Shows or hides the sprint button with it.
void SetIsOnHorse(bool isOnHorse);
// Shows or hides the aim mark with it.
void SetIsHoldingGun(bool isHoldingGun);
// The dead cannot be hit, and the revived not for a moment.
void SetIsPlayerDead(bool isDead);

}  // namespace dw::PlayerStatus
