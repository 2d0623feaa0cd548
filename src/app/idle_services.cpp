// Stand-ins for the services whose systems are not part of the game yet. Each goes when its real
// implementation is wired; this file goes with the last.
#include "app/idle_services.h"

#include <tuple>

#include "game/services/ads.h"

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

template <class... Idle>
void ProvideEach() {
  static std::tuple<Idle...> instances;
  (std::get<Idle>(instances).Provide(), ...);
}

}  // namespace

void ProvideIdleServices() { ProvideEach<IdleAd>(); }

}  // namespace dw
