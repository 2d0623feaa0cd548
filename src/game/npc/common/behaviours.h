// The small behaviours that several kinds share. All decline every message, which leaves it to the
// kind's table of commands.
#pragma once

#include "game/characters/logic/player_base.h"

namespace dw {

struct CommonIdle final : SharedState<CommonIdle, PlayerBase> {
  void Enter(PlayerBase& logic) const override;
};

// Men and monsters who are told to wander stay where they are, in the clip that they had.
struct CommonWalkRandom final : SharedState<CommonWalkRandom, PlayerBase> {};

// Somebody else moves and animates the body.
struct CommonBeControlled final : SharedState<CommonBeControlled, PlayerBase> {};

// A hit in the head always makes a character flinch; one in the body does so with that chance.
bool Flinches(ColliderBodyParts part, float chanceForBodyHit);

// Stops and flinches, and then starts over whatever the character was doing.
struct CommonBeHit final : SharedState<CommonBeHit, PlayerBase> {
  void Enter(PlayerBase& logic) const override;
  void Execute(PlayerBase& logic) const override;
};

}  // namespace dw
