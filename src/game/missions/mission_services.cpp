/*
 * Lets other parts of the game call the mission system through service interfaces instead of
 * through MissionCtrl itself. Each of the three adapters overrides one service and forwards the
 * calls, and ProvideMissionServices registers one object of each. They look the controller up at
 * every call and keep no pointer to it, so they can outlive a scene. Calls that go through Ctrl()
 * need a controller to exist; those to static functions of MissionCtrl do not.
 */
#include "game/missions/mission_services.h"

#include "game/missions/mission_ctrl.h"
#include "game/services/mission_flow.h"
#include "game/services/missions.h"
#include "game/services/rewards.h"

namespace dw {
namespace {

// Throws outside a fighting scene, where only the shop's goods have a caller.
MissionCtrl& Ctrl() { return *MissionCtrl::GetInstance(); }

class SceneMissions final : public services::MissionService {
  bool IsInMission() override { return MissionCtrl::IsInMission(); }
  void PlayerEnterMissionRegion(MissionUnlockType kind, int missionID) override {
    Ctrl().PlayerEnterMissionRegion(kind, missionID);
  }
  void PlayerExitMissionRegion(MissionUnlockType kind, int missionID) override {
    Ctrl().PlayerExitMissionRegion(kind, missionID);
  }
  void PlayerAttackedNpc(Vec3 position) override { Ctrl().PlayerAttackedNpc(position); }
  void KilledAI(Player& victim) override { Ctrl().KilledAI(victim); }
  Player* GetNonTaskPerNpc(ModelBonesType rig) override { return Ctrl().GetNonTaskPerNpc(rig); }
  // Without a controller this hands out a member of the adapter, so the caller gets a valid
  // reference where Ctrl() would throw. What is written to that fallback stays in it and does not
  // reach a controller that is made later.
  MissionSpecialData& SpecialData() override {
    return MissionCtrl::GetInstance() ? Ctrl().m_dMissionSpecialData : unheeded_;
  }
  bool ContainEnemy(const PlayerBase& character) override {
    return Ctrl().Entity().ContainEnemy(character);
  }
  int GetEnemyLeft(ModelBonesType rig) override { return Ctrl().Entity().GetEnemyLeft(rig); }
  Player* GetTargetPlayer() override { return Ctrl().Entity().GetTargetPlayer(); }
  void SetTargetPlayer(Player& target) override { Ctrl().Entity().SetTargetPlayer(&target); }

  MissionSpecialData unheeded_;
};

class SceneRewards final : public services::RewardService {
  // This and GetDropGoods call static functions, so they work where no controller exists. The two
  // calls for drop items need one.
  void AddPlayerGoods(DropGoodsType type, int number) override {
    MissionCtrl::AddPlayerGoods(type, number);
  }
  bool GetDropGoods(int lootID, int& goodsID, int& number) override {
    return MissionCtrl::GetDropGoods(lootID, goodsID, number);
  }
  void AddDropItems(Node& drop) override { Ctrl().AddDropItems(drop); }
  void PlayerNearDropItem(Node& drop) override { Ctrl().PlayerNearDropItem(drop); }
};

class SceneMissionFlow final : public services::MissionFlowService {
  void InitMissionData() override { Ctrl().InitMissionData(); }
  void InitMissionNpc() override { Ctrl().InitMissionNpc(); }
  void InitNoPermanentNpc() override { Ctrl().InitNoPermanentNpc(); }
  void GameSceneAfterLoad() override { Ctrl().GameSceneAfterLoad(); }
  void MyUpdate() override { Ctrl().Entity().MyUpdate(); }
  bool GameSceneExit(GameScenes scene) override { return Ctrl().GameSceneExit(scene); }
  void SaveGameData() override { Ctrl().SaveGameData(); }
  // When the type is Null there is no step to take a row from, and stepRowID keeps the value that
  // the caller gave it. Look at the returned type before using the number.
  MissionType GetCurMissionType(int& stepRowID) override {
    const MissionType type = MissionCtrl::GetCurMissionType();
    if (type != MissionType::Null) stepRowID = MissionCtrl::CurStepRowID();
    return type;
  }
  void GenerateAppointMissionNPC(MissionUnlockType kind, int missionID) override {
    Ctrl().GenerateAppointMissionNPC(kind, missionID);
  }
  void CheckMissionMainNav() override { Ctrl().CheckMissionMainNav(); }
  void MissionFailedClear() override { Ctrl().MissionFailedClear(); }
};

}  // namespace

void ProvideMissionServices() {
  // Static locals live until the program ends, so the provided objects remain valid after this
  // function returns.
  static SceneMissions missions;
  static SceneRewards rewards;
  static SceneMissionFlow flow;
  missions.Provide();
  rewards.Provide();
  flow.Provide();
}

}  // namespace dw
