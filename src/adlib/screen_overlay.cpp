/*
 * Takes canvas ads from the inventory, hangs them under authored hosts and keeps state for each
 * name that outlives a single ad. Show resolves a slot, records the layout in a Runtime, then
 * reuses or takes an ad and hands it to Present; OnUpdate does the same for ads on screen that are
 * due for a swap. Clicks come back through the Receiver in that Runtime and feed the next
 * replacement decision. Both layouts measure the held or ready ad, turn the host's free room into
 * one scale, and call Show first and TrySetShowingScale for later changes of aspect. OnCreate must
 * run before Show, since it builds the name index.
 */
#include "adlib/screen_overlay.h"

#include <algorithm>

#include "adlib/ad_hooks.h"
#include "adlib/native_ad_release.h"
#include "adlib/pellarkit_ads.h"
#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"

namespace dw {
namespace {

Ref<ImmersiveOverlayMgr> instance;

void Pose(Node& object, const Vec2 anchorMin, const Vec2 anchorMax, const Vec2 pivot,
          const Vec3 position) {
  CanvasRect* rect = object.Get<CanvasRect>();
  if (!rect) return;
  rect->anchorMin = anchorMin;
  rect->anchorMax = anchorMax;
  rect->pivot = pivot;
  rect->anchoredPosition = Vec2(position);
  rect->Apply();
}

void SetScale(Node* object, float scale) {
  if (object) object->SetLocalScale({scale, scale, 1});
}

}  // namespace

// What one ad name keeps between calls. The entry stays in runtimes_ after its ad is gone, so test
// ad before use. The layout fields stay too, which gives a replacement ad the same place and
// scale.
struct ImmersiveOverlayMgr::Runtime {
  std::shared_ptr<ads::DisplayAd> ad;
  Ref<Node> adGo;
  // Negative until Present first shows the ad; showing the same ad again keeps the first time.
  double shownAtRealtime = -1;
  float showSeconds = 0;
  bool isShowing = false;
  bool clicked = false;
  float appliedScale = 1;
  Vec2 anchorMin{0.5f};
  Vec2 anchorMax{0.5f};
  Vec2 pivot{0.5f};
  Vec3 anchoredPos{0};
  // The inventory is handed a raw pointer to it, so it lives as long as the entry and is reused
  // for each ad taken under the name.
  std::unique_ptr<Receiver> receiver;
};

class ImmersiveOverlayMgr::Receiver final : public IImmersiveAdEventReceiver {
 public:
  void OnAdImpression() override {
    LogInfo("[ImmersiveOverlayMgr] OnAdImpression adName={}", adName);
  }
  void OnAdClicked() override {
    if (runtime) runtime->clicked = true;
    LogInfo("[ImmersiveOverlayMgr] OnAdClicked adName={}", adName);
  }
  void OnAdPaidEvent(const std::optional<ads::AdValue>& value) override {
    if (value) {
      LogInfo("[ImmersiveOverlayMgr] OnAdPaidEvent adName={} {} {} {}", adName, value->currencyCode,
              value->micros, EnumName(value->precision));
    } else {
      LogInfo("[ImmersiveOverlayMgr] OnAdPaidEvent adName={}", adName);
    }
  }

  std::string adName;
  // Points back at the Runtime that owns this receiver; a unique_ptr holds that Runtime, so its
  // address is stable while the map changes.
  Runtime* runtime = nullptr;
};

void OverlaySlot::Describe(Fields& fields) {
  fields("adName", adName)("host", host)("adAnchorMin", adAnchorMin)("adAnchorMax", adAnchorMax)(
      "adPivot", adPivot)("adAnchoredPosition", adAnchoredPosition)("adScale", adScale);
}

// Defined here because the header only declares Runtime, and the unique_ptrs in runtimes_ need the
// full type to delete it.
ImmersiveOverlayMgr::ImmersiveOverlayMgr() = default;
ImmersiveOverlayMgr::~ImmersiveOverlayMgr() = default;

ImmersiveOverlayMgr* ImmersiveOverlayMgr::Instance() { return instance.Get(); }

void ImmersiveOverlayMgr::Describe(Fields& fields) { fields("slots", slots); }

// The first manager wins: a later one destroys itself with registered_ still false, so its
// OnDestroy leaves the shared instance alone. The index leaves out slots without a name or host,
// and a name listed twice resolves to its last usable slot.
void ImmersiveOverlayMgr::OnCreate() {
  if (instance) {
    LogWarning("[ImmersiveOverlayMgr] 已存在实例，销毁重复组件。");
    Destroy(this);
    return;
  }
  instance = this;
  registered_ = true;
  Scene::KeepAcrossLoads(GetNode());
  slotsByName_.clear();
  for (size_t index = 0; index < slots.size(); ++index) {
    if (!slots[index].adName.empty() && slots[index].host) {
      slotsByName_[slots[index].adName] = index;
    }
  }
}

void ImmersiveOverlayMgr::OnDestroy() {
  if (!registered_) return;
  for (auto& [name, runtime] : runtimes_) DestroyAd(*runtime);
  runtimes_.clear();
  if (instance.Get() == this) instance = nullptr;
}

// The bounds check covers a slots vector, which is public, that has shrunk since OnCreate recorded
// the indexes.
OverlaySlot* ImmersiveOverlayMgr::SlotFor(std::string_view adName) {
  const auto found = slotsByName_.find(adName);
  if (found == slotsByName_.end() || found->second >= slots.size()) return nullptr;
  return &slots[found->second];
}

OverlaySlot* ImmersiveOverlayMgr::FindSlot(const std::string& adName) {
  for (OverlaySlot& slot : slots) {
    if (slot.adName == adName && slot.host) return &slot;
  }
  return nullptr;
}

bool ImmersiveOverlayMgr::HoldsUntilClose(const std::string& adName) const {
  const ImmersiveAdInventory* inventory = ImmersiveAdInventory::Instance();
  const ImmersiveAdConfig* config = inventory ? inventory->TryGetConfig(adName) : nullptr;
  return config && config->overlayHoldUntilClose;
}

// Values left out of layout come from the slot. False means nothing was presented: ads are off,
// the name has no slot or no UI_CANVAS config, or Take gave no ad.
bool ImmersiveOverlayMgr::Show(const std::string& adName, const OverlayShowParams& layout) {
  if (!PellarkitAds::AdsEnabled()) {
    LogInfo("[ImmersiveOverlayMgr] Show 跳过：AdsEnabled=false adName={}", adName);
    return false;
  }
  OverlaySlot* slot = SlotFor(adName);
  if (!slot) {
    LogWarning("[ImmersiveOverlayMgr] 未配置 slot: {}", adName);
    return false;
  }
  ImmersiveAdInventory* inventory = ImmersiveAdInventory::Instance();
  const ImmersiveAdConfig* config = inventory ? inventory->TryGetConfig(adName) : nullptr;
  if (!config || config->adType != ImmersiveAdType::UI_CANVAS) {
    LogWarning("[ImmersiveOverlayMgr] Inventory 中没有 UI_CANVAS 配置: {}", adName);
    return false;
  }
  std::unique_ptr<Runtime>& held = runtimes_[adName];
  if (!held) held = std::make_unique<Runtime>();
  Runtime& runtime = *held;
  runtime.anchorMin = layout.anchorMin.value_or(slot->adAnchorMin);
  runtime.anchorMax = layout.anchorMax.value_or(slot->adAnchorMax);
  runtime.pivot = layout.pivot.value_or(slot->adPivot);
  runtime.anchoredPos = layout.anchoredPosition.value_or(slot->adAnchoredPosition);
  const float scale = layout.scale.value_or(slot->adScale);
  runtime.appliedScale = scale > 0 ? scale : 1;

  // The held ad is presented again if its name holds until close, if the replacement rule
  // declines, or if no other ad is ready to take its place.
  if (runtime.ad) {
    if (config->overlayHoldUntilClose ||
        !inventory->ShouldReplaceShowingAd(runtime.clicked, runtime.shownAtRealtime, true,
                                           runtime.showSeconds) ||
        !inventory->IsReady(adName)) {
      return Present(*slot, runtime);
    }
  }
  // The old ad goes before the new one is taken, so a failed Take leaves the entry without an ad.
  // The clicked flag and both times belong to one ad and start over with the next.
  DestroyAd(runtime);
  EnsureReceiver(adName, runtime);
  runtime.ad = inventory->Take(adName, runtime.receiver.get());
  runtime.adGo = nullptr;
  runtime.clicked = false;
  runtime.shownAtRealtime = -1;
  runtime.showSeconds = 0;
  if (!runtime.ad) {
    LogWarning("[ImmersiveOverlayMgr] Take 失败: {}", adName);
    return false;
  }
  return Present(*slot, runtime);
}

void ImmersiveOverlayMgr::EnsureReceiver(const std::string& adName, Runtime& runtime) {
  if (!runtime.receiver) runtime.receiver = std::make_unique<Receiver>();
  runtime.receiver->adName = adName;
  runtime.receiver->runtime = &runtime;
}

// Prefers a child whose name has the ad object prefix, then settles for the host's first child; an
// empty host gives null.
Node* ImmersiveOverlayMgr::FindAdGo(const OverlaySlot& slot) const {
  if (!slot.host) return nullptr;
  const std::vector<Node*> children = slot.host->GetNode().Children();
  for (Node* child : children) {
    if (child->Name().starts_with(ads::DisplayAd::kObjectPrefix)) return child;
  }
  return children.empty() ? nullptr : children.front();
}

// SetParent must come before FindAdGo, which looks among the host's children. The scale is set
// again after Show, so it holds even if Show touches the node. When no node is found the ad is
// still shown and counted as showing, but without pose or scale.
bool ImmersiveOverlayMgr::Present(OverlaySlot& slot, Runtime& runtime) {
  if (!runtime.ad) return false;
  Node& host = slot.host->GetNode();
  host.SetActive(true);
  runtime.ad->SetParent(host);
  runtime.adGo = FindAdGo(slot);
  if (runtime.adGo) {
    Pose(*runtime.adGo, runtime.anchorMin, runtime.anchorMax, runtime.pivot, runtime.anchoredPos);
    SetScale(runtime.adGo.Get(), runtime.appliedScale);
    runtime.adGo->SetActive(true);
  }
  runtime.ad->Show();
  SetScale(runtime.adGo.Get(), runtime.appliedScale);
  runtime.isShowing = true;
  if (runtime.shownAtRealtime < 0) runtime.shownAtRealtime = Time::Real();
  return true;
}

// Empties the entry before calling out, so it already reads as having no ad while the inventory
// and the release code run. The inventory is told first, while the ad behind the bare pointer
// still exists. The clicked flag and the times are left for the code that puts in the next ad.
void ImmersiveOverlayMgr::DestroyAd(Runtime& runtime) {
  std::shared_ptr<ads::DisplayAd> ad = std::move(runtime.ad);
  runtime.ad = nullptr;
  runtime.adGo = nullptr;
  runtime.isShowing = false;
  if (!ad) return;
  if (ImmersiveAdInventory* inventory = ImmersiveAdInventory::Instance()) {
    inventory->NotifyAdDestroyed(ad.get());
  }
  try {
    ImmersiveNativeAdRelease::Destroy(std::move(ad));
  } catch (const std::exception&) {
    // Gone either way.
  }
}

// After a hold-until-close name is closed, the next Show must take a new ad. For other names only
// the node is switched off, so IsReady stays true and Show can bring the same ad back.
void ImmersiveOverlayMgr::Close(const std::string& adName) {
  const auto found = runtimes_.find(adName);
  if (found == runtimes_.end() || !found->second->ad) return;
  Runtime& runtime = *found->second;
  if (HoldsUntilClose(adName)) {
    DestroyAd(runtime);
    return;
  }
  if (!runtime.adGo) {
    if (const OverlaySlot* slot = SlotFor(adName)) runtime.adGo = FindAdGo(*slot);
  }
  if (runtime.adGo) runtime.adGo->SetActive(false);
  runtime.isShowing = false;
}

void ImmersiveOverlayMgr::CloseAll() {
  std::vector<std::string> showing;
  for (const auto& [name, runtime] : runtimes_) {
    if (runtime->isShowing) showing.push_back(name);
  }
  for (const std::string& name : showing) Close(name);
}

// A held ad counts as ready even while hidden, since Show can present it without the inventory.
bool ImmersiveOverlayMgr::IsReady(const std::string& adName) {
  const auto found = runtimes_.find(adName);
  if (found != runtimes_.end() && found->second->ad) return true;
  ImmersiveAdInventory* inventory = ImmersiveAdInventory::Instance();
  return inventory && inventory->IsReady(adName);
}

bool ImmersiveOverlayMgr::IsShowing(const std::string& adName) const {
  const auto found = runtimes_.find(adName);
  return found != runtimes_.end() && found->second->isShowing;
}

std::shared_ptr<ads::DisplayAd> ImmersiveOverlayMgr::HeldAd(const std::string& adName) const {
  const auto found = runtimes_.find(adName);
  return found == runtimes_.end() ? nullptr : found->second->ad;
}

// Changes only the scale, leaving anchors and position alone. If the ad's node is not known, the
// ad's own object is scaled instead.
bool ImmersiveOverlayMgr::TrySetShowingScale(const std::string& adName, float scale) {
  const auto found = runtimes_.find(adName);
  if (adName.empty() || found == runtimes_.end()) return false;
  Runtime& runtime = *found->second;
  if (!runtime.ad || !runtime.isShowing) return false;
  runtime.appliedScale = scale > 0 ? scale : 1;
  try {
    SetScale(runtime.adGo ? runtime.adGo.Get() : runtime.ad->Object(), runtime.appliedScale);
  } catch (const std::exception& error) {
    LogWarning("[ImmersiveOverlayMgr] SetLocalScale failed adName={} {}", adName, error.what());
    return false;
  }
  return true;
}

// Turns to the inventory's ready ad only when none is held, which lets a layout measure an ad
// before its first Show. If the held ad throws, the result is false with ratio 0, and the
// inventory is not asked.
bool ImmersiveOverlayMgr::TryGetAdAspectRatio(const std::string& adName, float& ratio) {
  ratio = 0;
  if (adName.empty()) return false;
  const auto found = runtimes_.find(adName);
  if (found != runtimes_.end() && found->second->ad) {
    try {
      ratio = found->second->ad->AspectRatio();
    } catch (const std::exception& error) {
      LogWarning("[ImmersiveOverlayMgr] GetAdObjectAspectRatio failed adName={} {}", adName,
                 error.what());
      ratio = 0;
      return false;
    }
    return ratio > 0;
  }
  ImmersiveAdInventory* inventory = ImmersiveAdInventory::Instance();
  if (!inventory) return false;
  ratio = inventory->TryGetReadyAdAspectRatio(adName).value_or(0);
  return ratio > 0;
}

// Unlike the aspect query, this goes on to the inventory's ready ad when the held ad has no node
// or no CanvasRect.
CanvasRect* ImmersiveOverlayMgr::TryGetAdRectTransform(const std::string& adName) {
  if (adName.empty()) return nullptr;
  const auto found = runtimes_.find(adName);
  if (found != runtimes_.end() && found->second->ad) {
    Runtime& runtime = *found->second;
    if (!runtime.adGo) {
      if (const OverlaySlot* slot = SlotFor(adName)) runtime.adGo = FindAdGo(*slot);
    }
    if (runtime.adGo) {
      if (CanvasRect* rect = runtime.adGo->Get<CanvasRect>()) return rect;
    }
  }
  ImmersiveAdInventory* inventory = ImmersiveAdInventory::Instance();
  return inventory ? inventory->TryGetReadyAdRectTransform(adName) : nullptr;
}

void ImmersiveOverlayMgr::OnUpdate() {
  ImmersiveAdInventory* inventory = ImmersiveAdInventory::Instance();
  if (!PellarkitAds::AdsEnabled() || !inventory) return;
  for (auto& [name, held] : runtimes_) {
    Runtime& runtime = *held;
    if (!runtime.isShowing || !runtime.ad) continue;
    // Counted before the checks below, so it also runs for names that hold until close; time spent
    // hidden is left out.
    runtime.showSeconds += Time::RealDelta();
    OverlaySlot* slot = SlotFor(name);
    if (!slot || HoldsUntilClose(name)) continue;
    if (!inventory->ShouldReplaceShowingAd(runtime.clicked, runtime.shownAtRealtime, false,
                                           runtime.showSeconds) ||
        !inventory->IsReady(name)) {
      continue;
    }
    EnsureReceiver(name, runtime);
    // The fresh ad is taken before the old one is destroyed, so the old ad stays on screen when
    // Take gives nothing. Show works in the opposite order.
    std::shared_ptr<ads::DisplayAd> fresh = inventory->Take(name, runtime.receiver.get());
    if (!fresh) continue;
    DestroyAd(runtime);
    runtime.ad = std::move(fresh);
    runtime.adGo = nullptr;
    runtime.clicked = false;
    runtime.shownAtRealtime = -1;
    runtime.showSeconds = 0;
    Present(*slot, runtime);
    LogInfo("[ImmersiveOverlayMgr] Auto-replaced adName={}", name);
  }
}

// --- Layouts

namespace {

ImmersiveOverlayMgr* LayoutManager(std::string_view prefix) {
  ImmersiveOverlayMgr* manager = ImmersiveOverlayMgr::Instance();
  if (!manager) LogWarning("[{}] ImmersiveOverlayMgr 未找到。", prefix);
  return manager;
}

// What both layouts read before they fit an ad: its size and shape, and its host.
struct Fit {
  float adW = 0;
  float adH = 0;
  float aspect = 0;
  CanvasRect* host = nullptr;
};

// Without a known aspect it uses the rect's own shape: 300 by 250 gives 1.2. A width, height or
// aspect that is not positive gives nullopt, so callers can divide by adW and aspect.
std::optional<Fit> Measure(ImmersiveOverlayMgr& manager, const std::string& adName,
                           std::string_view prefix) {
  CanvasRect* adRect = manager.TryGetAdRectTransform(adName);
  if (!adRect) {
    LogWarning("[{}] 未找到广告 RectTransform adName={}", prefix, adName);
    return std::nullopt;
  }
  OverlaySlot* slot = manager.FindSlot(adName);
  if (!slot) {
    LogWarning("[{}] 未找到 Host adName={}", prefix, adName);
    return std::nullopt;
  }
  Fit fit;
  fit.host = slot->host.Get();
  const Vec2 size = adRect->Size();
  fit.adW = size.x;
  fit.adH = size.y;
  float aspect = 0;
  if (manager.TryGetAdAspectRatio(adName, aspect) && aspect > 0) {
    fit.aspect = aspect;
  } else {
    LogWarning("[{}] 未取到宽高比，回退 adRt adName={}", prefix, adName);
    fit.aspect = fit.adH > 0 ? fit.adW / fit.adH : 0;
  }
  if (fit.adW <= 0 || fit.adH <= 0 || fit.aspect <= 0) {
    LogWarning("[{}] 尺寸无效 adName={}", prefix, adName);
    return std::nullopt;
  }
  return fit;
}

// Gives an aspect only when a relayout is due: the ad is showing and its shape differs from the
// one applied. This catches a swap that brought in an ad of another shape. An applied aspect of
// -1, as after Reset, matches nothing, so whatever positive aspect is found is returned.
std::optional<float> ShowingAspect(const std::string& adName, float appliedAspect) {
  ImmersiveOverlayMgr* manager = ImmersiveOverlayMgr::Instance();
  if (!manager || adName.empty() || !manager->IsShowing(adName)) return std::nullopt;
  float aspect = 0;
  if (!manager->TryGetAdAspectRatio(adName, aspect) || aspect <= 0) return std::nullopt;
  if (appliedAspect > 0 && ApproximatelyEqual(appliedAspect, aspect)) return std::nullopt;
  return aspect;
}

// offsetY is used on the first show alone. It comes from the margins, not from the ad's shape, so
// a relayout needs only a new scale.
bool ShowOrRelayout(ImmersiveOverlayMgr& manager, const std::string& adName, bool firstShow,
                    float scale, float offsetY, std::string_view prefix) {
  const bool done =
      firstShow ? manager.Show(adName, {.scale = scale, .anchoredPosition = Vec3(0, offsetY, 0)})
                : manager.TrySetShowingScale(adName, scale);
  if (!done) {
    LogWarning("[{}] {} 失败 adName={}", prefix, firstShow ? "Show" : "Relayout", adName);
  }
  return done;
}

constexpr char kInterstitialPrefix[] = "ImmersiveInterstitialOverlayLayout";
constexpr char kLoadingPrefix[] = "ImmersiveLoadingOverlayLayout";

}  // namespace

void ImmersiveInterstitialOverlayLayout::Describe(Fields& fields) {
  fields("adName", adName)("closeMarginHorizontal", closeMarginHorizontal)(
      "closeMarginVertical", closeMarginVertical)("portraitSafeTopOffset", portraitSafeTopOffset);
}

// Reference sizes of zero or less fall back to the defaults, which keeps the divisors in Apply
// above zero. They are stored because a relayout uses them again.
bool ImmersiveInterstitialOverlayLayout::TryShow(float refWidth, float refHeight) {
  ImmersiveOverlayMgr* manager = LayoutManager(kInterstitialPrefix);
  if (!manager || adName.empty() || !manager->IsReady(adName)) return false;
  refWidth_ = refWidth > 0 ? refWidth : kDefaultRefWidth;
  refHeight_ = refHeight > 0 ? refHeight : kDefaultRefHeight;
  return Apply(true);
}

// With the default margins and reference, a 1600 by 960 host has factor 1 and leaves 1440 by 960.
// An ad 300 wide with aspect 1.2 is 250 high, so the scale is 0.98 * min(4.8, 3.84), about 3.76.
bool ImmersiveInterstitialOverlayLayout::Apply(bool firstShow) {
  ImmersiveOverlayMgr* manager = ImmersiveOverlayMgr::Instance();
  if (!manager) return false;
  const std::optional<Fit> fit = Measure(*manager, adName, kInterstitialPrefix);
  if (!fit) return false;
  const Vec2 hostSize = fit->host->Size();
  if (hostSize.y <= 0) {
    LogWarning("[{}] Host 高度无效", kInterstitialPrefix);
    return false;
  }
  // Compares the host's shape with the reference screen's. A narrower host shrinks the margin in
  // step: 1200 by 960 against 800 by 480 gives 0.75, so 80 a side becomes 60.
  const float k = (hostSize.x / hostSize.y) / (refWidth_ / refHeight_);
  // Above 1.5 the room jumps to 1.2 times the margin, rather than growing on.
  const float factor = k > 1.5f ? 1.2f : k < 0 ? 0 : std::min(k, 1.f);
  float side = 0;
  float vertical = 0;
  float top = 0;
  if (refWidth_ >= refHeight_) {
    side = closeMarginHorizontal > 0 ? 2 * closeMarginHorizontal * factor : 0;
  } else {
    vertical = closeMarginVertical > 0 ? closeMarginVertical * factor : 0;
    top = std::max(portraitSafeTopOffset, 0.f);
  }
  const float availW = hostSize.x - side;
  // The margin is taken above and below but the safe offset only at the top, so the ad moves down
  // by half of that offset: 60 gives -30.
  const float availH = hostSize.y - 2 * vertical - top;
  if (availW <= 0 || availH <= 0) {
    LogWarning("[{}] Host 可用区域无效", kInterstitialPrefix);
    return false;
  }
  const float adHeight = fit->adW / fit->aspect;
  const float scale = 0.98f * std::min(availW / fit->adW, availH / adHeight);
  if (!ShowOrRelayout(*manager, adName, firstShow, scale, -top / 2, kInterstitialPrefix)) {
    return false;
  }
  // Recorded only after success, so a relayout that failed is tried again on the next
  // TryRelayoutIfNeeded.
  appliedAspect_ = fit->aspect;
  LastHostWidth = hostSize.x;
  LastHostHeight = hostSize.y;
  LastAnchoredOffsetY = -top / 2;
  LastDisplayWidth = fit->adW * scale;
  LastDisplayHeight = adHeight * scale;
  return true;
}

bool ImmersiveInterstitialOverlayLayout::TryRelayoutIfNeeded() {
  const std::optional<float> aspect = ShowingAspect(adName, appliedAspect_);
  if (!aspect || !Apply(false)) return false;
  LogInfo("[{}] Relayout after aspect change adName={} aspect={:.3f}", kInterstitialPrefix, adName,
          *aspect);
  return true;
}

void ImmersiveInterstitialOverlayLayout::Close() {
  ImmersiveOverlayMgr* manager = ImmersiveOverlayMgr::Instance();
  if (manager && !adName.empty()) manager->Close(adName);
  Reset();
}

void ImmersiveInterstitialOverlayLayout::Reset() {
  LastDisplayWidth = LastDisplayHeight = LastHostWidth = LastHostHeight = LastAnchoredOffsetY = 0;
  refWidth_ = kDefaultRefWidth;
  refHeight_ = kDefaultRefHeight;
  appliedAspect_ = -1;
}

void ImmersiveLoadingOverlayLayout::Describe(Fields& fields) {
  fields("adName", adName)("bottomBarHeight", bottomBarHeight)(
      "adMarginHorizontal", adMarginHorizontal)("portraitSafeTopOffset", portraitSafeTopOffset);
}

bool ImmersiveLoadingOverlayLayout::TryShow(float refWidth, float refHeight) {
  ImmersiveOverlayMgr* manager = LayoutManager(kLoadingPrefix);
  if (!manager || adName.empty() || !manager->IsReady(adName)) return false;
  refWidth_ = refWidth > 0 ? refWidth : kDefaultRefWidth;
  refHeight_ = refHeight > 0 ? refHeight : kDefaultRefHeight;
  return Apply(true);
}

// Takes the bar off the bottom and the safe offset off the top, then moves the ad by half their
// difference. With the defaults, an 800 by 480 host leaves 784 by 370. A 300 by 250 ad is scaled
// by min(2.61, 1.48) and raised 55, so with centred anchors and pivot its lower edge meets the 110
// bar.
bool ImmersiveLoadingOverlayLayout::Apply(bool firstShow) {
  ImmersiveOverlayMgr* manager = ImmersiveOverlayMgr::Instance();
  if (!manager) return false;
  const std::optional<Fit> fit = Measure(*manager, adName, kLoadingPrefix);
  if (!fit) return false;
  const Vec2 hostSize = fit->host->Size();
  const float bar = std::max(bottomBarHeight, 0.f);
  float side = 0;
  float top = 0;
  if (refWidth_ >= refHeight_) {
    side = 2 * std::max(adMarginHorizontal, 0.f);
  } else {
    top = std::max(portraitSafeTopOffset, 0.f);
  }
  if (hostSize.y <= bar + top) {
    LogWarning("[{}] bottomBar/safeTop 过大 hostH={}", kLoadingPrefix, hostSize.y);
    return false;
  }
  const float availH = hostSize.y - bar - top;
  const float availW = hostSize.x - side;
  if (availW <= 0 || availH <= 0) {
    LogWarning("[{}] 上方可用区域无效", kLoadingPrefix);
    return false;
  }
  const float scale = std::min(availW / fit->adW, availH / (fit->adW / fit->aspect));
  if (!ShowOrRelayout(*manager, adName, firstShow, scale, bar / 2 - top / 2, kLoadingPrefix)) {
    return false;
  }
  appliedAspect_ = fit->aspect;
  return true;
}

// False means either that nothing changed or that the new fit failed.
bool ImmersiveLoadingOverlayLayout::TryRelayoutIfNeeded() {
  const std::optional<float> aspect = ShowingAspect(adName, appliedAspect_);
  if (!aspect || !Apply(false)) return false;
  LogInfo("[{}] Relayout after aspect change adName={} aspect={:.3f}", kLoadingPrefix, adName,
          *aspect);
  return true;
}

void ImmersiveLoadingOverlayLayout::Close() {
  ImmersiveOverlayMgr* manager = ImmersiveOverlayMgr::Instance();
  if (manager && !adName.empty()) manager->Close(adName);
  Reset();
}

void ImmersiveLoadingOverlayLayout::Reset() {
  refWidth_ = kDefaultRefWidth;
  refHeight_ = kDefaultRefHeight;
  appliedAspect_ = -1;
}

}  // namespace dw
