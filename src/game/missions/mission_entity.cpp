/*
 * Holds what the running step works on, above all its enemies, and hands over a delivered horse.
 * Commands reach the state machine as telegrams to the entity's own ID. Living enemies and the
 * routines that build them are tracked apart, and IsFightOver asks about both.
 */
#include "game/missions/mission_entity.h"

#include <algorithm>

#include "engine/physics/box_collider.h"
#include "game/characters/logic/enemy_factory.h"
#include "game/data/creatures.h"
#include "game/missions/mission_ctrl.h"
#include "game/missions/progress/own_horse.h"
#include "game/missions/steps/states.h"
#include "game/player/staging.h"

namespace dw {

MissionEntity::MissionEntity(MissionCtrl& ctrl) : missionCtrl(ctrl), m_dMissiondata(*this) {
  GetFSM().SetGlobalState(MissionStates::GlobalPlayerState::Instance());
  GetFSM().SetCurrentState(MissionStates::InitialState::Instance());
}

void MissionEntity::Command(FSMMessageType message, std::any extraInfo) {
  MessageDispatcher::DispatchMsg(MessageDispatcher::SENDER_ID_IRRELEVANT, ID(), message,
                                 std::move(extraInfo));
}

void MissionEntity::DeleteEnemy(const PlayerBase& enemy) {
  // Matches by address: an enemy that is not listed changes nothing, and one that was added twice
  // loses both entries.
  std::erase_if(m_dMissiondata.enemyList, [&](const PlayerBase* each) { return each == &enemy; });
}

bool MissionEntity::ContainEnemy(const PlayerBase& enemy) const {
  return std::ranges::any_of(m_dMissiondata.enemyList,
                             [&](const PlayerBase* each) { return each == &enemy; });
}

bool MissionEntity::ContainOgre() const {
  return GetEnemyLeft(ModelBonesType::Ogre) + GetEnemyLeft(ModelBonesType::OgreBoss) > 0;
}

int MissionEntity::GetEnemyLeft() const {
  // Null entries do not count: three entries of which one is null give 2.
  return static_cast<int>(std::ranges::count_if(
      m_dMissiondata.enemyList, [](const PlayerBase* enemy) { return enemy != nullptr; }));
}

int MissionEntity::GetEnemyLeft(ModelBonesType rig) const {
  return static_cast<int>(std::ranges::count_if(
      m_dMissiondata.enemyList,
      [rig](const PlayerBase* enemy) { return enemy && enemy->Property().modelType == rig; }));
}

void MissionEntity::AwaitEnemiesOf(RunningRoutine routine) {
  std::vector<RunningRoutine>& routines = m_dMissiondata.enemyRoutines;
  // Finished routines are dropped whenever a new one comes, so the list does not grow with each
  // wave.
  std::erase_if(routines, [](const RunningRoutine& each) { return !each.IsRunning(); });
  routines.push_back(std::move(routine));
}

bool MissionEntity::IsFightOver() const {
  // With nobody left but a routine still running this is false, so killing the first enemy before
  // the second arrives does not end the fight.
  return GetEnemyLeft() == 0 &&
         std::ranges::none_of(m_dMissiondata.enemyRoutines, &RunningRoutine::IsRunning);
}

void MissionEntity::GenerateNewHorse(Player& myHorse) {
  myHorse.SetActive(false);
  // Without a FindHorse step no copy is made, and the player's own horse is just restored.
  if (const auto* found = MissionCtrl::FirstFindStep(MissionType::FindHorse)) {
    Node& root = Node::Create("Horse");
    Node& model = myHorse.Root->Clone(&root);
    model.SetLocalPose(Vec3(0), kNoRotation, model.LocalScale());
    root.SetActiveWithChildren(true);

    Player& horse = missionCtrl.AddAnimalComponent(
        root, model, AnimalLoader::GetAnimalOriData(found->goods_ID), ScenePosType::Null);
    for (BoxCollider* box : horse.HitBoxes()) box->isTrigger = false;
    Teleport(horse, myHorse.GetPosition(), myHorse.Yaw());
    MessageDispatcher::DispatchMsg(MessageDispatcher::SENDER_ID_IRRELEVANT, horse.m_player->ID(),
                                   FSMMessageType::Idle);
    // The receiver is given the copy, not the player's horse. With no receiver, the copy is still
    // placed and registered.
    if (Player* receiver = GetMissionPlayer()) receiver->m_player->m_dMyHorseOrPlayer = &horse;
    EnemyFactory::GetInstance()->RegisterPlayerBase(*horse.m_player);
  }
  RestoreOwnHorse();
}

}  // namespace dw
