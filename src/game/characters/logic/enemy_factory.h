#pragma once

#include <vector>

#include "game/characters/logic/player_base.h"
#include "game/core/singleton.h"

namespace dw {

// The scene's registry of every character but the user's cowboy and horse. It runs their bodies.
class EnemyFactory final : public ComponentSingleton<EnemyFactory> {
 public:
  // The frame pass, in the order of registration. Whoever registers meanwhile runs in the same
  // pass, and nobody misses a turn because another has left.
  void MyUpdate();

  void RegisterPlayerBase(PlayerBase& logic);
  bool ContainPlayerBase(const PlayerBase& logic) const;
  void DeletePlayerBase(const PlayerBase& logic);
  // A copy, safe to walk while characters come and go.
  std::vector<Ref<PlayerBase>> GetActivePlayer() const;

  // The nearest body in front of `me` that is close enough to be worth a glance, or null.
  Player* GetHeadLookTarget(const Player& me) const;

 private:
  // Those who left read as null until the next pass begins.
  std::vector<Ref<PlayerBase>> listBase;
};

}  // namespace dw
