// Stand-ins for the services whose systems are not part of the game yet. Each goes when its real
// implementation is wired; this file goes with the last.
#include "app/idle_services.h"

#include <tuple>

#include "engine/base/log.h"
#include "engine/scene/node.h"
#include "engine/shell/messages.h"
#include "game/services/mini_games.h"
#include "game/services/shop.h"
#include "platform/host/host.h"

namespace dw {
namespace {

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
  void SetTutorialStep(UIShopTutorialStep) override {}
  void ShowVipGift(int vipLevel) override {
    LogInfo("no shop to give the gift of VIP {}", vipLevel);
  }
  void UpdateVipDefence() override {}

  Ref<VideoRewardInbox> inbox_;
};

template <class... Idle>
void ProvideEach() {
  static std::tuple<Idle...> instances;
  (std::get<Idle>(instances).Provide(), ...);
}

}  // namespace

void ProvideIdleServices() { ProvideEach<IdleShop>(); }

}  // namespace dw
