// The wild animals that can be hunted: cheetahs, bears, wolves, deer and foxes. One wanders in
// short hops until the user comes near; then a beast of prey attacks and the others flee. Hit, it
// may flinch, and it leaves its skin when it dies. WalkRondom sets a wild one going, and
// ModelGenerate one that a mission put there.
//
// Eagles are scenery, and not characters: see eagles.h.
#pragma once

#include "game/npc/common/kind.h"
#include "game/npc/common/melee.h"

namespace dw {

class Animal;

namespace AnimalStates {

NAMED_ENUM(DieStates, Init, PlayingDieAnimation, WaitingToGenerateSkin, DestroyObject, Finished);
NAMED_ENUM(BeHitStates, Null, PlayingBeHitAni, AfterAniWaiting, FinishBeHit);
NAMED_ENUM(EscapeStates, Init, Escaping, Finish);
NAMED_ENUM(AttackStates, Init, RunToAttackRange, ReadyToAttack, BeforeHit1, AfterHit);
NAMED_ENUM(WalkRandomStates, Init, Walk, Idle, PlayingIdle2Ani);

// Every command changes the state; Escape is then answered as not handled.
const State<Animal>& GlobalPlayerState();

struct Init final : SharedState<Init, Animal> {};

struct ModelGenerate final : SharedState<ModelGenerate, Animal> {
  void Enter(Animal& animal) const override;
};

// Short hops about its place, with a fidget now and then.
struct WalkRandom final : SharedState<WalkRandom, Animal> {
  void Enter(Animal& animal) const override;
  void Execute(Animal& animal) const override;
  void Exit(Animal& animal) const override;
  bool OnMessage(Animal& animal, const Telegram& telegram) const override;
};

// Runs a few metres away from the user, and then wanders again.
struct Escape final : SharedState<Escape, Animal> {
  void Enter(Animal& animal) const override;
  void Execute(Animal& animal) const override;
  bool OnMessage(Animal& animal, const Telegram& telegram) const override;
};

// Chases the user and bites.
struct Attack final : SharedState<Attack, Animal> {
  void Enter(Animal& animal) const override;
  void Execute(Animal& animal) const override;
  void Exit(Animal& animal) const override;
  bool OnMessage(Animal& animal, const Telegram& telegram) const override;
};

// Further hits do not prolong it.
struct BeHit final : SharedState<BeHit, Animal> {
  void Enter(Animal& animal) const override;
  void Execute(Animal& animal) const override;
};

struct Die final : Dying<Die, Animal> {
  void Enter(Animal& animal) const override;
  void Execute(Animal& animal) const override;
};

}  // namespace AnimalStates

class Animal final : public Kind<Animal> {
 public:
  Animal(PlayerBaseType type, Player& body, const State<Animal>* initialState)
      : Kind(*this, type, body, initialState, AnimalStates::GlobalPlayerState()) {}

  // Closer than this, the user is a threat.
  float SafeDistance() const;
  // Once it has bitten, it gives up a chase when the user gets farther away than this. Drawn
  // afresh at each call.
  float GiveUpDistance() const;
  bool IsSafe(Vec3 playerPos) const;
  bool ShouldGiveUpAttack(Vec3 playerPos) const;
  // Always when he is near, never when he is far, and by chance in between.
  bool ShouldEscape(Vec3 playerPos) const;
  // With the reach of its row changed by `offset`.
  bool IsInAttackRange(Vec3 playerPos, float offset) const;
  float AttackRange() const;

  // A spot a few metres ahead of it, or else its own.
  Vec3 RangeWalkRomdonPoint() const;
  // A spot 5 to 10 m farther from the user, or else its own.
  Vec3 GetEscapePos(Vec3 playerPos) const;
  void GetBestAnimalRange();

  AnimalStates::DieStates m_sCurrentDieStates{};
  AnimalStates::BeHitStates m_sCurBeHitStates{};
  AnimalStates::EscapeStates m_sCurEscapeStates{};
  AnimalStates::AttackStates m_sCurAttackStates{};
  AnimalStates::WalkRandomStates m_sCurWalkRandomStates{};
  AnimationType beHitAnimation = AnimationType::beHit;
  Vec3 destination{0};
  ChaseTuning chase;
  bool hasAttackPlayer = false;
};

}  // namespace dw
