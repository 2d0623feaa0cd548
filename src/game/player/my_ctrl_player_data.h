// What the player's states keep between frames. A state's Enter resets its sub-step.
#pragma once

#include "engine/base/named_enum.h"
#include "game/core/regulators.h"
#include "game/core/state_machine.h"
#include "game/data/property_add.h"
#include "game/player/riding/horse_sprint.h"
#include "game/player/riding/mounting.h"

namespace dw {

class MyCtrlPlayer;

namespace MyCtrlPlayerStates {

enum class RunWithoutHorseStates { Null, Idle, Running, PlayingIdleAnimation };
enum class RunWithHorseStates { Null, Idle, Running, Running2Idle, PlayingIdleAnimation };

enum class GetOnHorseStates {
  Null,
  GetOnFromBackOutInit,
  GetOnDirectInit,
  PlayerAdjustPos,
  ReadyGetOnHorse,
  PlayingGetOnHorse,
  Finished
};
enum class GetOffHorseStates { Null, PlayingGetOffAnimation, Finished };

// "Mount" is the moment at which the gun changes between holster and hand.
enum class ShootWithoutHorseStates {
  Null,
  NoGunOnHands,
  IsTakingGuns_BeforeMount,
  IsTakingGuns_AfterMount,
  GunBulletReload,
  GunOnHandsIdle,
  GunOnHandsAimed,
  GunOnReadToShoot_BeforeShoot1,
  GunOnReadToShoot_BeforeShoot2,
  GunOnReadToShoot_AfterShoot,
  IsPullInGuns_BeforeMount,
  IsPullInGuns_AfterMount,
  GunMountInFinished
};
enum class ShootWithHorseStates {
  Null,
  NoGunOnHands,
  IsTakingGuns_BeforeMount,
  IsTakingGuns_AfterMountEnableGunLook,
  IsTakingGuns_AfterMount,
  GunBulletReload,
  GunOnHandsIdle,  // a rider never lowers his gun
  GunOnHandsAimed,
  GunOnReadToShoot_BeforeShoot1,
  GunOnReadToShoot_BeforeShoot2,
  GunOnReadToShoot_AfterShoot,
  IsPullInGuns_BeforeMountDisableGunLook,
  IsPullInGuns_BeforeMount,
  IsPullInGuns_AfterMount
};

enum class KnifeAttackStates {
  Null,
  KnifeOnHandsIdle,
  KnifeBeforeHit1,
  KnifeBeforeHit2,
  KnifeAfterHit,
  KnifePullIn
};
enum class ReadyToDieStates {
  Null,
  PlayingReadyToDieAni,
  WaitingPlayerMakeChoose,
  ReadyToRecover,
  RecoverSuccess
};

enum class MissionGetOnHorseStates {
  Init,
  GetOffHorse,
  RunToPosInit,
  RunningToGetOnPos,
  GetOnHorse,
  GetOnHorseFinish
};
enum class MissionTransforHorsesStates { Init, GetOffHorse, GetOffFinished };
enum class WakeUpStates { Init, WakingUp, Ready2PlayBlack, PlayingBlack, Finish };
enum class ScriptedWalkStates { Init, Walking };
using TutorialWalkToTownStates = ScriptedWalkStates;
using GameFinishWalkOutTownStates = ScriptedWalkStates;

}  // namespace MyCtrlPlayerStates

struct MyCtrlPlayerData {
  explicit MyCtrlPlayerData(MyCtrlPlayer& owner)
      : m_pStateMachine(owner), m_tHorseTimeCtrl(owner) {}

  PropertyAdd m_dPropertyAdd;  // the game controller refills it when clothes or VIP level change
  StateMachine<MyCtrlPlayer> m_pStateMachine;

  FlexibleTimeRegulator m_tTimeRegulator;       // the step timer of whichever state is current
  FlexibleTimeRegulator m_tTimeShootRegulator;  // until the next shot may be fired
  FlexibleTimeRegulator m_tTimeAimLoseTime;
  FlexibleTimeRegulator m_tBeHurtAudioRegulator;
  HorseSprintTimeCtrl m_tHorseTimeCtrl;
  FlexibleTimeRegulatorFirstTime m_tTimeUpdateShootPos;

  MyCtrlPlayerStates::RunWithoutHorseStates currentRunWithoutHorseState{};
  MyCtrlPlayerStates::ShootWithoutHorseStates currentShootWithoutHorseState{};
  MyCtrlPlayerStates::KnifeAttackStates currentKnifeAttackState{};
  MyCtrlPlayerStates::GetOnHorseStates currentGetOnHorseStates{};
  MyCtrlPlayerStates::RunWithHorseStates currentRunWithHorseStates{};
  MyCtrlPlayerStates::ShootWithHorseStates currentShootWithHorseStates{};
  MyCtrlPlayerStates::GetOffHorseStates currentGetOffHorseStates{};
  MyCtrlPlayerStates::ReadyToDieStates currentReadyToDieStates{};
  MyCtrlPlayerStates::MissionGetOnHorseStates curMissionGetOnHorseState{};
  MyCtrlPlayerStates::MissionTransforHorsesStates curMissionTransforHorsesState{};
  MyCtrlPlayerStates::WakeUpStates curWakeUpStates{};
  MyCtrlPlayerStates::TutorialWalkToTownStates curTutorialWalkToTownStates{};
  MyCtrlPlayerStates::GameFinishWalkOutTownStates curGameFinishWalkOutTownStates{};

  bool ReadyToReloadBullets = false;  // asked for; only a finished reload clears it
  // A press of the trigger that began with the gun ready, kept until its shot begins: a quick tap
  // can be over while the last shot is still being made ready.
  bool shotTapped = false;
  bool wasShootPressing = false;    // as it was in the last step, to tell a new press
  GetOnHorseType m_dHorseOnType{};  // of the mount or dismount under way
};

}  // namespace dw
