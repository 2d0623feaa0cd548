// A character has two halves: the body (Player), which moves and plays clips, and this logic root,
// which takes telegrams and decides. Each kind of character derives from it, in a higher folder,
// and makes itself known at start-up:
//
//   RegisterLogicKind<Zombies>(PlayerBaseType::Zombies, ZombiesStates::Init::Instance());
#pragma once

#include <functional>

#include "game/characters/logic/player_base_data.h"
#include "game/core/entity.h"

namespace dw {

class PlayerBase : public BaseEntity {
 public:
  PlayerBase(PlayerBaseType type, Player& body);

  // The body runs this once a frame, before it moves.
  virtual void MyUpdate() {}
  virtual void RecoverPreviousState() { GetSubFSM().RevertToPreviousState(); }

  StateMachine<PlayerBase>& GetSubFSM() { return m_dPlayerBaseData.m_dSubMathchine; }
  PlayerBaseProperty& Property() { return m_dPlayerBaseData.m_dProperty; }
  const PlayerBaseProperty& Property() const { return m_dPlayerBaseData.m_dProperty; }
  AIdata& AI() { return m_dPlayerBaseData.m_dAIdata; }
  const AIdata& AI() const { return m_dPlayerBaseData.m_dAIdata; }

  float GetAttackWaitTime() const { return AI().attackWaitTime; }
  float GetHitRate() const { return AI().HitRate; }
  int GetAttackBlood() const { return AI().attack; }

  void SubAIBullets(int count) { AI().currentBulletNum -= count; }
  bool NeedReloadBullets() const { return AI().currentBulletNum <= 0; }
  void AIReloadBullets() { AI().currentBulletNum = AI().maxBulletNum; }

  void SetMyHorseOrRider(Player* partner);
  // True for a rider, and for a ridden horse too.
  bool GetPlayerIsOnHorse() const { return m_dMyHorseOrPlayer != nullptr; }

  // Takes blood, and tells the character BeHit, or else Die and the mission of the kill. The dead
  // feel nothing.
  void BeHit(int loseBlood, ColliderBodyParts hurtPart);

  // Each fades with the distance from the user, and is silent for a rig that has no such sound.
  void AudioBeHit() const;
  void AudioDie() const;
  void AudioAttack() const;
  void AudioGunShoot() const;
  void AudioNpcGroomShow() const;
  void AudioNpcSheriffShow() const;

  Player& m_dPlayer;               // its owner
  Ref<Player> m_dMyHorseOrPlayer;  // a rider's horse, or a horse's rider
  PlayerBaseData m_dPlayerBaseData;
};

using LogicFactory = std::function<EntityPtr<PlayerBase>(Player& body)>;
void RegisterLogicKind(PlayerBaseType type, LogicFactory factory);

// For a kind that is constructed from its type, its body and its initial state.
template <class Kind, class InitialState>
void RegisterLogicKind(PlayerBaseType type, InitialState initialState) {
  RegisterLogicKind(type, [=](Player& body) { return MakeEntity<Kind>(type, body, initialState); });
}

// A kind that nobody registered gets a plain PlayerBase. Null, or a number that is no kind, gets
// nothing.
EntityPtr<PlayerBase> MakeLogic(PlayerBaseType type, Player& body);

}  // namespace dw
