#pragma once

#include "game/characters/logic/player_base.h"
#include "game/npc/common/kind.h"

namespace dw {

// The fight of everybody who has a gun and is on foot. He runs to a spot from which he sees the
// user, draws, fires and reloads, and after a few pulls ducks if he has cover. A hit may make him
// flinch, and once in his life, badly hurt, he runs and hides. It never ends by itself.
struct CommonGunShoot final : SharedState<CommonGunShoot, PlayerBase> {
  void Enter(PlayerBase& logic) const override;
  void Execute(PlayerBase& logic) const override;
  bool OnMessage(PlayerBase& logic, const Telegram& telegram) const override;
};

// A kind's gunfight on foot. Riding and dying stop the body's timed turning, and a man who fights
// must turn to the user again.
template <class Owner>
struct GunfightOnFoot final : SharedState<GunfightOnFoot<Owner>, Owner> {
  void Enter(Owner& owner) const override {
    Fight::Instance()->Enter(owner);
    owner.m_dPlayer.EnableTimeRotate(true);
  }
  void Execute(Owner& owner) const override { Fight::Instance()->Execute(owner); }
  void Exit(Owner& owner) const override { Fight::Instance()->Exit(owner); }
  bool OnMessage(Owner& owner, const Telegram& telegram) const override {
    return Fight::Instance()->OnMessage(owner, telegram);
  }

 private:
  using Fight = Forwarding<Owner, CommonGunShoot>;
};

}  // namespace dw
