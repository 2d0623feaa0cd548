/*
 * Undoes a running step when its mission is abandoned. CleanUpStep tells the mission entity first,
 * then removes guidance and enemies whatever the kind of step, and last what the current kind
 * alone has left behind. The entity's target player needs care: it may be a body to take away, or
 * the player's own horse, which has to be restored instead.
 */
#include "game/missions/progress/step_cleanup.h"

#include "game/missions/mission_ctrl.h"
#include "game/missions/progress/own_horse.h"
#include "game/missions/progress/targets.h"
#include "game/missions/signposts.h"
#include "game/player/my_ctrl_player.h"
#include "game/services/hud.h"
#include "game/services/mini_games.h"
#include "game/world/effects/effect_pool.h"

namespace dw {
namespace {

void CallOffFight(MissionCtrl& ctrl) {
  services::Hud().DisableMissitonTimeRegulator();
  // The list is emptied before the loop, so the entity no longer holds these enemies while they
  // are cleared.
  for (PlayerBase* enemy : std::exchange(ctrl.Entity().Data().enemyList, {})) {
    if (!enemy) continue;
    // Read before the rider is cleared, since it is reached through him.
    const Ref<Player> horse = enemy->m_dMyHorseOrPlayer;
    MissionCtrl::ClearEnemy(&enemy->m_dPlayer);
    MissionCtrl::ClearEnemy(horse);
  }
}

void RemoveLoot(MissionCtrl& ctrl) {
  ctrl.DestroyAllDrops();
  ctrl.Entity().Data().m_dDropThingsList.clear();
}

void RemoveTarget(MissionEntity& entity) {
  MissionCtrl::ClearEnemy(entity.GetTargetPlayer());
  entity.SetTargetPlayer(nullptr);
}

void GiveHorseBack(MissionEntity& entity) {
  RestoreOwnHorse();
  MyCtrlPlayer::GetInstance()->Command(FSMMessageType::Mission_Giveuped);
  entity.SetTargetPlayer(nullptr);
}

void CallOffHorseSearch(MissionEntity& entity) {
  if (entity.GetTargetPlayer() != MyCtrlPlayer::GetInstance()->myHorse) return RemoveTarget(entity);
  GiveHorseBack(entity);
  if (step_row::IsHere(step_row::Find())) DismountAtOnce();
}

void RemoveBottle(MissionEntity& entity) {
  RemoveArrivalIcon(entity.GetTargetObject());
  Destroy(entity.GetTargetObject());
}

void SpareEverybody(MissionCtrl& ctrl) {
  // Job holders were given a new layer and a health bar, townspeople only an icon, so only the
  // former need Spare.
  for (Player* jobHolder : ctrl.nonTaskPerNpcPlayers) {
    if (jobHolder) Spare(*jobHolder);
  }
  for (Player* townsperson : ctrl.nonTaskNonPerNpcPlayers) {
    if (townsperson) RemoveEnemyMarks(*townsperson);
  }
}

}  // namespace

void RemoveDestination() {
  ClearGuidance();
  GunParticalEffectsCtrl::GetInstance()->DeleteEffect(Effects::DestinationEffect);
  // SetUpArriveDes switches this effect off.
  services::MiniGames().EnableEffect(Effects::HorseRideEffect);
}

void CleanUpStep(MissionCtrl& ctrl) {
  using enum MissionType;
  MissionEntity& entity = ctrl.Entity();
  entity.Command(FSMMessageType::Mission_Giveuped);
  RemoveDestination();
  // Not only for KillEnemy: errands to find or bring back something can have guards too.
  CallOffFight(ctrl);

  switch (MissionCtrl::GetCurMissionType()) {
    case KillEnemy:
      return RemoveLoot(ctrl);
    case SmallGame:
      return ctrl.m_dMissionData.ClearSmallGame();
    case FindHorse:
      return CallOffHorseSearch(entity);
    case RideHorseBack:
      return GiveHorseBack(entity);
    case FindNpc:
    case BringNpcBack:
      RemoveLoot(ctrl);
      return RemoveTarget(entity);
    case FindGoods:
      return RemoveBottle(entity);
    case KillAllPeople:
      return SpareEverybody(ctrl);
    default:
      return;
  }
}

}  // namespace dw
