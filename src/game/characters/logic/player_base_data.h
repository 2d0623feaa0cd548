// What the logic of one character knows. States are shared, so everything that they remember about
// a character lives here.
#pragma once

#include <optional>

#include "engine/base/ref.h"
#include "game/characters/animation/animation_type.h"
#include "game/core/character_kinds.h"
#include "game/core/regulators.h"
#include "game/core/scenes.h"
#include "game/core/state_machine.h"

namespace dw {

class Player;
class PlayerBase;
class ShootPos;

NAMED_ENUM(CommonBeHitStates, Null, PlayingBeHitAni, AfterAniWaiting, FinishBeHit);

NAMED_ENUM(CommonGunShootStates, Init, ArriveDesReadyToShoot, IsTakingGuns_BeforeMount,
           IsTakingGuns_AfterMount, GunOnHandsAimed, ReadyToReloadBullet, ReloadBullets,
           GunOnReadToShoot_BeforeShoot1, GunOnReadToShoot_BeforeShoot2,
           GunOnReadToShoot_AfterShoot, RunToShootPos, Avoiding, RunToEscapePos);

namespace NonPermanentNpcStates {
using BeHitStates = CommonBeHitStates;
}  // namespace NonPermanentNpcStates

struct PlayerBaseProperty {
  ModelBonesType modelType = ModelBonesType::Null;
  PlayerBaseType baseType = PlayerBaseType::Null;
  int m_dMaxBlood = 100;
  int m_dCurrentBlood = 100;  // 0 is dead
};

// The tuning that a spawner copies from the character's row.
struct AIdata {
  AnimalType animalType = AnimalType::Null;
  int ID = 0;     // of the row
  int gunID = 0;  // negative for none
  ScenePosType scenePosType = ScenePosType::Null;
  int currentBulletNum = 0;
  int maxBulletNum = 0;
  int attack = 0;            // the blood that one hit takes from the user
  float attackWaitTime = 1;  // seconds between attacks
  float HitRate = 1;
  Ref<ShootPos> shootPos;  // the cover that it holds
  bool zombiesIsCrawl = false;
  bool canAttack = false;
  Ref<Player> myHorse;
  bool mustPickDropItem = false;
  bool hasDropItem = false;
  int dropItemID = 0;
};

struct Loot {
  int goodsID = -1;  // a row of the goods table
  int number = 0;
};

struct PlayerBaseData {
  PlayerBaseData(PlayerBaseType type, PlayerBase& owner)
      : m_dProperty{.baseType = type}, m_dSubMathchine(owner) {}

  PlayerBaseProperty m_dProperty;
  AIdata m_dAIdata;
  // Runs the behaviours that several kinds share: idling, flinching, the gunfight.
  StateMachine<PlayerBase> m_dSubMathchine;

  FlexibleTimeRegulator m_tTimeRegulator;
  FlexibleTimeRegulator m_tTimeRegulator2;
  FlexibleTimeRegulator m_tTimeRegulator3;
  FlexibleTimeRegulatorFirstTime m_tFirstTimeRegulator;

  CommonBeHitStates m_sCurrentBeHitStates{};
  CommonGunShootStates m_sCurrentGunShootStates{};
  NonPermanentNpcStates::BeHitStates m_NonPermaBeHitState{};
  int curShootCount = 0;
  bool gunShootHasEscape = false;

  bool hasRolledLoot = false;
  std::optional<Loot> loot;

  // The duellist's sidesteps.
  int QdMoveNum = 0, QdCurNum = 0;
  int QdMoveStep = 0, QdCurStep = 0;
  bool isMoving = false;
  bool isMoveLeft = false;

  AnimationType curAnimationType = AnimationType::Null;
};

}  // namespace dw
