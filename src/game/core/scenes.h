// Scenes, and the places in them. The numbers are stored in saves.
#pragma once

#include "engine/base/named_enum.h"

namespace dw {

// clang-format off
NAMED_ENUM(GameScenes,
  FirstLoading, Empty, NoviceVillage, Cell, Canyon, Forest, Bar, Mine, Cemetery, Null, ForTarvUI);

// Whether a scene is the backdrop of the menus, or is played.
NAMED_ENUM(SceneState,
  ForUI, ForFighting);

// The kind of an exit anchor; PlayerBurn is where a new game begins.
NAMED_ENUM(SceneInOutType,
  Null, ToBar, ToCanyon, ToCell, ToCemetery, ToForest, ToForest1, ToForest2, ToMine,
  ToNoviceVillage, PlayerBurn);

// Named positions, as the mission tables use them.
NAMED_ENUM(ScenePosType,
  // Village.
  Null = 0, NV_Square, NV_Burn, NV_ToBar, NV_ToCanyon, NV_PoliceStation, NV_DilapidatedHouse,
  NV_RideHorse, NV_ShootPractice, NV_QuickDraw, NV_StableMission, NV_StableGroom,
  NV_StableHorse, NV_Blacksmith, NV_PoliceWarrant, NV_StableGroomB, NV_StableHorseB,
  NV_MainRoad, NV_GoodsDropA = 100, NV_GoodsDropB, NV_GoodsDropC, NV_TutorialMoveTarget1 = 200,
  NV_TutorialRunTarget2, NV_TutorialEnemyBurnPos1, NV_TutorialPlayerWalkFrom,
  NV_TutorialPlayerWalkTo, NV_GameFinishWalkFrom, NV_GameFinishWalkTo,
  // Bar.
  Bar_TwentyOne = 1000, Bar_Dart, Bar_ToNV, Bar_BarOwner, Bar_BarDancer, Bar_BarDrink,
  Bar_BarCup, Bar_BarWaiter, Bar_PlayerWakeUp,
  // Canyon.
  Canyon_CellKillAnimal = 2000, Canyon_CemeteryZombies, Canyon_ForestKillAnimal, Canyon_ToCell,
  Canyon_ToCemetery, Canyon_ToForest, Canyon_ToNoviceVillage, Canyon_MissionEnemyA = 2100,
  Canyon_MissionEnemyB, Canyon_MissionEnemyC, Canyon_MissionEnemyD,
  // Cell.
  Cell_NpcBurnA = 3000, Cell_HorseHide, Cell_ToCanyon, Cell_MissionEnemyA, Cell_MissionEnemyB,
  // Cemetery.
  Cemetery_ToCanyon = 4000, Cemetery_ArriveWaitZombiesA = 4100, Cemetery_ArriveWaitZombiesB,
  Cemetery_ArriveWaitZombiesC, Cemetery_MissionEnemyA = 4200, Cemetery_MissionEnemyB,
  Cemetery_MissionEnemyC, Cemetery_GoodsDropA = 4300, Cemetery_GoodsDropB, Cemetery_GoodsDropC,
  // Forest.
  Forest_ToCanyon = 5000, Forest_ToMine, Forest_SaveNPC, Forest_MissionKillOgre,
  Forest_GoodsDropA = 5100, Forest_GoodsDropB, Forest_GoodsDropC, Forest_MissionEnemyA = 5200,
  Forest_MissionEnemyB, Forest_MissionEnemyC,
  // Mine.
  Mine_ToForest1 = 6000, Mine_ToForest2, Mine_DestinationA = 6100, Mine_DestinationB,
  Mine_DestinationC, Mine_DestinationD, Mine_DestinationE, Mine_MissionEnemyA = 6200,
  Mine_MissionEnemyB, Mine_MissionEnemyC);
// clang-format on

}  // namespace dw
