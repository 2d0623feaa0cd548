/*
 * Loads bundles and makes templates from them, keeping both in static maps that all callers share.
 * The calls have an order: DownAssets starts a request, a caller waits until it is done, LoadAsset
 * reads the template, and IsAssetLoaded instantiates it. The trial goes through these steps once
 * and then empties both maps.
 */
#include "sandbox/trials/load_other_assets.h"

#include <algorithm>

#include "engine/base/log.h"
#include "game/characters/models/character_generator.h"
#include "sandbox/command.h"

namespace dw::sandbox {
namespace {

// Loads a bare skeleton that way, and logs its size.
class TestOtherAssets final : public Component {
  void OnStart() override { StartRoutine(Load("cowboy_characterbase")); }

  Routine Load(std::string name) {
    LoadOtherAssets::DownAssets(name + ".assetbundle");
    while (!LoadOtherAssets::IsAllOtherAssetsWWWDone()) co_await NextFrame();
    LoadOtherAssets::LoadAsset(name, name);
    Ref<Node> copy;
    if (LoadOtherAssets::IsAssetLoaded(name, copy))
      LogInfo("{} has {} nodes", name, copy->Subtree().size());
    LoadOtherAssets::ClearCache();
  }
};

const TrialComponents<TestOtherAssets> components;

}  // namespace

void LoadOtherAssets::DownAssets(const std::string& bundleName) {
  // "cowboy_characterbase.assetbundle" gets the key "cowboy_characterbase"; a name without a dot
  // is its own key. A second call with the same key keeps the first request.
  auto& request = otherAssetsWWWs[bundleName.substr(0, bundleName.find('.'))];
  if (!request)
    request = BundleRequest::Load(CharacterGenerator::AssetbundleBaseURL() + bundleName);
}

bool LoadOtherAssets::IsAssetsWWWDone(const std::string& key) {
  return otherAssetsWWWs.contains(key) && otherAssetsWWWs.at(key)->IsDone();
}

bool LoadOtherAssets::IsAllOtherAssetsWWWDone() {
  // Covers the requests of every caller, and is true when there are none.
  return std::ranges::all_of(otherAssetsWWWs,
                             [](const auto& entry) { return entry.second->IsDone(); });
}

void LoadOtherAssets::LoadAsset(const std::string& key, const std::string& objectName) {
  // Returns silently while the bundle is not done, so wait first. Objects are kept by name alone:
  // the first one loaded under a name stays, whichever bundle a later call gives.
  if (otherAssetsRequest.contains(objectName) || !IsAssetsWWWDone(key)) return;
  otherAssetsRequest.emplace(objectName,
                             Template::Load(objectName, otherAssetsWWWs.at(key)->Bundle()));
}

bool LoadOtherAssets::IsAssetLoaded(const std::string& objectName, Ref<Node>& copy) {
  if (!otherAssetsRequest.contains(objectName)) return false;
  // Each successful call adds another copy to the scene, so this is no cheap test to repeat every
  // frame.
  copy = otherAssetsRequest.at(objectName).Instantiate();
  return true;
}

void LoadOtherAssets::ClearCache() {
  otherAssetsWWWs.clear();
  otherAssetsRequest.clear();
}

}  // namespace dw::sandbox
