// The ad library: in-game display ads over the ads network of platform/ads_sdk. It knows nothing of
// the game that uses it.
//
// Start-up: NetworkAdsBackend::EnsureRegistered(), then PellarkitAds::OnCreate(). The scene objects
// of the library (ImmersiveInGameAdMgr, ImmersiveAdInventory, ImmersiveAdRemoteConfig and an
// ImmersiveAdAnalytics) then bring the inventory's ads in by themselves; those who show an ad take
// it with ImmersiveAdInventory::Take. AppAnalyticsCollector uploads events in batches.
#pragma once

#include <functional>
#include <memory>

#include "adlib/listeners.h"

namespace dw {

class IAdsBackend {
 public:
  virtual ~IAdsBackend() = default;
  // Starts the ad network, and calls `onReady` once when it can serve ads.
  virtual void Initialize(std::function<void()> onReady) = 0;
};

// The one entry of the library: its backend, its readiness and the switch of all ads.
class PellarkitAds {
 public:
  // Ignored once OnCreate has started the backend. Throws an Error for a null backend.
  static void Use(std::shared_ptr<IAdsBackend> backend);
  static bool HasBackend();
  static bool IsReady();
  static bool AdsEnabled();

  // Once ready, a callback runs at once and is not kept.
  static Listeners<>::Id AddOnReady(std::function<void()> callback);
  static void RemoveOnReady(Listeners<>::Id id);
  static void RegisterAfterReady(std::function<void()> action);
  static Listeners<bool>& OnAdsEnabledChanged();
  static void SetAdsEnabled(bool enabled);

  // Starts the backend once. Without one it logs an error and may be called again later.
  static void OnCreate();

  // Forgets everything, as a new process would.
  static void Reset();
};

// The backend over the ads network of platform/ads_sdk.
class NetworkAdsBackend final : public IAdsBackend {
 public:
  static void EnsureRegistered();
  void Initialize(std::function<void()> onReady) override;
};

// Registers the library's components with templates.
void RegisterAdComponents();

}  // namespace dw
