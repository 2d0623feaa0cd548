// Stand-ins for the services whose systems are not part of the game yet. Each goes when its real
// implementation is wired; this file goes with the last.
#include "app/idle_services.h"

#include <tuple>

#include "engine/base/log.h"
#include "engine/scene/node.h"
#include "engine/shell/messages.h"
#include "game/services/ads.h"
#include "game/services/mini_games.h"
#include "game/services/shop.h"
#include "game/shop/preview.h"
#include "game/shop/shop_window.h"
#include "platform/host/host.h"

namespace dw {
namespace {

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
  // Launch waits for the preview stage to exist, not for its models.
  bool GennerateFinished() override {
    return UI_Shop_Model::GetInstance() && UI_Shop_Model::GennerateFinished();
  }
  void SetTutorialStep(UIShopTutorialStep step) override {
    WindowCreator<UI_Shop>::Forward(&UI_Shop::SetTutorialStep, step);
  }
  void ShowVipGift(int vipLevel) override {
    LogInfo("no shop to give the gift of VIP {}", vipLevel);
  }
  void UpdateVipDefence() override { WindowCreator<UI_Shop>::Forward(&UI_Shop::UpdateVipDefence); }

  Ref<VideoRewardInbox> inbox_;
};

template <class... Idle>
void ProvideEach() {
  static std::tuple<Idle...> instances;
  (std::get<Idle>(instances).Provide(), ...);
}

}  // namespace

void ProvideIdleServices() { ProvideEach<IdleAd, IdleShop>(); }

}  // namespace dw
