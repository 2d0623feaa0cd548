// Kinds of missions, of their steps and objectives, and of mini-games.
#pragma once

#include "engine/base/named_enum.h"

namespace dw {

// Branch is a side mission.
NAMED_ENUM(MissionUnlockType, Main, Branch, Daily);

// One step of a mission.
NAMED_ENUM(MissionType, Null, ArriveDes, ArriveScene, KillEnemy, SmallGame, FindHorse,
           RideHorseBack, BringBootyBack, FindNpc, BringNpcBack, FindGoods, KillAllPeople);

// An optional objective.
NAMED_ENUM(MissionSpecialType, Null, HitRate, Headshot, FinishLessThanRound, GainCoin,
           GainGoldMedal, MaxCombineNum, FinishMissionOneTime, FinishMissionInTime,
           OnlyUsePistolGun, KinfeKillEnemy, NoUseBlood, KillEnemyOneShoot, KillAllEnemyOnHorse,
           OnlyUseShotgun, NoBeHurt);

NAMED_ENUM(DailyMissionType, play_shoot, play_draw, play_rider, play_darts, play_blackjack,
           complete_main, complete_side, kill_enemy, kill_zombie, kill_monster, open_wooden,
           open_bronze, open_silver, open_golden, spend_gold, spend_gem);

NAMED_ENUM(MiniGameType, QuickDraw, HorseRide, TwentyOne, ShootPractice, Dart);

}  // namespace dw
