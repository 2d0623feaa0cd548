// The player who carries no pistol plays the duel and the range with the character's own, built on
// demand.
#pragma once

#include "engine/scene/routine.h"
#include "game/characters/body/player.h"

namespace dw {

// Builds the character's own gun, lit as the device tier lights the player, and gives it to
// `cowboy` as his right gun, mounted at `mount`. Does nothing if he has one by then or is gone.
Routine GenerateOwnGun(Ref<Player> cowboy, Player::GunMountPos mount);

}  // namespace dw
