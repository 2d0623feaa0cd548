// Stand-ins for the services whose systems are not part of the game yet. Each goes when its real
// implementation is wired; this file goes with the last.
#include "app/idle_services.h"

#include <tuple>

#include "engine/scene/node.h"
#include "engine/shell/messages.h"
#include "game/data/mission_special_data.h"
#include "game/services/ads.h"
#include "game/services/mini_games.h"
#include "game/services/mission_flow.h"
#include "game/services/missions.h"
#include "game/services/rewards.h"
#include "game/services/shop.h"
#include "platform/host/host.h"

namespace dw {
namespace {

class IdleReward final : public services::RewardService {
  void AddPlayerGoods(DropGoodsType, int) override {}
  bool GetDropGoods(int, int&, int&) override { return false; }
  void AddDropItems(Node&) override {}
  void PlayerNearDropItem(Node&) override {}
};

class IdleMission final : public services::MissionService {
  bool IsInMission() override { return false; }
  void PlayerEnterMissionRegion(MissionUnlockType, int) override {}
  void PlayerExitMissionRegion(MissionUnlockType, int) override {}
  int GetEnemyLeft(ModelBonesType) override { return 0; }
  void PlayerAttackedNpc(Vec3) override {}
  void KilledAI(Player&) override {}
  Player* GetNonTaskPerNpc(ModelBonesType) override { return nullptr; }
  MissionSpecialData& SpecialData() override { return statistics_; }
  bool ContainEnemy(const PlayerBase&) override { return false; }
  Player* GetTargetPlayer() override { return nullptr; }
  void SetTargetPlayer(Player&) override {}

  MissionSpecialData statistics_;
};

class IdleMissionFlow final : public services::MissionFlowService {
  void InitMissionData() override {}
  void InitMissionNpc() override {}
  void InitNoPermanentNpc() override {}
  void GameSceneAfterLoad() override {}
  void MyUpdate() override {}
  bool GameSceneExit(GameScenes) override { return false; }
  void SaveGameData() override {}
  MissionType GetCurMissionType(int&) override { return MissionType::Null; }
  void GenerateAppointMissionNPC(MissionUnlockType, int) override {}
  void CheckMissionMainNav() override {}
  void MissionFailedClear() override {}
};

class IdleMiniGame final : public services::MiniGameService {
  void InitMiniGame() override {}
  Node* MissionReceivePos(MiniGameType) override { return nullptr; }
  Node* GetCamPos(MiniGameType) override { return nullptr; }
  Node* GetSpCamLookPoint() override { return nullptr; }
  void DisableEffect(Effects) override {}
  void EnableEffect(Effects) override {}
  void SetCurrentHorseSprint(float) override {}
};

class IdleAd final : public services::AdService {
  bool ShowFullInterstitial(bool) override { return false; }
  bool IsFullInterstitialShowing() override { return false; }
  void RewardedVideoOpen(bool) override {}
  bool ShowUIAds(std::string_view) override { return false; }
  void HideAllUIAds(bool) override {}
  void ClearRecoverAds() override {}
  void BindSceneAds(Node&, Node&) override {}
  void SetPauseBlocked(bool) override {}
  void SetLogGameTimeTypeStart(LogGameTimeType) override {}
  void LogLogGameTimeType() override {}
};

// Takes the one message of the host's that a player would miss: a watched video must pay.
class VideoRewardInbox final : public Component, public MessageReceiver {
 public:
  bool OnPlatformMessage(std::string_view method, const std::string&) override {
    if (method != host_message::kVideoWatched) return false;
    reward();
    return true;
  }

  std::function<void()> reward;
};

class IdleShop final : public services::ShopService {
  void SetVideoReward(std::function<void()> reward) override {
    if (!inbox_) inbox_ = Node::Create(host_message::kReceiver).Add<VideoRewardInbox>();
    inbox_->reward = std::move(reward);
  }
  bool GennerateFinished() override { return true; }

  Ref<VideoRewardInbox> inbox_;
};

template <class... Idle>
void ProvideEach() {
  static std::tuple<Idle...> instances;
  (std::get<Idle>(instances).Provide(), ...);
}

}  // namespace

void ProvideIdleServices() {
  ProvideEach<IdleReward, IdleMission, IdleMissionFlow, IdleMiniGame, IdleAd, IdleShop>();
}

}  // namespace dw
