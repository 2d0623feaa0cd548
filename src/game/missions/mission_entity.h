// Runs the current step of the running mission. The controller sets a step up and sends the message
// that starts it; that step's state (steps/) guides the player, listens for what he does, and calls
// MissionCtrl::FinishedSmallStage. Outside missions it only shows the way to a post or a scene.
#pragma once

#include <optional>
#include <vector>

#include "engine/scene/routine.h"
#include "game/characters/body/player.h"
#include "game/core/entity.h"
#include "game/core/regulators.h"
#include "game/core/scenes.h"
#include "game/core/state_machine.h"
#include "game/missions/steps/sub_steps.h"

namespace dw {

class MissionCtrl;
class MissionEntity;

// A change of state resets nothing here: each step prepares what it uses.
struct MissionEntityData {
  explicit MissionEntityData(MissionEntity& owner) : m_pStateMachine(owner) {}

  StateMachine<MissionEntity> m_pStateMachine;
  FlexibleTimeRegulator m_tTimeRegulator;
  FlexibleTimeRegulatorFirstTime m_tFirstTimeRegulator;

  MissionStates::RunToDestinationStates m_sCurRunToDestState{};
  MissionStates::RunToSceneStates m_sCurRunToSceneState{};
  MissionStates::FindHorseStates m_sCurFindHorseState{};
  MissionStates::BringHorseBackStates m_sCurBringHorseBack{};
  MissionStates::BringBootyBackStates m_sCurBringBootyBack{};
  MissionStates::KillEnemyStates m_sCurKillEnemyState{};
  MissionStates::SmallGameStates m_sCurSmallGameState{};
  MissionStates::SaveNpcStates m_sCurSaveNpcStates{};
  MissionStates::BringNpcBackStates m_sCurBringNpcBack{};
  MissionStates::FindGoodsStates m_sCurFindGoodsStates{};
  MissionStates::KillAllPeopleStates m_sCurKillAllPeopleState{};

  bool m_bTag = false;  // the prompt shows, or the escort has had his orders
  // The two halves of a horse's hand-over, which end in either order.
  bool FinishedTouchHorse = false;
  bool FinishedGetOffHorse = false;

  std::vector<Ref<PlayerBase>> enemyList;     // the living, in order of arrival
  std::vector<RunningRoutine> enemyRoutines;  // those that may still add to it
  std::vector<int> m_dDropThingsList;         // goods rows that have yet to be picked up

  GameScenes m_dTargetScene = GameScenes::Null;
  std::optional<Vec3> m_dTargetPos;  // none when the scene lacks the place
  Ref<Player> m_dTargetPlayer;       // the horse to mount, or the person to free or escort
  Ref<Player> m_dMissionPlayer;      // who receives the delivery
  Ref<Node> m_dTargetObject;         // the bottle to shoot
  int m_dTargetID = -1;              // and its row
};

class MissionEntity final : public BaseEntity {
 public:
  explicit MissionEntity(MissionCtrl& ctrl);

  void MyUpdate() { GetFSM().Update(); }
  bool HandleMessage(const Telegram& telegram) override { return GetFSM().HandleMessage(telegram); }
  // A telegram from nobody in particular, which takes effect before it returns.
  void Command(FSMMessageType message, std::any extraInfo = {});

  StateMachine<MissionEntity>& GetFSM() { return m_dMissiondata.m_pStateMachine; }
  MissionEntityData& Data() { return m_dMissiondata; }

  // --- What the step is about
  void SetTargetScene(GameScenes scene) { m_dMissiondata.m_dTargetScene = scene; }
  void SetTargetPos(std::optional<Vec3> position) { m_dMissiondata.m_dTargetPos = position; }
  void SetTargetPlayer(Player* body) { m_dMissiondata.m_dTargetPlayer = body; }
  Player* GetTargetPlayer() const { return m_dMissiondata.m_dTargetPlayer; }
  void SetMissionPlayer(Player* body) { m_dMissiondata.m_dMissionPlayer = body; }
  Player* GetMissionPlayer() const { return m_dMissiondata.m_dMissionPlayer; }
  void SetTargetObject(Node* bottle) { m_dMissiondata.m_dTargetObject = bottle; }
  Node* GetTargetObject() const { return m_dMissiondata.m_dTargetObject; }
  void SetTargetID(int ID) { m_dMissiondata.m_dTargetID = ID; }
  int GetTargetID() const { return m_dMissiondata.m_dTargetID; }

  // --- The step's enemies
  void AddEnemy(PlayerBase& enemy) { m_dMissiondata.enemyList.emplace_back(&enemy); }
  void DeleteEnemy(const PlayerBase& enemy);
  bool ContainEnemy(const PlayerBase& enemy) const;
  bool ContainZombies() const { return GetEnemyLeft(ModelBonesType::Zombies) > 0; }
  bool ContainOgre() const;
  int GetEnemyLeft() const;
  int GetEnemyLeft(ModelBonesType rig) const;
  // Enemies arrive one by one, so the fight lasts at least as long as the routine that builds them.
  void AwaitEnemiesOf(RunningRoutine routine);
  bool IsFightOver() const;

  // Ends a hand-over: a copy of the delivered horse stays with the receiver, and the player's own
  // is itself again.
  void GenerateNewHorse(Player& myHorse);

  MissionCtrl& missionCtrl;
  MissionEntityData m_dMissiondata;
};

}  // namespace dw
