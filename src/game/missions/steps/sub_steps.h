// How far each kind of step has got. Entering a state sets Init, which runs on the next frame.
#pragma once

namespace dw::MissionStates {

enum class RunToDestinationStates { Init, RunToDes, Finished };
enum class RunToSceneStates { Init, RunToScene, Finished };
enum class KillEnemyStates { Init, Killing };
enum class KillAllPeopleStates { Init, Killing };
enum class SmallGameStates { Init, Playing };
enum class FindHorseStates { Init, FindingAnimal, ReadyToGetOn, GettingOnHorse, Finished };

enum class BringHorseBackStates {
  Init,
  RunToTargetScene,
  RunToTargetDest,
  // He has got off on the way.
  FindingAnimal,
  ReadyToGetOn,
  GettingOnHorse,
  // The hand-over.
  ReadyToGetOffHorse,
  GettingOffHorse,
  PlayingBlackEffect,
  IsTouchingHorse,
  PlayingBlackEffect2Finsih,
  TransferHorseFinsh
};

enum class BringBootyBackStates { Init, RunToTargetDest, TransferBootyFinsh };
enum class SaveNpcStates { Init, KillingEnemy, FindngNpc, Finish };

enum class BringNpcBackStates {
  Init,
  KillingEnemy,
  JudgeRunToDesOrScene,
  RunToTargetScene,
  RunToTargetDest,
  WaitingNpc2MissionPlayer,
  TransferNpcFinsh
};

enum class FindGoodsStates { Init, KillingEnemy, FindngGoods, Finish };

}  // namespace dw::MissionStates
