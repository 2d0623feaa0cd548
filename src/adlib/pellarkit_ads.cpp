/*
 * Keeps the library's readiness and its ad switch in one shared state object, and starts the ad
 * network through whichever backend was put there. Use stores the backend, OnCreate starts it
 * once, and its callback marks the facade ready and releases those waiting. The network backend
 * passes its answer to the main thread before reporting ready, so the waiting callbacks run there.
 */
#include "adlib/pellarkit_ads.h"

#include "adlib/ad_analytics.h"
#include "adlib/ad_anchor.h"
#include "adlib/ad_debug_overlay.h"
#include "adlib/ad_inventory.h"
#include "adlib/analytics_collector.h"
#include "adlib/click_guards.h"
#include "adlib/in_game_ad_mgr.h"
#include "adlib/remote_config.h"
#include "adlib/screen_overlay.h"
#include "adlib/texts.h"
#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/scene/template.h"
#include "platform/ads_sdk/ads_sdk.h"

namespace dw {
namespace {

struct Facade {
  std::shared_ptr<IAdsBackend> backend;
  bool started = false;
  // Set when the backend answers, which may be long after started; callbacks added in between wait
  // in onReady.
  bool ready = false;
  bool adsEnabled = true;
  Listeners<> onReady;
  Listeners<bool> onAdsEnabledChanged;
};

Facade& State() {
  static auto* facade = new Facade;
  return *facade;
}

}  // namespace

void PellarkitAds::Use(std::shared_ptr<IAdsBackend> backend) {
  if (!backend) throw Error("backend: no ads backend was given");
  if (State().started) {
    LogWarning("[PellarkitAds] OnCreate 已开始，忽略再次 Use。");
    return;
  }
  State().backend = std::move(backend);
}

bool PellarkitAds::HasBackend() { return State().backend != nullptr; }
bool PellarkitAds::IsReady() { return State().ready; }
bool PellarkitAds::AdsEnabled() { return State().adsEnabled; }

Listeners<>::Id PellarkitAds::AddOnReady(std::function<void()> callback) {
  if (State().ready) {
    callback();
    // Add hands out ids from 1 upwards, so 0 matches no listener if it is later passed to
    // RemoveOnReady.
    return 0;
  }
  return State().onReady.Add(std::move(callback));
}

void PellarkitAds::RemoveOnReady(Listeners<>::Id id) { State().onReady.Remove(id); }

void PellarkitAds::RegisterAfterReady(std::function<void()> action) {
  if (action) AddOnReady(std::move(action));
}

Listeners<bool>& PellarkitAds::OnAdsEnabledChanged() { return State().onAdsEnabledChanged; }

void PellarkitAds::SetAdsEnabled(bool enabled) {
  if (State().adsEnabled == enabled) return;
  // Stored before the listeners run, so one that reads AdsEnabled sees the new value, and one that
  // sets the same value again ends at the test above.
  State().adsEnabled = enabled;
  LogInfo("[PellarkitAds] SetAdsEnabled={}", ad_texts::Bool(enabled));
  State().onAdsEnabledChanged.Raise(enabled);
}

void PellarkitAds::OnCreate() {
  Facade& facade = State();
  if (facade.started) return;
  if (!facade.backend) {
    LogError(
        "[PellarkitAds] 未注册 IAdsBackend。请确保已依赖 com.pellarkit.ads.network（会自动 "
        "Use）。");
    return;
  }
  // Set before Initialize, since the answer may come later and a second OnCreate meanwhile must
  // not start the backend again.
  facade.started = true;
  facade.backend->Initialize([] {
    // Goes first, so that a callback which registers another during RaiseOnce gets it run at once;
    // put into the emptied list, it would wait for a second raise.
    State().ready = true;
    State().onReady.RaiseOnce();
  });
}

void PellarkitAds::Reset() {
  Facade& facade = State();
  facade.backend = nullptr;
  facade.started = facade.ready = false;
  facade.adsEnabled = true;
  facade.onReady.RaiseOnce();  // drops them: nobody is ready
}

void NetworkAdsBackend::EnsureRegistered() {
  // A backend chosen earlier through Use stays in place.
  if (PellarkitAds::HasBackend()) return;
  PellarkitAds::Use(std::make_shared<NetworkAdsBackend>());
  LogInfo("[PellarkitAds.Network] Backend registered.");
}

void NetworkAdsBackend::Initialize(std::function<void()> onReady) {
  ads::AdsSdk* sdk = ads::AdsSdk::Current();
  if (!sdk) {
    LogError("[PellarkitAds.Network] no ads network on this device");
    return;
  }
  sdk->Initialize([sdk, onReady = std::move(onReady)](const ads::InitStatus* status) {
    // The answer may come from any thread; everything after it belongs to the main thread.
    std::optional<ads::InitStatus> copy;
    // The posted task runs later and so gets its own copy instead of the network's pointer; the
    // empty optional carries the case of a null status across.
    if (status) copy = *status;
    sdk->RunOnMainThread([copy = std::move(copy), onReady] {
      if (!copy) {
        LogError("[PellarkitAds.Network] Ads network initStatus is null");
        return;
      }
      for (const ads::AdapterStatus& adapter : copy->adapters) {
        LogInfo("[PellarkitAds.Network] Adapter={} State={} Latency={}ms", adapter.name,
                EnumName(adapter.state), adapter.latencyMs);
      }
      LogInfo("[PellarkitAds.Network] Ads network 初始化完成。");
      onReady();
    });
  });
}

void RegisterAdComponents() {
  RegisterComponents<ImmersiveInGameAdMgr, ImmersiveAdInventory, ImmersiveAdRemoteConfig,
                     ImmersiveAdAnalytics, ImmersiveAdAnalyticsCustom, AppAnalyticsCollectorRunner,
                     ImmersiveAdAnchor, ImmersiveOverlayMgr, ImmersiveUiHostClickGuard,
                     ImmersiveWorldClickGuard, WidgetImmersiveAdAlphaSource,
                     WidgetImmersivePointerUiHit, ImmersiveInGameDisplayAdDebugOverlay>();
}

}  // namespace dw
