#pragma once

#include "game/characters/logic/player_base.h"

namespace dw {

// The fight of everybody who has a gun and is on foot. He runs to a spot from which he sees the
// user, draws, fires and reloads, and after a few pulls ducks if he has cover. A hit may make him
// flinch, and once in his life, badly hurt, he runs and hides. It never ends by itself.
struct CommonGunShoot final : SharedState<CommonGunShoot, PlayerBase> {
  void Enter(PlayerBase& logic) const override;
  void Execute(PlayerBase& logic) const override;
  bool OnMessage(PlayerBase& logic, const Telegram& telegram) const override;
};

}  // namespace dw
