/*
 * Keeps one manager across scene loads and takes it from the ads facade being ready to in-game
 * display ads being ready. OnCreate claims the shared instance and waits for the facade,
 * InitImmersive starts the Initialise routine, and the network's answer arrives in Completed,
 * which releases the waiting callbacks. initStarted_ blocks a second attempt while one runs, and
 * is cleared after failures that a later call may get past. The roots of shown ads are held as
 * references that turn null with their node, so their colliders can be switched together.
 */
#include "adlib/in_game_ad_mgr.h"

#include "adlib/pellarkit_ads.h"
#include "adlib/texts.h"
#include "engine/base/log.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "platform/ads_sdk/ads_sdk.h"

namespace dw {
namespace {

Ref<ImmersiveInGameAdMgr> instance;

// Kept apart from the manager, so callbacks may be registered before any manager exists. The
// object is never deleted, which keeps it usable while other statics are destroyed.
Listeners<>& ReadyListeners() {
  static auto* listeners = new Listeners<>;
  return *listeners;
}

}  // namespace

ImmersiveInGameAdMgr* ImmersiveInGameAdMgr::Instance() { return instance.Get(); }

Listeners<>::Id ImmersiveInGameAdMgr::AddOnImmersiveReady(std::function<void()> callback) {
  if (instance && instance->initialized_) {
    callback();
    return 0;
  }
  return ReadyListeners().Add(std::move(callback));
}

void ImmersiveInGameAdMgr::RegisterAfterImmersiveReady(std::function<void()> action) {
  if (action) AddOnImmersiveReady(std::move(action));
}

void ImmersiveInGameAdMgr::Describe(Fields& fields) {
  fields("autoInitOnAdsReady", autoInitOnAdsReady);
}

void ImmersiveInGameAdMgr::OnCreate() {
  if (instance) {
    LogWarning("[ImmersiveAdMgr] 场景中存在多个 ImmersiveInGameAdMgr，保留先注册的实例。");
    // registered_ is still false here, so OnDestroy of the duplicate leaves the first manager's
    // listener and instance alone.
    Destroy(this);
    return;
  }
  instance = this;
  registered_ = true;
  Scene::KeepAcrossLoads(GetNode());
  enabledListener_ = PellarkitAds::OnAdsEnabledChanged().Add([](bool enabled) {
    if (!enabled && instance) instance->HideAllShowingAds();
  });
  if (autoInitOnAdsReady) {
    // The facade keeps this callback until it is ready, which may be after the manager is
    // destroyed; a captured this would then dangle, while the Ref tests as null.
    const Ref<ImmersiveInGameAdMgr> self = this;
    PellarkitAds::RegisterAfterReady([self] {
      if (self) self->InitImmersive();
    });
  }
}

void ImmersiveInGameAdMgr::OnDestroy() {
  if (!registered_) return;
  PellarkitAds::OnAdsEnabledChanged().Remove(enabledListener_);
  adRoots_.clear();
  if (instance.Get() == this) instance = nullptr;
}

void ImmersiveInGameAdMgr::InitImmersive() {
  if (initialized_ || initStarted_) return;
  if (!IsRunning()) {
    LogWarning("[ImmersiveAdMgr] InitImmersive：物体未激活，无法启动协程。");
    return;
  }
  initStarted_ = true;
  StartRoutine(Initialise(), "Initialise");
}

Routine ImmersiveInGameAdMgr::Initialise() {
  if (initialized_) co_return;
  if (!PellarkitAds::IsReady()) {
    LogWarning("[ImmersiveAdMgr] Ads 尚未就绪，请先 PellarkitAds.OnCreate()。");
    initStarted_ = false;
    co_return;
  }
  ads::AdsSdk* sdk = ads::AdsSdk::Current();
  // Fetches the SDK anew at each test, so after the loop sdk is the current, non-null one that the
  // lines below use.
  const auto noDevice = [&sdk] {
    sdk = ads::AdsSdk::Current();
    return !sdk || sdk->GraphicsDeviceKind() == "Null";
  };
  // Waits up to 120 frames; a device that is there at once costs none. The test after the loop
  // also sees the state after the last wait.
  for (int frame = 0; noDevice() && frame < kGraphicsWaitFrames; ++frame) co_await NextFrame();
  if (noDevice()) {
    LogError("[ImmersiveAdMgr] Graphics device 仍为 null，放弃 Immersive 初始化。");
    initStarted_ = false;
    co_return;
  }
  bool supported = false;
  try {
    supported = sdk->IsDisplayAdsSupported();
  } catch (const std::exception& error) {
    LogError("[ImmersiveAdMgr] IsImmersiveInGameDisplayAdsSupported 异常: {}", error.what());
    initStarted_ = false;
    co_return;
  }
  LogInfo("[ImmersiveAdMgr] Supported={}, computeShaders={}, graphicsDevice={}, platform={}",
          ad_texts::Bool(supported), ad_texts::Bool(sdk->SupportsComputeShaders()),
          sdk->GraphicsDeviceKind(), sdk->Platform());
  if (!supported) {
    // It stays started: this device will not do better later in the run.
    LogWarning("[ImmersiveAdMgr] 当前设备不支持 Immersive In-Game Display Ads，跳过初始化。");
    co_return;
  }
  try {
    const Ref<ImmersiveInGameAdMgr> self = this;
    sdk->InitializeDisplayAds([self] {
      if (self) self->Completed();
    });
  } catch (const std::exception& error) {
    LogError("[ImmersiveAdMgr] ImmersiveInGameDisplayAd.Initialize 异常: {}", error.what());
    initStarted_ = false;
  }
}

void ImmersiveInGameAdMgr::Completed() {
  LogInfo("[ImmersiveAdMgr] ImmersiveInGameDisplayAd 初始化完成。");
  // Set before the callbacks run: one that calls AddOnImmersiveReady itself is then served at
  // once, instead of joining a list that has already been emptied.
  initialized_ = true;
  ReadyListeners().RaiseOnce();
}

void ImmersiveInGameAdMgr::RegisterAd(Node* root) {
  if (!root) return;
  for (const Ref<Node>& listed : adRoots_) {
    if (listed.Get() == root) return;
  }
  adRoots_.emplace_back(root);
}

void ImmersiveInGameAdMgr::UnregisterAd(Node* root) {
  std::erase_if(adRoots_, [root](const Ref<Node>& listed) { return listed.Get() == root; });
}

std::vector<Node*> ImmersiveInGameAdMgr::AdRoots() const {
  std::vector<Node*> roots;
  for (const Ref<Node>& root : adRoots_) {
    if (root) roots.push_back(root.Get());
  }
  return roots;
}

void ImmersiveInGameAdMgr::SetImmersiveClicksEnabled(bool enabled) {
  // Runs from the back because entries are erased on the way: with three entries and the middle
  // one gone, index 2 is done, index 1 is erased, and index 0 comes next, with none skipped or
  // visited twice.
  for (auto it = adRoots_.size(); it-- > 0;) {
    if (!adRoots_[it]) {
      adRoots_.erase(adRoots_.begin() + static_cast<std::ptrdiff_t>(it));
      continue;
    }
    SetAdCollidersEnabled(adRoots_[it].Get(), enabled);
  }
}

void ImmersiveInGameAdMgr::SetImmersiveClicksEnabled(Node* root, bool enabled) {
  SetAdCollidersEnabled(root, enabled);
}

void ImmersiveInGameAdMgr::SetAdCollidersEnabled(Node* root, bool enabled) {
  if (!root) return;
  for (Collider* collider : root->GetAllInSubtree<Collider>()) collider->SetEnabled(enabled);
}

void ImmersiveInGameAdMgr::SetMeasureCamera(Camera* camera) {
  if (!camera) {
    LogWarning("[ImmersiveAdMgr] SetMeasureCamera：camera 为空。");
    return;
  }
  measureCamera_ = camera;
  // Before initialisation the camera is only remembered, and Completed doesn't pass it on.
  if (!initialized_) {
    LogWarning(
        "[ImmersiveAdMgr] SetMeasureCamera：Immersive "
        "尚未初始化，已记录相机={}，初始化后需再次调用才会生效。",
        camera->GetNode().Name());
    return;
  }
  if (ads::AdsSdk* sdk = ads::AdsSdk::Current()) sdk->SetMeasureCamera(camera);
  LogInfo("[ImmersiveAdMgr] SetMeasureCamera={} orthographic={} depth={}", camera->GetNode().Name(),
          ad_texts::Bool(camera->orthographic), camera->depth);
}

Camera* ImmersiveInGameAdMgr::MeasureCamera() const { return measureCamera_.Get(); }

// Searches the scene for holders rather than going through adRoots_, so a holder needs no
// registration to be reached.
void ImmersiveInGameAdMgr::HideAllShowingAds() {
  std::vector<ImmersiveAdHolder*> overlays;
  for (Node* top : Scene::TopNodes()) {
    for (ImmersiveAdHolder* holder : top->GetAllInSubtree<ImmersiveAdHolder>()) {
      if (holder->IsOverlay()) {
        overlays.push_back(holder);
      } else {
        holder->HideShownAds();
      }
    }
  }
  for (ImmersiveAdHolder* overlay : overlays) {
    if (overlay->Exists()) overlay->HideShownAds();
  }
}

}  // namespace dw
