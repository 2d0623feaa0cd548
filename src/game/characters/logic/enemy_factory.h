#pragma once

#include <vector>

#include "game/characters/logic/player_base.h"
#include "game/characters/rigs/character_shadow.h"
#include "game/core/singleton.h"

namespace dw {

// The scene's registry of every character but the user's cowboy and horse. It runs their bodies.
class EnemyFactory final : public ComponentSingleton<EnemyFactory> {
 public:
  void Describe(Fields& fields) override;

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

  // Around a mini-game: takes everybody who is of some kind of character out of sight and out of
  // the pass, and brings them back behind those who registered meanwhile.
  void DisableEnemy();
  void EnableEnemy();
  bool GetIsHidingPLayer() const { return isDisableEnemy; }

  // Files a body under the parent that casts true shadows, if the device draws those, or else under
  // the other. It keeps its pose.
  void SetEnemyParent(Node& child, bool needShadow);
  void DeleteEnemyShadow(Node& child);

  Ref<Node> ShadowParent;
  Ref<Node> NoShadowParent;
  Ref<CharacterShadowTest> shadow;

 private:
  // Those who left read as null until the next pass begins.
  std::vector<Ref<PlayerBase>> listBase;
  std::vector<Ref<PlayerBase>> tempListEnemy;  // the hidden
  bool isDisableEnemy = false;
};

}  // namespace dw
