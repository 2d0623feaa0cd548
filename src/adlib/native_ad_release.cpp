/*
 * Pairs each tracked display ad with the loader that brought it, so that destroying the ad also
 * releases the loader. TrackLoader records the pair and Destroy removes it again, after first
 * handing itself to the main thread if CaptureMainThread has named one and the call came from
 * elsewhere. One mutex guards the map and the thread id.
 */
#include "adlib/native_ad_release.h"

#include <map>
#include <mutex>
#include <thread>

#include "engine/base/log.h"
#include "platform/ads_sdk/ads_sdk.h"

namespace dw {
namespace {

struct Release {
  std::mutex lock;
  // Keyed by address alone: an entry keeps the loader alive, but not the ad.
  std::map<const ads::DisplayAd*, std::shared_ptr<ads::AdLoader>> loaderByAd;
  std::optional<std::thread::id> mainThread;
};

Release& State() {
  static auto* state = new Release;
  return *state;
}

}  // namespace

void ImmersiveNativeAdRelease::CaptureMainThread() {
  const std::scoped_lock lock(State().lock);
  State().mainThread = std::this_thread::get_id();
}

void ImmersiveNativeAdRelease::TrackLoader(const std::shared_ptr<ads::DisplayAd>& ad,
                                           std::shared_ptr<ads::AdLoader> loader) {
  if (!ad || !loader) return;
  const std::scoped_lock lock(State().lock);
  State().loaderByAd[ad.get()] = std::move(loader);
}

void ImmersiveNativeAdRelease::ReleaseLoader(const std::shared_ptr<ads::AdLoader>& loader) {
  if (!loader) return;
  loader->Release();
  loader->onLoaded = nullptr;
  loader->onFailed = nullptr;
  loader->onImpression = nullptr;
  loader->onPaid = nullptr;
  loader->onClicked = nullptr;
}

bool ImmersiveNativeAdRelease::IsTracked(const ads::DisplayAd& ad) {
  const std::scoped_lock lock(State().lock);
  return State().loaderByAd.contains(&ad);
}

void ImmersiveNativeAdRelease::Destroy(std::shared_ptr<ads::DisplayAd> ad) {
  if (!ad) return;
  std::shared_ptr<ads::AdLoader> loader;
  {
    // The lock ends with this block, so the loader's Release and the ad's Destroy run without it.
    const std::scoped_lock lock(State().lock);
    const auto& main = State().mainThread;
    if (main && *main != std::this_thread::get_id()) {
      LogWarning("[ImmersiveNativeAdRelease] Destroy called off the main thread; deferred");
      if (ads::AdsSdk* sdk = ads::AdsSdk::Current()) {
        // The copied pointer keeps the ad alive until the main thread gets to it.
        sdk->RunOnMainThread([ad] { Destroy(ad); });
      }
      return;
    }
    // An untracked ad leaves loader null, which ReleaseLoader ignores.
    if (const auto found = State().loaderByAd.find(ad.get()); found != State().loaderByAd.end()) {
      loader = std::move(found->second);
      State().loaderByAd.erase(found);
    }
  }
  // The loader goes whether or not the network's destroy succeeds, and its error is passed on.
  struct Releaser {
    std::shared_ptr<ads::AdLoader>& loader;
    ~Releaser() { ReleaseLoader(loader); }
  } releaser{loader};
  ad->Destroy();
}

}  // namespace dw
