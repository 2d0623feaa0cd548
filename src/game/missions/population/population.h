#pragma once

#include <vector>

#include "game/characters/body/player.h"
#include "game/data/loot.h"

namespace dw {

class MissionCtrl;

// The life of a scene outside missions: animals, job holders, townsfolk, police and bottles.
class Population {
 public:
  // At the scene's start, in this order.
  void InitNoTaskingAnimal();
  void InitNoTaskingNpc();
  void InitNoPermanentNpc();
  void InitCollectableBox();

  // Townsfolk, police and animals keep out of a mission's fights.
  void HideNonNpcAndPolice();
  static void HideNonNpcAndPolice(Player& body);
  void RecoverNonNpcAndPolice();
  static bool IsMissionKillingEnemyOrAnimal();

  void PlayerAttackedNpc(Vec3 position);
  void KilledAI(Player& victim);
  Player* GetNonTaskPerNpc(ModelBonesType rig) const;

  void DestroyAllNonTaskBox();
  // The bottle of a search, which becomes the mission entity's target.
  void GenerateCollectableBottle(const CollectableOriData& row);

  std::vector<Ref<Player>> nonTaskPerNpcPlayers;     // job holders
  std::vector<Ref<Player>> nonTaskNonPerNpcPlayers;  // townsfolk
  std::vector<Ref<Player>> noneMissionAnimalPlayers;
  std::vector<Ref<Player>> policePlayers;
  static inline int MAX_POLICE_NUM = 3;

 protected:
  explicit Population(MissionCtrl& ctrl) : ctrl_(ctrl) {}

 private:
  void GeneratePolice();
  Routine SendOfficers(std::vector<int> rowIDs);
  std::vector<Ref<Player>> Bystanders() const;

  MissionCtrl& ctrl_;
  int CurPoliceLevel = 0;  // the waves so far
  int officersOnTheirWay_ = 0;
};

}  // namespace dw
