// The one vocabulary of all state machines. telegram.h says which messages carry something.
#pragma once

#include "engine/base/named_enum.h"

namespace dw {

// clang-format off
NAMED_ENUM(FSMMessageType,
  Null,
  // To the game flow.
  GameStart = 1, GameNormalMission, GameReady2ReplayMission, GameAcceptedMission, GameTutorial,
  GameFinish, GameFinish_CreditSkip,
  // Mini-games: mostly to the game flow.
  GameShootPracticeBegin = 8, GameShootPracticeHitSuccess, GameShootPracticeLeave,
  GameShootPracticeGiveUp, GameQuickDrawBegin, GameQuickDrawCanFire, GameQuickDrawMyFire,
  GameQuickDrawAIFire, GameQuickDrawMove, GameQuickDrawResetState, GameQuickDrawLeave,
  GameQuickDrawGiveUp, GameQuickDrawRetry, GameQuickDrawPlayEnterAni,
  GameQuickDrawFinishEnterAni, GameHorseRideBegin, GameHorseRideLeave, GameHorseRideGiveUp,
  GameHorseRideArrive, GameDartBegin, GameDartLeave, GameDartGiveUp, GameDartNextRound,
  GameDartFinish, GameTwentyOneBegin, GameTwentyOneLeave, GameTwentyOneGiveUp,
  // To the logic root of a body.
  InitState = 35, Idle, BeControlled, WalkRondom, Die, BeHit, ToBeHitState, GetOnHorse,
  GetOffHorse, ModelGenerate, EnterMissionArea, ExitMissionArea, EnemyAttack, Escape,
  FollowPlayerToDest, RideAttack, BeingRide, HorseDie, FallOffHorse, HorseBeHit, RiderDie,
  PlayerAttackNpc,
  // To the player controller.
  MyCtrl_ChangedWeapon = 57, MyCtrl_ReloadBullets, MyCtrl_RunWithoutHorse, MyCtrl_WakeUp,
  MyCtrl_KnifeAttack, MyCtrl_RunWithHorse, MyCtrl_ShootWithoutHorse, MyCtrl_ShootWithHorse,
  MyCtrl_ReadyToDie, MyCtrl_RecoverSuccess, MyCtrl_RecoverFailed, MyCtrl_HorseDead,
  MyCtrl_AcceptShootGame, MyCtrl_AcceptDrawGame, MyCtrl_AcceptRideGame, MyCtrl_AcceptDartGame,
  MyCtrl_DartBeginShoot, MyCtrl_DartFlying, MyCtrl_DartShootFailed, MyCtrl_TwentyOneBeginPlay,
  MyCtrl_TwentyOneFinishBet, MyCtrl_TwentyOneStand, MyCtrl_TwentyOneHit, MyCtrl_TwentyOneDouble,
  MyCtrl_TwentyOneInsuranceYes, MyCtrl_TwentyOneInsuranceNo, MyCtrl_TwentyOneRetry,
  MyCtrl_AcceptTwentyOneGame, MyCtrl_IsBlackInitPlayer, MyCtrl_HorseRideGo, MyCtrl_ArriveDes,
  MyCtrl_GameFinishWalkOutTown, MyCtrl_TutorialWalkToTown, MyCtrl_TutorialFinished,
  // Mission steps.
  Mission_RunToScene = 91, Mission_RunToDes, Mission_DestinationArrive, Mission_KillEnemy,
  Mission_KilledOneEnemy, Mission_TimeFinished, Mission_PickedSkin, Mission_PlaySmallGame,
  Mission_SmallGameWin, Mission_Idle, Mission_FindHorse, Mission_ClickAnimalButton,
  Mission_GetOnHorse, Mission_FinishedGetOnHorse, Mission_BringHorseBack, Mission_TransferHorse,
  Mission_ArrivePos, Mission_PlayTouchAni, Mission_TouchAniFinish, Mission_GetOffFinish,
  Mission_BringHorseFinished, Mission_BringBootyBack, Mission_SaveNpc, Mission_BringNpcBack,
  Mission_FollowPlayer, Mission_RunToMissionNPC, Mission_ReachMissionNPC, Mission_FindGoods,
  Mission_Giveuped, Mission_HitCollectableBottle, Mission_KillAllPeople,
  // Jobs of the permanent townsfolk.
  Mission_NpcSheriff = 122, Mission_NpcGroom, Mission_NpcBlacksmith, Mission_NpcShopowner,
  Mission_NpcDancer, Mission_NpcWaiter, Mission_NpcBountyHunter, Mission_NpcHorse,
  // Activities of the other townsfolk.
  Npc_WanderLine = 130, Npc_Disapear, Npc_CrowdOfOnlook, Npc_Sitting, Npc_Shock, Npc_Escape,
  Npc_Tutorial,
  // Tutorial steps, to the game flow.
  ClickedButtonStore = 137, ClickedButtonWeapon, WeaponlistKnifeReached, ClickedButtonEquiped,
  ClickedShopBack, DropItem, PickItem, ClickedButtonMap, ClickedMapUseBlood, ClickedMapBack,
  ClickedRideHorse);
// clang-format on

}  // namespace dw
