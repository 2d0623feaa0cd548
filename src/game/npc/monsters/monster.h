// Zombies and ogres, which are one design: they appear, chase the user, strike when he is within
// reach, flinch and die. ModelGenerate sets one going, and WalkRondom leaves it standing.
#pragma once

#include "game/npc/common/behaviours.h"
#include "game/npc/common/kind.h"
#include "game/npc/common/melee.h"

namespace dw {

class Monster;

namespace MonsterStates {

enum class DieStates { Init, PlayingDieAnimation, HasDisappeared };
enum class EnemyGenerateStates { Init, Waittime, Finished };
using BeHitStates = CommonBeHitStates;
NAMED_ENUM(AttackStates, Init, RunToAttackRange, ReadyToAttack, BeforeHit1, BeforeHit2, AfterHit);

const RoutingState<Monster>& GlobalPlayerState();

struct Init final : SharedState<Init, Monster> {};
using WalkRandom = Forwarding<Monster, CommonWalkRandom>;

// Stands for a moment, so that a wave does not set off in step.
struct ModelGenerate final : SharedState<ModelGenerate, Monster> {
  void Enter(Monster& monster) const override;
  void Execute(Monster& monster) const override;
};

struct Attack final : SharedState<Attack, Monster> {
  void Enter(Monster& monster) const override;
  void Execute(Monster& monster) const override;
  bool OnMessage(Monster& monster, const Telegram& telegram) const override;
};

// Further hits do not prolong it.
struct BeHit final : SharedState<BeHit, Monster> {
  void Enter(Monster& monster) const override;
  void Execute(Monster& monster) const override;
};

struct Die final : Dying<Die, Monster> {
  void Enter(Monster& monster) const override;
  void Execute(Monster& monster) const override;
};

}  // namespace MonsterStates

namespace ZombiesStates = MonsterStates;
namespace OgreStates = MonsterStates;

class Monster : public Kind<Monster> {
 public:
  Monster(PlayerBaseType type, Player& body, const State<Monster>* initialState)
      : Kind(*this, type, body, initialState, MonsterStates::GlobalPlayerState()) {}

  // From its own row.
  virtual float AttackRange() const = 0;
  virtual bool StrikesTwice() const = 0;
  // With the range changed by `offset`.
  bool IsInAttackRange(Vec3 playerPos, float offset) const;

  MonsterStates::DieStates m_sCurrentDieStates{};
  MonsterStates::BeHitStates m_sCurBeHitStates{};
  MonsterStates::EnemyGenerateStates m_sCurEnemyGenerateStates{};
  MonsterStates::AttackStates m_sCurAttackStates{};
  AnimationType beHitAnimation = AnimationType::Null;
  ChaseTuning chase;
  Vec3 destination{0};
};

class Zombies final : public Monster {
 public:
  using Monster::Monster;

  float AttackRange() const override;
  bool StrikesTwice() const override { return !AI().zombiesIsCrawl; }
};

// The boss too.
class Ogre final : public Monster {
 public:
  using Monster::Monster;

  float AttackRange() const override;
  bool StrikesTwice() const override { return false; }
};

}  // namespace dw
