/*
 * Builds the scene for the running step according to its kind. Most kinds ask SendOnward first and
 * stop there when the step lies in another scene; otherwise they place enemies, animals, goods or
 * a receiver and command the mission entity into the matching state. Building that takes time
 * mostly goes through StartStepRoutine, so that it ends with an abandoned mission. The person or
 * horse to be brought back is held as the entity's target player, which step_cleanup.cpp reads
 * again.
 */
#include "game/missions/progress/step_setup.h"

#include "engine/base/log.h"
#include "game/core/scene_status.h"
#include "game/missions/mission_ctrl.h"
#include "game/missions/progress/own_horse.h"
#include "game/missions/progress/targets.h"
#include "game/missions/signposts.h"
#include "game/missions/steps/step_kit.h"
#include "game/player/my_ctrl_player.h"
#include "game/services/mini_games.h"
#include "game/services/outfit.h"
#include "game/world/effects/effect_pool.h"
#include "game/world/spawn_points.h"

namespace dw {
namespace {

using enum FSMMessageType;

// A found horse runs like this one of the shop's.
constexpr int kFoundHorseRow = 3;

// Needs a running mission, as the pointer is not checked.
const MissionBaseOriData& Mission() { return *MissionCtrl::GetRunningMission(); }

AnimalType KindToFind(const MissionFindGoodsOriData& step) {
  return AnimalLoader::GetAnimalOriData(step.goods_ID).animalType;
}

// True when the step is in another scene, to which the way is then shown.
bool SendOnward(MissionCtrl& ctrl, const MissionStepOriData& step) {
  if (step_row::IsHere(step)) return false;
  ctrl.NavToMissionScene(step.gameScene);
  return true;
}

void StartFight(MissionCtrl& ctrl, const MissionKillEnemyOriData& fight) {
  // The spawn points are reset before the routine below fills the scene; a scene may have none.
  if (EnemyPosCtrl* spawnPoints = EnemyPosCtrl::GetInstance()) spawnPoints->ClearHasEnemy();
  // The entity gets the handle of the routine that builds the enemies, because they are not all
  // there when this returns.
  ctrl.Entity().AwaitEnemiesOf(ctrl.StartStepRoutine(
      ctrl.GenerateEnemyModel(fight.enemyTypes, fight.enemy_IDs, fight.scenePosType, true)));
}

void PostGuards(MissionCtrl& ctrl, const MissionErrandOriData& errand) {
  // Depends on the errand alone, so bystanders are hidden even when FightHere finds no fight for
  // this scene.
  if (errand.hasEnemy) ctrl.HideNonNpcAndPolice();
  if (const auto* fight = step_row::FightHere(errand)) StartFight(ctrl, *fight);
}

// He stays when the mission is abandoned, so this is none of the step's own routines.
void PostReceiver(MissionCtrl& ctrl, ScenePosType post) {
  ctrl.AllMissionPoss.push_back(post);
  // Cleared before the routine starts, so the entity does not keep an earlier giver while the new
  // one is being built.
  ctrl.Entity().SetMissionPlayer(nullptr);
  ctrl.StartRoutine(ctrl.GenerateGiver(Mission(), post, true));
}

// False when the scene lacks the post.
bool PostMarkedReceiver(MissionCtrl& ctrl, ScenePosType post) {
  // Looked up before anything is built, so a missing post leaves neither a receiver nor a marker
  // behind.
  const std::optional<Vec3> position = FindPost(post);
  if (!position) return false;
  PostReceiver(ctrl, post);
  ctrl.PlaceMarker(Mission(), post, *position);
  return true;
}

// The race's effect goes off even when the destination is in another scene; RemoveDestination
// turns it on again. If the post is not found, the step shows no route, effect or icon.
void SetUpArriveDes(MissionCtrl& ctrl) {
  // The race's marker would cover a destination at the same spot.
  services::MiniGames().DisableEffect(Effects::HorseRideEffect);
  const MissionArriveDesOriData& step = step_row::Destination();
  if (SendOnward(ctrl, step)) return;

  LogInfo("destination: {}", step.scenePosType);
  const std::optional<Vec3> position = FindPost(step.scenePosType);
  if (!position) return;
  ctrl.NavToDesPosition(*position);
  // The effect has no end of its own and stays until RemoveDestination deletes it.
  GunParticalEffectsCtrl::GetInstance()->PlayEffect(
      Effects::DestinationEffect, {.pos = *position, .duration = EffectParam::kUntilDeleted});
  ShowArrivalIcon(*position);
}

void SetUpArriveScene(MissionCtrl& ctrl) {
  // Being in the scene is all this step asks, so it is over at once. FinishedSmallStage sets the
  // next step up before it returns, so nothing may follow it here.
  if (!SendOnward(ctrl, step_row::SceneToReach())) ctrl.FinishedSmallStage();
}

void SetUpKillEnemy(MissionCtrl& ctrl) {
  // Comes before the scene check, so people are hidden on the way to the fight as well.
  ctrl.HideNonNpcAndPolice();
  if (SendOnward(ctrl, step_row::Fight())) return;
  StartFight(ctrl, step_row::Fight());
  ctrl.Entity().Command(Mission_KillEnemy);
  // Reached only when the fight is in this scene; a player who was sent onward gets no further
  // wave yet.
  ctrl.ScheduleNextWave();
}

void SetUpSmallGame(MissionCtrl& ctrl) {
  if (SendOnward(ctrl, step_row::SmallGame())) return;
  // What an earlier small game left is cleared before the state starts, so the new one does not
  // begin with it.
  ctrl.m_dMissionData.ClearSmallGame();
  ctrl.Entity().Command(Mission_PlaySmallGame);
}

// Here and on the ride back it is the routine that starts the step, once the horse is there.
void SetUpFindHorse(MissionCtrl& ctrl) {
  const MissionFindGoodsOriData& step = step_row::Find();
  if (SendOnward(ctrl, step)) return;
  // The player gets off before his horse is disabled, so that he is not left sitting on it.
  DismountAtOnce();
  MyCtrlPlayer::GetInstance()->DisableMyHorse();
  ctrl.StartStepRoutine(ctrl.GenerateMissionFindAnimals(step, step.scenePosType));
}

Routine BecomeFoundHorse(MissionCtrl& ctrl, AnimalType coat) {
  co_await ctrl.ChangeHorseClothes(coat);
  // Not before: a new scene gives the horse its own figures when its model arrives.
  services::Outfit().SetHorseParam(kFoundHorseRow);
}

void SetUpRideHorseBack(MissionCtrl& ctrl) {
  const MissionFindGoodsOriData* found = MissionCtrl::FirstFindStep(MissionType::FindHorse);
  // The coat comes from the mission's first FindHorse step, so without one there is nothing to set
  // up. The Bar is left out as well.
  if (!found || SceneStatus::currentScene == GameScenes::Bar) return;
  // The player's own horse plays the part of the found one. Cleanup recognises it by this target
  // and restores it with GiveHorseBack.
  ctrl.Entity().SetTargetPlayer(MyCtrlPlayer::GetInstance()->myHorse);
  ctrl.StartStepRoutine(BecomeFoundHorse(ctrl, KindToFind(*found)));
  // In other scenes only the horse is changed; the receiver waits where the mission was accepted.
  if (Mission().missionReceiveScene == SceneStatus::currentScene) {
    PostReceiver(ctrl, Mission().missionRecPosType);
  }
}

void SetUpBringBootyBack(MissionCtrl& ctrl) {
  if (SendOnward(ctrl, step_row::Delivery())) return;
  // Without the post there is nobody to deliver to, and the state is not entered.
  if (!PostMarkedReceiver(ctrl, Mission().missionRecPosType)) return;
  ctrl.Entity().Command(Mission_BringBootyBack);
}

void SetUpFindNpc(MissionCtrl& ctrl) {
  const MissionFindGoodsOriData& step = step_row::Find();
  if (SendOnward(ctrl, step)) return;
  // Whoever was brought home before is not the one to find.
  ctrl.Entity().SetTargetPlayer(nullptr);
  ctrl.StartStepRoutine(ctrl.GenerateMissionFindAnimals(step, step.scenePosType));
  PostGuards(ctrl, step);
  ctrl.Entity().Command(Mission_SaveNpc);
}

void SetUpBringNpcBack(MissionCtrl& ctrl) {
  const MissionFindGoodsOriData* found = MissionCtrl::FirstFindStep(MissionType::FindNpc);
  if (!found) return;
  ctrl.AllMissionPoss.push_back(Mission().missionRecPosType);

  const Player* person = ctrl.Entity().GetTargetPlayer();
  // Someone of the right kind who is already with the player is told to follow. If the target is
  // null or of another kind, a new one is built from the find step's row.
  if (person && person->Kind() == KindToFind(*found)) {
    Tell(ctrl.Entity(), person, FollowPlayerToDest);
  } else {
    ctrl.StartStepRoutine(ctrl.GenerateMissionBringBackAnimals(*found, ScenePosType::Null));
  }

  const MissionBringBackOriData& step = step_row::Delivery();
  PostGuards(ctrl, step);
  // Unlike most steps, this one enters its state in other scenes too, since the person has to be
  // led to the receiver. Only in the step's own scene is the post needed, and there a missing one
  // stops the setup.
  if (step_row::IsHere(step) && !PostMarkedReceiver(ctrl, step.scenePosType)) return;
  ctrl.Entity().Command(Mission_BringNpcBack);
}

void SetUpFindGoods(MissionCtrl& ctrl) {
  // Done before the scene check, so the other boxes go even if the goods are elsewhere.
  ctrl.DestroyAllNonTaskBox();
  const MissionFindGoodsOriData& step = step_row::Find();
  if (SendOnward(ctrl, step)) return;
  ctrl.GenerateCollectableBottle(CollectableLoader::GetCollectableOriData(step.goods_ID));
  // Set before the command, so the ID is in place when the state begins.
  ctrl.Entity().SetTargetID(step.goods_ID);
  PostGuards(ctrl, step);
  ctrl.Entity().Command(Mission_FindGoods);
}

// Those who arrive later are marked by the routines that build them.
void SetUpKillAllPeople(MissionCtrl& ctrl) {
  ctrl.Entity().Command(Mission_KillAllPeople);
  for (Player* jobHolder : ctrl.nonTaskPerNpcPlayers) {
    // Someone at a post cannot be hurt until MakeTarget changes him, while townspeople need only
    // the icon. Job holders that are not persons are passed over.
    if (jobHolder && IsPerson(*jobHolder)) MakeTarget(*jobHolder);
  }
  for (Player* townsperson : ctrl.nonTaskNonPerNpcPlayers) {
    if (townsperson) ShowEnemyIcon(*townsperson);
  }
}

}  // namespace

void SetUpStep(MissionCtrl& ctrl) {
  switch (MissionCtrl::GetCurMissionType()) {
    case MissionType::ArriveDes:
      return SetUpArriveDes(ctrl);
    case MissionType::ArriveScene:
      return SetUpArriveScene(ctrl);
    case MissionType::KillEnemy:
      return SetUpKillEnemy(ctrl);
    case MissionType::SmallGame:
      return SetUpSmallGame(ctrl);
    case MissionType::FindHorse:
      return SetUpFindHorse(ctrl);
    case MissionType::RideHorseBack:
      return SetUpRideHorseBack(ctrl);
    case MissionType::BringBootyBack:
      return SetUpBringBootyBack(ctrl);
    case MissionType::FindNpc:
      return SetUpFindNpc(ctrl);
    case MissionType::BringNpcBack:
      return SetUpBringNpcBack(ctrl);
    case MissionType::FindGoods:
      return SetUpFindGoods(ctrl);
    case MissionType::KillAllPeople:
      return SetUpKillAllPeople(ctrl);
    case MissionType::Null:
      return;
  }
}

}  // namespace dw
