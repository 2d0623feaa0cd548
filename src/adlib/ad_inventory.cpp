/*
 * Keeps one display ad in stock for a configured ad name, so that a caller can show it at once and
 * a replacement is already on its way. A load runs from `BeginLoad` through the handlers set in
 * `Listen` to `OnLoaded`, which parks the ad under a hidden node, or to `OnLoadFailed`, which sets
 * a retry timer that `OnUpdate` counts down. `Take` hands the parked ad over and starts the next
 * load. Two guards hold this together: a generation number tells a late answer from the current
 * one, and a session shared by the handlers and `sessionsByAd_` decides whether an ad's events
 * still reach anyone. Whoever takes an ad must report its end through `NotifyAdDestroyed`.
 */
#include "adlib/ad_inventory.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "adlib/in_game_ad_mgr.h"
#include "adlib/native_ad_release.h"
#include "adlib/texts.h"
#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/render/screen.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"

namespace dw {
namespace {

using Preset = ImmersiveAdAspectRatioPreset;

// Indexed by the value of `ImmersiveAdAspectRatioPreset`, so the order here must match that enum.
// Two entries, 16:5 and 32:10, both come to 3.2; `LabelFromAspectRatio` can tell them apart only
// by the labels that were requested.
constexpr ads::AspectRatio kSizes[ImmersiveAdAspectRatios::kCount] = {
    {6, 5}, {1, 2},   {1, 1},   {32, 5}, {16, 5}, {364, 45},
    {4, 5}, {97, 25}, {19, 10}, {39, 5}, {32, 10}};
// Index of 1:1 in `kSizes`, the fallback for a preset out of range.
constexpr int kSquare = 2;

// Set by the first inventory created and cleared when that one is destroyed.
Ref<ImmersiveAdInventory> instance;

std::string SizeText(ads::AspectRatio size) {
  return fmt::format("{}:{}", size.width, size.height);
}

std::string SizeText(Preset preset) { return SizeText(ImmersiveAdAspectRatios::GetSize(preset)); }

// Accepts a number only if it uses up the whole text, so "16" passes and "16x" fails. An empty
// text fails before `stoll` sees it, and a number too large for `long long` makes `stoll` throw,
// which also counts as a failure.
bool ParseWholeInteger(std::string_view text, long long& value) {
  const std::string trimmed(Trim(text));
  if (trimmed.empty()) return false;
  size_t used = 0;
  try {
    value = std::stoll(trimmed, &used);
  } catch (const std::exception&) {
    return false;
  }
  return used == trimmed.size() && trimmed.find_first_of(" \t") == std::string::npos;
}

}  // namespace

// --- Configuration

void ImmersiveAdConfig::Describe(Fields& fields) {
  fields("adName", adName)("adType", adType)("adUnitId", adUnitId)("aspectRatios", aspectRatios);
  fields("aspectLoadMode", aspectLoadMode)("aspectLoadFailNextSeconds", aspectLoadFailNextSeconds);
  fields("optimizeAspectRatio", optimizeAspectRatio)("overlayHoldUntilClose",
                                                     overlayHoldUntilClose);
}

// --- Aspect ratios

ads::AspectRatio ImmersiveAdAspectRatios::GetSize(Preset preset) {
  // A preset read from saved data can hold a number outside the enum, so the index is checked
  // before the table is read.
  int index = static_cast<int>(preset);
  if (index < 0 || index >= kCount) {
    LogWarning("[ImmersiveAdAspectRatios] 无效索引 {}，回退 1:1 (index=2)。", index);
    index = kSquare;
  }
  return kSizes[index];
}

// Duplicates are dropped here too, and an empty choice becomes 1:1, so a request carries at least
// one ratio.
std::vector<ads::AspectRatio> ImmersiveAdAspectRatios::ToApiList(
    const std::vector<Preset>& presets) {
  std::vector<ads::AspectRatio> list;
  for (const Preset preset : DedupPresets(presets)) list.push_back(ToApi(preset));
  return list;
}

// Keeps the first appearance of a preset and the order given: {16:5, 1:1, 16:5} becomes {16:5,
// 1:1}. The result is never empty, which the sequential modes rely on when they index into it or
// take a remainder by its size.
std::vector<Preset> ImmersiveAdAspectRatios::DedupPresets(const std::vector<Preset>& presets) {
  std::vector<Preset> unique;
  for (const Preset preset : presets) {
    if (std::ranges::find(unique, preset) == unique.end()) unique.push_back(preset);
  }
  if (unique.empty()) unique.push_back(Preset::Ratio1x1);
  return unique;
}

// Nearest shape first. On a screen of 1.78, 19:10 is off by 0.12 and 1:1 by 0.78, so 19:10 is
// tried first.
std::vector<Preset> ImmersiveAdAspectRatios::OrderByScreenProximity(
    const std::vector<Preset>& presets, float screenAspect) {
  std::vector<Preset> order = DedupPresets(presets);
  // Written as a negation so that NaN also leaves the configured order alone.
  if (!(screenAspect > 0)) return order;
  // Stable, so presets equally far from the screen's shape, such as 16:5 and 32:10, stay in the
  // configured order.
  std::ranges::stable_sort(order, [screenAspect](Preset a, Preset b) {
    return std::abs(GetAspect(a) - screenAspect) < std::abs(GetAspect(b) - screenAspect);
  });
  return order;
}

float ImmersiveAdAspectRatios::GetAspect(Preset preset) { return GetSize(preset).Value(); }

float ImmersiveAdAspectRatios::CurrentScreenAspect() {
  // With no height known there is no shape to compare, and a square stands in.
  return Screen::Height() > 0 ? Screen::Aspect() : 1.f;
}

// Turns a measured ratio back into a label. The nearest table entry is found first; its distance
// then sets how close a requested label must be to win over it. For 3.2 with "1:1,32:10"
// requested, the table gives 16:5 at distance 0, but 32:10 is just as close and is returned. There
// is no upper limit on the distance: 2.5 yields 19:10.
std::optional<std::string> ImmersiveAdAspectRatios::LabelFromAspectRatio(
    float ratio, std::string_view preferredLabels) {
  if (!(ratio > 0)) return std::nullopt;
  int closest = kSquare;
  float difference = std::numeric_limits<float>::infinity();
  for (int index = 0; index < kCount; ++index) {
    const float off = std::abs(kSizes[index].Value() - ratio);
    // Strictly less, so the earlier of two equal entries is kept: 16:5 before 32:10.
    if (off < difference) {
      difference = off;
      closest = index;
    }
  }
  if (auto preferred = FirstMatchingPreferredLabel(ratio, difference, preferredLabels)) {
    return preferred;
  }
  return SizeText(kSizes[closest]);
}

// Returns the first label in the comma-separated list that is at least as near to `ratio` as the
// best table entry, give or take 0.0001 for rounding. Parts that don't parse are passed over.
std::optional<std::string> ImmersiveAdAspectRatios::FirstMatchingPreferredLabel(
    float ratio, float difference, std::string_view preferredLabels) {
  for (const std::string_view part : Split(preferredLabels, ',')) {
    const std::string label(Trim(part));
    const std::optional<float> parsed = TryParseLabelRatio(label);
    if (parsed && std::abs(*parsed - ratio) <= difference + 0.0001f) return label;
  }
  return std::nullopt;
}

std::optional<float> ImmersiveAdAspectRatios::TryParseLabelRatio(std::string_view label) {
  const size_t colon = label.find(':');
  // Both sides of the colon must have text, so ":5" and "16:" are refused before any number is
  // parsed.
  if (colon == std::string_view::npos || colon == 0 || colon + 1 == label.size()) {
    return std::nullopt;
  }
  long long width = 0;
  long long height = 0;
  // A height of zero or less is refused, which keeps the division below defined.
  if (!ParseWholeInteger(label.substr(0, colon), width) ||
      !ParseWholeInteger(label.substr(colon + 1), height) || height <= 0) {
    return std::nullopt;
  }
  return static_cast<float>(width) / static_cast<float>(height);
}

// --- Event records

std::string ImmersiveAdLoadEventInfoUtil::ErrorCodeLabel(int code) {
  switch (code) {
    case 0:
      return "internal";
    case 1:
      return "invalid_request";
    case 2:
      return "network";
    case 3:
      return "no_fill";
    default:
      // Negative codes are this library's own mark for "no code known", as in `ApplyLoadError`; a
      // positive one without a name keeps its number, so 7 gives "code_7".
      return code < 0 ? "unknown" : fmt::format("code_{}", code);
  }
}

// A null `error` still leaves a filled record, with code -1 and the text "unknown", so listeners
// needn't handle blank fields.
void ImmersiveAdLoadEventInfoUtil::ApplyLoadError(ImmersiveAdLoadEventInfo& info,
                                                  const ads::LoadError* error) {
  if (!error) {
    info.errorCode = -1;
    info.errorMessage = info.error = "unknown";
    return;
  }
  info.errorCode = error->code;
  info.errorMessage = error->message;
  info.error = fmt::format("{}: {}", error->code, error->message);
}

void ImmersiveAdLoadEventInfoUtil::ApplyLoadErrorMessage(ImmersiveAdLoadEventInfo& info, int code,
                                                         std::string_view message) {
  info.errorCode = code;
  info.errorMessage = message;
  // Without a message the label takes its place: code 3 gives "no_fill", while code 3 with the
  // message "empty" gives "3: empty".
  info.error = message.empty() ? ErrorCodeLabel(code) : fmt::format("{}: {}", code, message);
}

// Fills the aspect from the record made at load time first and asks the ad only for what is still
// blank. Both pointers may be null; the aspect then stays empty with a ratio of 0.
ImmersiveAdEventInfo ImmersiveAdLoadEventInfoUtil::BuildDisplayEventInfo(
    const std::string& adName, const std::string& adUnitId, const ads::DisplayAd* ad,
    const ImmersiveAdLoadEventInfo* loadContext) {
  ImmersiveAdEventInfo info{adName, adUnitId, "", 0};
  if (loadContext) {
    info.aspect = loadContext->loadedAspect;
    info.aspectRatio = loadContext->loadedAspectRatio;
    // The id passed in wins; the load record's id only fills a gap.
    if (info.adUnitId.empty()) info.adUnitId = loadContext->adUnitId;
  }
  if (ad) {
    if (info.aspect.empty()) {
      info.aspect =
          ResolveLoadedAspectLabel(ad, loadContext ? loadContext->requestedAspects : std::string());
    }
    if (info.aspectRatio <= 0) info.aspectRatio = ResolveLoadedAspectRatio(ad);
  }
  return info;
}

// Gives an empty string when the ad reports no usable ratio. The requested labels are passed on so
// that the answer uses the wording of the request where two labels share a ratio.
std::string ImmersiveAdLoadEventInfoUtil::ResolveLoadedAspectLabel(
    const ads::DisplayAd* ad, std::string_view preferredRequestedAspects) {
  const float ratio = ResolveLoadedAspectRatio(ad);
  if (ratio <= 0) return {};
  return ImmersiveAdAspectRatios::LabelFromAspectRatio(ratio, preferredRequestedAspects)
      .value_or("");
}

// Folds the failure cases, a null ad, an exception from the ads library and a ratio that isn't
// positive, into 0, which callers read as "not known".
float ImmersiveAdLoadEventInfoUtil::ResolveLoadedAspectRatio(const ads::DisplayAd* ad) {
  if (!ad) return 0;
  try {
    const float ratio = ad->AspectRatio();
    return ratio > 0 ? ratio : 0;
  } catch (const std::exception&) {
    return 0;
  }
}

// --- The inventory

struct ImmersiveAdInventory::Session {
  std::string adName;
  std::shared_ptr<ads::DisplayAd> ad;
  // Set once the session's ad is gone or its answer is not wanted; the display handlers check it
  // first and then stay silent.
  bool voided = false;
  // Null until `Take` names one, so events before that reach only the inventory's own signals.
  IImmersiveAdEventReceiver* receiver = nullptr;
  Ref<const Referable> receiverLife;  // when the receiver is a scene object
  ImmersiveAdLoadEventInfo loadContext;
  std::string aspectNote;

  IImmersiveAdEventReceiver* Receiver() const {
    if (!receiver) return nullptr;
    if (receiverLife.Get() == nullptr && dynamic_cast<const Referable*>(receiver)) return nullptr;
    return receiver;
  }
};

// The working state of one configured ad. The ready fields are set together in `OnLoaded` and
// cleared together in `Take` and `DestroyReadyAd`; a change to one of these places must be made in
// the others.
struct ImmersiveAdInventory::Runtime {
  ImmersiveAdConfig config;
  std::shared_ptr<ads::DisplayAd> readyAd;
  Ref<Node> readyAdGo;
  std::shared_ptr<Session> readySession;
  bool loading = false;
  // Seconds left until the next attempt; 0 means that none is scheduled.
  float retryTimer = 0;
  // Failures counted towards the growing delay. In the sequential modes it goes up once for a full
  // round of ratios, not for a single ratio.
  int retryFailCount = 0;
  // Real time at which the ad became ready, or -1 when there is none.
  double readyAtRealtime = -1;
  // Raised by `BeginLoad` for a new request. An answer that carries an older number is dropped.
  int loadGeneration = 0;
  // Position in the order that `PlanAspects` works out; it has a meaning only in the sequential
  // modes.
  int aspectLoadIndex = 0;
  // Kept until their answer comes, so that a stale answer still arrives and is cleaned up.
  std::vector<std::shared_ptr<ads::AdLoader>> loaders;
};

// What one request asks for: `aspects` goes to the network, while `order` is the full sequence
// that `aspectLoadIndex` points into. They are equal when all ratios are requested at once, and
// `attemptIndex` then stays -1.
struct ImmersiveAdInventory::AspectPlan {
  std::vector<Preset> aspects;
  std::vector<Preset> order;
  std::string requested;
  std::string note;
  int attemptIndex = -1;
};

ImmersiveAdInventory* ImmersiveAdInventory::Instance() { return instance.Get(); }

ImmersiveAdInventory::ImmersiveAdInventory() = default;

ImmersiveAdInventory::~ImmersiveAdInventory() = default;

void ImmersiveAdInventory::Describe(Fields& fields) {
  fields("ads", ads)("preloadOnImmersiveReady", preloadOnImmersiveReady);
  fields("loadRetryInitialSeconds", loadRetryInitialSeconds)("loadRetryMaxSeconds",
                                                             loadRetryMaxSeconds);
  fields("readyUnusedExpireSeconds", readyUnusedExpireSeconds)("replaceAfterClick",
                                                               replaceAfterClick);
  fields("replaceAfterShowWithoutClickSeconds", replaceAfterShowWithoutClickSeconds);
  fields("replaceMinShowSeconds", replaceMinShowSeconds);
}

void ImmersiveAdInventory::OnCreate() {
  // A second inventory removes itself and leaves `registered_` false, so its `OnDestroy` returns
  // at once and doesn't clear the pointer to the first.
  if (instance) {
    LogWarning("[ImmersiveAdInventory] 已存在实例，销毁重复物体。");
    Destroy(this);
    return;
  }
  instance = this;
  registered_ = true;
  // Parked ads hang below this node, so they last through a change of scene along with it.
  Scene::KeepAcrossLoads(GetNode());

  // Park nodes already present under these names are reused. They are kept inactive, so an ad
  // waiting below them stays out of sight until it is taken and given another parent.
  for (auto [park, name] : {std::pair{&worldPark_, "InventoryWorldPark"},
                            std::pair{&canvasPark_, "InventoryCanvasPark"}}) {
    Node* node = GetNode().Find(name);
    if (!node) {
      node = &Node::Create(name);
      node->SetActive(false);
      node->SetParent(&GetNode(), Keep::LocalPose);
    }
    node->SetActive(false);
    *park = node;
  }
  // Canvas ads are laid out by a `CanvasRect`, so their park needs one as well.
  if (!canvasPark_->Get<CanvasRect>()) canvasPark_->Add<CanvasRect>();

  for (const ImmersiveAdConfig& config : ads) {
    if (config.adName.empty()) continue;
    // The first entry with a name wins; later ones are skipped, because lookups go by name and
    // could not reach them.
    if (Find(config.adName)) {
      LogWarning("[ImmersiveAdInventory] 重复 adName: {}", config.adName);
      continue;
    }
    // Held by pointer, so references to a runtime stay good when the vector grows.
    auto runtime = std::make_unique<Runtime>();
    runtime->config = config;
    runtimes_.push_back(std::move(runtime));
  }
  if (preloadOnImmersiveReady) {
    // The callback may outlive this component, so it holds a `Ref` and checks it. It is registered
    // after the runtimes are built, since `PreloadAll` walks them.
    const Ref<ImmersiveAdInventory> self = this;
    ImmersiveInGameAdMgr::AddOnImmersiveReady([self] {
      if (self) self->PreloadAll();
    });
  }
}

// Ready ads are destroyed and unanswered loaders released. Ads already taken belong to their
// takers and are not destroyed here; their sessions are voided, so handlers that still fire do
// nothing.
void ImmersiveAdInventory::OnDestroy() {
  if (!registered_) return;
  for (const auto& runtime : runtimes_) {
    if (runtime->readyAd) DestroyReadyAd(*runtime);
    for (const auto& loader : runtime->loaders) ImmersiveNativeAdRelease::ReleaseLoader(loader);
  }
  for (auto& [ad, session] : sessionsByAd_) {
    session->voided = true;
    session->receiver = nullptr;
  }
  sessionsByAd_.clear();
  runtimes_.clear();
  if (instance.Get() == this) instance = nullptr;
}

ImmersiveAdInventory::Runtime* ImmersiveAdInventory::Find(const std::string& adName) {
  for (const auto& runtime : runtimes_) {
    if (runtime->config.adName == adName) return runtime.get();
  }
  return nullptr;
}

const ImmersiveAdInventory::Runtime* ImmersiveAdInventory::Find(const std::string& adName) const {
  return const_cast<ImmersiveAdInventory*>(this)->Find(adName);
}

// Works out the next request without changing the runtime. When all ratios are requested at once,
// {16:5, 1:1} gives the text "16:5,1:1". In a sequential mode with index 1, the same list, kept in
// that order, asks for 1:1 alone and notes "aspect=1:1 (2/2)".
ImmersiveAdInventory::AspectPlan ImmersiveAdInventory::PlanAspects(const Runtime& runtime) const {
  const ImmersiveAdConfig& config = runtime.config;
  AspectPlan plan;
  if (!config.UsesSequentialAspectLoad()) {
    plan.order = plan.aspects = ImmersiveAdAspectRatios::DedupPresets(config.aspectRatios);
    for (const Preset preset : plan.order) {
      if (!plan.requested.empty()) plan.requested += ',';
      plan.requested += SizeText(preset);
    }
    return plan;
  }
  const float screen = ImmersiveAdAspectRatios::CurrentScreenAspect();
  plan.order = config.aspectLoadMode == ImmersiveAspectLoadMode::ScreenPriority
                   ? ImmersiveAdAspectRatios::OrderByScreenProximity(config.aspectRatios, screen)
                   : ImmersiveAdAspectRatios::DedupPresets(config.aspectRatios);
  const int count = static_cast<int>(plan.order.size());
  // An index left over from a longer list falls back to the first ratio.
  const bool inside = runtime.aspectLoadIndex >= 0 && runtime.aspectLoadIndex < count;
  plan.attemptIndex = inside ? runtime.aspectLoadIndex : 0;
  const Preset preset = plan.order[plan.attemptIndex];
  plan.aspects = {preset};
  plan.requested = SizeText(preset);
  plan.note = fmt::format("aspect={} ({}/{}) mode={}", SizeText(preset), plan.attemptIndex + 1,
                          count, EnumName(config.aspectLoadMode));
  if (config.aspectLoadMode == ImmersiveAspectLoadMode::ScreenPriority) {
    plan.note += " screen≈" + ad_texts::UpToThreeDecimals(screen);
  }
  return plan;
}

// The handlers hold the session, and the loader only weakly, so that releasing the loader ends
// the chain of loader, handlers, session and ad.
void ImmersiveAdInventory::Listen(const std::shared_ptr<ads::AdLoader>& loader,
                                  const std::shared_ptr<Session>& session, int generation) {
  const Ref<ImmersiveAdInventory> self = this;
  const std::weak_ptr<ads::AdLoader> weakLoader = loader;
  // Common path of the three display events. It drops the event if the inventory is gone or the
  // session is voided, then builds the event's data from the session, so handlers needn't look the
  // ad up again.
  const auto display = [self, session](auto&& raise) {
    if (!self || session->voided) return;
    const ImmersiveAdEventInfo info = ImmersiveAdLoadEventInfoUtil::BuildDisplayEventInfo(
        session->adName, session->loadContext.adUnitId, session->ad.get(), &session->loadContext);
    raise(*self, info, session->Receiver());
  };
  loader->onImpression = [display] {
    display([](ImmersiveAdInventory& inventory, const ImmersiveAdEventInfo& info,
               IImmersiveAdEventReceiver* receiver) {
      // The signal goes out before the receiver is told; the click and paid handlers keep the same
      // order.
      inventory.adImpression.Emit(info);
      if (receiver) receiver->OnAdImpression();
    });
  };
  loader->onClicked = [display] {
    display([](ImmersiveAdInventory& inventory, const ImmersiveAdEventInfo& info,
               IImmersiveAdEventReceiver* receiver) {
      inventory.adClicked.Emit(info);
      if (receiver) receiver->OnAdClicked();
    });
  };
  loader->onPaid = [display](std::optional<ads::AdValue> value) {
    // Capturing `value` by reference works because `display` calls this lambda before it returns.
    display([&value](ImmersiveAdInventory& inventory, const ImmersiveAdEventInfo& info,
                     IImmersiveAdEventReceiver* receiver) {
      inventory.adPaid.Emit(info, value);
      if (receiver) receiver->OnAdPaidEvent(value);
    });
  };
  const std::string name = session->adName;
  loader->onLoaded = [self, name, generation, session,
                      weakLoader](std::shared_ptr<ads::DisplayAd> ad) {
    // Locked for the length of the call, so the loader can't vanish while its own handler is
    // running. It may be null if the loader is already gone.
    const std::shared_ptr<ads::AdLoader> owner = weakLoader.lock();
    if (self) {
      self->OnLoaded(name, generation, session, owner, ad);
    } else {
      // With no inventory left to store the ad, the loader and the ad are cleaned up on the spot.
      ImmersiveNativeAdRelease::ReleaseLoader(owner);
      ImmersiveNativeAdRelease::Destroy(ad);
    }
  };
  loader->onFailed = [self, name, generation, session, weakLoader](const ads::LoadError& error) {
    const std::shared_ptr<ads::AdLoader> owner = weakLoader.lock();
    if (self) {
      self->OnLoadFailed(name, generation, session, owner, error);
    } else {
      ImmersiveNativeAdRelease::ReleaseLoader(owner);
    }
  };
}

// Starts a request for one ad, or returns quietly if one is running, the manager isn't initialised
// or no ads SDK is present. Callers may therefore call it freely; `Take` does so even when a load
// may already be under way.
void ImmersiveAdInventory::BeginLoad(Runtime& runtime) {
  if (runtime.loading) return;
  const ImmersiveInGameAdMgr* manager = ImmersiveInGameAdMgr::Instance();
  ads::AdsSdk* sdk = ads::AdsSdk::Current();
  if (!manager || !manager->IsInitialized() || !sdk) return;
  const ImmersiveAdConfig& config = runtime.config;
  if (config.adUnitId.empty()) {
    LogError("[ImmersiveAdInventory] adUnitId 为空 adName={}", config.adName);
    return;
  }
  // Set before any outside code runs, so that a listener which asks for the same load again is
  // turned away.
  runtime.loading = true;

  if (config.UsesSequentialAspectLoad()) {
    const size_t count = ImmersiveAdAspectRatios::DedupPresets(config.aspectRatios).size();
    // `PlanAspects` would fall back to 0 by itself, but the stored index must agree with the ratio
    // really requested, because `ScheduleRetryAfterFail` counts on from it.
    if (runtime.aspectLoadIndex < 0 || size_t(runtime.aspectLoadIndex) >= count) {
      runtime.aspectLoadIndex = 0;
    }
  }
  const AspectPlan plan = PlanAspects(runtime);
  const ads::AdKind kind =
      config.adType == ImmersiveAdType::UI_CANVAS ? ads::AdKind::Canvas : ads::AdKind::Scene3D;
  // From here on, answers to earlier requests for this ad count as stale.
  const int generation = ++runtime.loadGeneration;
  std::shared_ptr<ads::AdLoader> loader =
      sdk->CreateLoader({config.adUnitId, kind, ImmersiveAdAspectRatios::ToApiList(plan.aspects),
                         config.optimizeAspectRatio});

  auto session = std::make_shared<Session>();
  session->adName = config.adName;
  ImmersiveAdLoadEventInfo& record = session->loadContext;
  record.adName = config.adName;
  record.adUnitId = config.adUnitId;
  record.aspectLoadMode = config.aspectLoadMode;
  record.requestedAspects = plan.requested;
  record.aspectAttemptIndex = plan.attemptIndex;
  record.aspectTotal = static_cast<int>(plan.order.size());
  // Marks "no error so far"; `OnLoadFailed` writes the real code.
  record.errorCode = -1;
  session->aspectNote = plan.note;

  // The handlers go on and the loader is stored before `Load`, so that an answer finds both in
  // place. The request signal is likewise sent first, ahead of any success or failure signal for
  // this load.
  Listen(loader, session, generation);
  runtime.loaders.push_back(loader);

  adLoadRequested.Emit(record);
  loader->Load();
  LogInfo("[ImmersiveAdInventory] Loading adName={} unit={} loader={}{}", config.adName,
          config.adUnitId, EnumName(kind), plan.note.empty() ? "" : " " + plan.note);
}

// Takes in a loaded ad. The loader is dealt with first, whether or not the answer is still wanted;
// then a stale answer is dropped; and only a current one changes the runtime's state.
void ImmersiveAdInventory::OnLoaded(const std::string& adName, int generation,
                                    const std::shared_ptr<Session>& session,
                                    const std::shared_ptr<ads::AdLoader>& loader,
                                    const std::shared_ptr<ads::DisplayAd>& ad) {
  if (ad) {
    // Ties the loader to the ad it delivered, since its handlers still carry the impression, click
    // and paid events.
    ImmersiveNativeAdRelease::TrackLoader(ad, loader);
  } else {
    ImmersiveNativeAdRelease::ReleaseLoader(loader);
  }
  Runtime* runtime = Find(adName);
  if (runtime) std::erase(runtime->loaders, loader);
  // Stale, for example because `Refresh` sent a newer request meanwhile. The session is voided
  // before the ad is destroyed, so that nothing is reported for it, and the newer load's `loading`
  // flag is left as it is.
  if (!runtime || runtime->loadGeneration != generation) {
    session->voided = true;
    try {
      ImmersiveNativeAdRelease::Destroy(ad);
    } catch (const std::exception&) {
    }
    return;
  }
  runtime->loading = false;
  runtime->retryFailCount = 0;
  AdvanceAspectAfterSuccess(*runtime);
  if (!ad) {
    session->voided = true;
    LogError("[ImmersiveAdInventory] Loaded ad is null adName={}", adName);
    ScheduleRetryAfterFail(*runtime);
    return;
  }
  // One name has room for one ready ad; an older one makes way before its fields are overwritten.
  if (runtime->readyAd) DestroyReadyAd(*runtime);

  Node& park = ParkRootFor(runtime->config);
  const int children = park.ChildCount();
  ad->SetParent(park);
  // `SetParent` returns no node, so the ad's object is found by the child count: if the park had 2
  // children and now has 3, the last is the ad's. If the count hasn't grown, the reference stays
  // null.
  runtime->readyAdGo = park.ChildCount() > children ? &park.Child(park.ChildCount() - 1) : nullptr;

  session->ad = ad;
  runtime->readyAd = ad;
  runtime->readySession = session;
  runtime->readyAtRealtime = Time::Real();
  // This entry stays after `Take`. It keeps the session, and through it the ad object, in memory
  // until `NotifyAdDestroyed` or `OnDestroy` removes it.
  sessionsByAd_[ad.get()] = session;

  ImmersiveAdLoadEventInfo& record = session->loadContext;
  // Recorded now, so that later display events can report the shape without asking the ad again.
  record.loadedAspect =
      ImmersiveAdLoadEventInfoUtil::ResolveLoadedAspectLabel(ad.get(), record.requestedAspects);
  record.loadedAspectRatio = ImmersiveAdLoadEventInfoUtil::ResolveLoadedAspectRatio(ad.get());
  adLoadSucceeded.Emit(record);

  const ads::AdKind kind = runtime->config.adType == ImmersiveAdType::UI_CANVAS
                               ? ads::AdKind::Canvas
                               : ads::AdKind::Scene3D;
  const std::string& note = session->aspectNote;
  LogInfo("[ImmersiveAdInventory] Ready adName={} type={} loader={}{}", adName,
          EnumName(runtime->config.adType), EnumName(kind), note.empty() ? "" : " " + note);
}

void ImmersiveAdInventory::OnLoadFailed(const std::string& adName, int generation,
                                        const std::shared_ptr<Session>& session,
                                        const std::shared_ptr<ads::AdLoader>& loader,
                                        const ads::LoadError& error) {
  // Done ahead of the stale check, because a loader whose answer no longer matters must be
  // released too.
  ImmersiveNativeAdRelease::ReleaseLoader(loader);
  Runtime* runtime = Find(adName);
  if (runtime) std::erase(runtime->loaders, loader);
  if (!runtime || runtime->loadGeneration != generation) return;
  session->voided = true;
  runtime->loading = false;
  ImmersiveAdLoadEventInfo& record = session->loadContext;
  // The record already holds the request's data, so the failure signal carries both what was asked
  // for and what went wrong.
  ImmersiveAdLoadEventInfoUtil::ApplyLoadError(record, &error);
  adLoadFailed.Emit(record);
  const std::string& note = session->aspectNote;
  LogWarning("[ImmersiveAdInventory] Load failed adName={}{} code={}{}", adName,
             note.empty() ? "" : " " + note, error.code,
             error.message.empty() ? "" : " msg=" + error.message);
  ScheduleRetryAfterFail(*runtime);
}

// Chooses the wait before the next attempt. With three ratios in a sequential mode, failures at
// index 0 and 1 lead to the next ratio after the short wait; the failure at index 2 returns to 0
// and falls through to the growing delay.
void ImmersiveAdInventory::ScheduleRetryAfterFail(Runtime& runtime) {
  const ImmersiveAdConfig& config = runtime.config;
  if (config.UsesSequentialAspectLoad()) {
    const std::vector<Preset> order = PlanAspects(runtime).order;
    const int count = static_cast<int>(order.size());
    const std::string mode(EnumName(config.aspectLoadMode));
    if (runtime.aspectLoadIndex >= 0 && runtime.aspectLoadIndex < count) {
      LogInfo("[ImmersiveAdInventory] Aspect load failed adName={} aspect={} ({}/{}) mode={}",
              config.adName, SizeText(order[runtime.aspectLoadIndex]), runtime.aspectLoadIndex + 1,
              count, mode);
    }
    ++runtime.aspectLoadIndex;
    if (runtime.aspectLoadIndex < count) {
      // At least a tenth of a second, since `OnUpdate` ignores a timer of 0 and the next ratio
      // would not be tried.
      runtime.retryTimer = std::max(config.aspectLoadFailNextSeconds, 0.1f);
      LogInfo("[ImmersiveAdInventory] Next aspect in {}s adName={} next={} ({}/{}) mode={}",
              runtime.retryTimer, config.adName, SizeText(order[runtime.aspectLoadIndex]),
              runtime.aspectLoadIndex + 1, count, mode);
      return;
    }
    runtime.aspectLoadIndex = 0;
    LogInfo("[ImmersiveAdInventory] All aspects failed, exponential retry adName={}",
            config.adName);
  }
  // In floating point, so that a long time offline stays at the cap instead of overflowing.
  const double base = std::max(double(loadRetryInitialSeconds), 0.1);
  // A maximum set below the initial delay is raised to it.
  const double cap = std::max(double(loadRetryMaxSeconds), base);
  // With 5 s at first and 60 s at most, the waits are 5, 10, 20, 40, then 60, where the doubled
  // value of 80 is cut off.
  const double delay = std::min(base * std::pow(2.0, runtime.retryFailCount), cap);
  runtime.retryTimer = static_cast<float>(delay);
  // Stops at the largest `int` instead of wrapping to a negative exponent.
  if (runtime.retryFailCount < std::numeric_limits<int>::max()) ++runtime.retryFailCount;
  LogInfo("[ImmersiveAdInventory] Retry scheduled adName={} in={}s failCount={}", config.adName,
          runtime.retryTimer, runtime.retryFailCount);
}

// In `DebugCycle` the next load asks for the next ratio, and after the last of three (2 + 1) % 3
// leads back to 0. Other modes start again from the first ratio.
void ImmersiveAdInventory::AdvanceAspectAfterSuccess(Runtime& runtime) {
  if (runtime.config.aspectLoadMode != ImmersiveAspectLoadMode::DebugCycle) {
    runtime.aspectLoadIndex = 0;
    return;
  }
  const std::vector<Preset> order =
      ImmersiveAdAspectRatios::DedupPresets(runtime.config.aspectRatios);
  const int count = static_cast<int>(order.size());
  runtime.aspectLoadIndex = (runtime.aspectLoadIndex + 1) % count;
  LogInfo("[ImmersiveAdInventory] DebugCycle next aspect adName={} -> {} ({}/{})",
          runtime.config.adName, SizeText(order[runtime.aspectLoadIndex]),
          runtime.aspectLoadIndex + 1, count);
}

// Applies only to an ad still in stock. A limit of 0 or less turns expiry off. With a limit of
// 3600, an ad ready at second 100 expires at second 3700 exactly.
bool ImmersiveAdInventory::Expired(const Runtime& runtime) const {
  return runtime.readyAd && readyUnusedExpireSeconds > 0 && runtime.readyAtRealtime >= 0 &&
         Time::Real() - runtime.readyAtRealtime >= readyUnusedExpireSeconds;
}

// Lets the accessors refuse an ad that has run out since the last update. It also orders the
// replacement, so a plain query can start a load.
bool ImmersiveAdInventory::ExpireOnAccess(Runtime& runtime) {
  if (!Expired(runtime)) return false;
  LogInfo("[ImmersiveAdInventory] Ready 未用过期(访问时) adName={}", runtime.config.adName);
  DestroyReadyAd(runtime);
  if (!runtime.loading) BeginLoad(runtime);
  return true;
}

void ImmersiveAdInventory::DestroyReadyAd(Runtime& runtime) {
  // The ad is moved to a local and the fields are cleared before any outside code runs, so the
  // runtime already reads as empty if destruction calls back or throws.
  const std::shared_ptr<ads::DisplayAd> ad = std::move(runtime.readyAd);
  runtime.readyAd = nullptr;
  runtime.readyAdGo = nullptr;
  runtime.readySession = nullptr;
  runtime.readyAtRealtime = -1;
  // Comes before the destruction, so that an event raised while the ad goes down finds its session
  // voided.
  NotifyAdDestroyed(ad.get());
  try {
    ImmersiveNativeAdRelease::Destroy(ad);
  } catch (const std::exception& error) {
    LogWarning("[ImmersiveAdInventory] Destroy ReadyAd: {}", error.what());
  }
}

// Looks after expiry while an ad is in stock and after the retry timer while there is none. An ad
// with no stock, no load and no timer is left alone; a load for it has to come from `PreloadAll`,
// `Refresh` or `Take`.
void ImmersiveAdInventory::OnUpdate() {
  for (size_t index = 0; index < runtimes_.size(); ++index) {
    Runtime& runtime = *runtimes_[index];
    if (runtime.readyAd) {
      if (!Expired(runtime)) continue;
      LogInfo("[ImmersiveAdInventory] Ready 未用过期 adName={} after={}s", runtime.config.adName,
              readyUnusedExpireSeconds);
      DestroyReadyAd(runtime);
      if (!runtime.loading) BeginLoad(runtime);
    } else if (!runtime.loading && runtime.retryTimer > 0) {
      // Counted on real time, so retries don't depend on the speed of game time.
      runtime.retryTimer -= Time::RealDelta();
      if (runtime.retryTimer <= 0) {
        runtime.retryTimer = 0;
        BeginLoad(runtime);
      }
    }
  }
}

// Not const, because an expired ad is destroyed and reordered here. A true answer holds for this
// moment; `Take` checks the expiry again and can still return null.
bool ImmersiveAdInventory::IsReady(const std::string& adName) {
  Runtime* runtime = Find(adName);
  if (!runtime) return false;
  ExpireOnAccess(*runtime);
  return runtime->readyAd != nullptr;
}

bool ImmersiveAdInventory::IsLoading(const std::string& adName) const {
  const Runtime* runtime = Find(adName);
  return runtime && runtime->loading;
}

const ImmersiveAdConfig* ImmersiveAdInventory::TryGetConfig(const std::string& adName) const {
  const Runtime* runtime = Find(adName);
  return runtime ? &runtime->config : nullptr;
}

// Moves the ready ad out and makes `receiver` the target of its events. Returns null for an
// unknown name or when nothing is in stock. The ad's object remains under the park node, so the
// caller has to give it a new parent.
std::shared_ptr<ads::DisplayAd> ImmersiveAdInventory::Take(const std::string& adName,
                                                           IImmersiveAdEventReceiver* receiver) {
  Runtime* runtime = Find(adName);
  if (!runtime) return nullptr;
  ExpireOnAccess(*runtime);
  if (!runtime->readyAd) return nullptr;
  std::shared_ptr<ads::DisplayAd> ad = std::move(runtime->readyAd);
  const std::shared_ptr<Session> session = std::move(runtime->readySession);
  runtime->readyAd = nullptr;
  runtime->readySession = nullptr;
  runtime->readyAdGo = nullptr;
  runtime->readyAtRealtime = -1;
  if (session) {
    session->receiver = receiver;
    session->receiverLife = dynamic_cast<const Referable*>(receiver);
  }
  // `DebugCycle` keeps its place so that the next ad shows the next ratio; other modes begin with
  // their first choice.
  if (runtime->config.aspectLoadMode != ImmersiveAspectLoadMode::DebugCycle) {
    runtime->aspectLoadIndex = 0;
  }
  // The replacement is ordered at once. If a load is already running, this does nothing.
  BeginLoad(*runtime);
  LogInfo("[ImmersiveAdInventory] Take adName={}", adName);
  return ad;
}

// Throws away the stock and the retry history and loads afresh. An ad already taken is not
// touched.
void ImmersiveAdInventory::Refresh(const std::string& adName) {
  Runtime* runtime = Find(adName);
  if (!runtime) {
    LogWarning("[ImmersiveAdInventory] 未知 adName: {}", adName);
    return;
  }
  if (runtime->readyAd) DestroyReadyAd(*runtime);
  // Cleared even if a request is still out, since `BeginLoad` would otherwise refuse. The earlier
  // request is answered later with an old generation and is dropped then.
  runtime->loading = false;
  runtime->retryTimer = 0;
  runtime->retryFailCount = 0;
  runtime->aspectLoadIndex = 0;
  BeginLoad(*runtime);
}

void ImmersiveAdInventory::PreloadAll() {
  const ImmersiveInGameAdMgr* manager = ImmersiveInGameAdMgr::Instance();
  if (!manager || !manager->IsInitialized()) {
    LogWarning("[ImmersiveAdInventory] Immersive 未就绪，跳过 PreloadAll。");
    return;
  }
  for (size_t index = 0; index < runtimes_.size(); ++index) {
    Runtime& runtime = *runtimes_[index];
    // Names with stock or a running load are skipped, so a repeated call doesn't replace what is
    // there.
    if (!runtime.readyAd && !runtime.loading) BeginLoad(runtime);
  }
}

// The result belongs to the ad in stock and is of use only until that ad expires, is replaced or
// is destroyed. Null also when the ad's object has no `CanvasRect`.
CanvasRect* ImmersiveAdInventory::TryGetReadyAdRectTransform(const std::string& adName) {
  Runtime* runtime = Find(adName);
  if (!runtime) return nullptr;
  ExpireOnAccess(*runtime);
  return runtime->readyAdGo ? runtime->readyAdGo->Get<CanvasRect>() : nullptr;
}

std::optional<float> ImmersiveAdInventory::TryGetReadyAdAspectRatio(const std::string& adName) {
  Runtime* runtime = Find(adName);
  if (!runtime) return std::nullopt;
  ExpireOnAccess(*runtime);
  if (!runtime->readyAd) return std::nullopt;
  try {
    const float ratio = runtime->readyAd->AspectRatio();
    if (ratio > 0) return ratio;
  } catch (const std::exception& error) {
    LogWarning("[ImmersiveAdInventory] GetAdObjectAspectRatio failed adName={} {}", adName,
               error.what());
  }
  return std::nullopt;
}

// Two separate reasons to replace: a click, under the chosen mode, or age. With 60 s set for age
// and 10 s for the minimum show, an ad first shown 70 s ago is kept at `showSeconds` 4 and
// replaced at 12. A click that the mode doesn't act on still leaves the age rule to decide.
bool ImmersiveAdInventory::ShouldReplaceShowingAd(bool wasClicked, double shownAtRealtime,
                                                  bool isNextShow, float showSeconds) const {
  if (wasClicked) {
    if (replaceAfterClick == ImmersiveReplaceAfterClickMode::ImmediateWhileShowing) return true;
    if (replaceAfterClick == ImmersiveReplaceAfterClickMode::OnNextShow && isNextShow) return true;
  }
  // A negative time means that the ad has not been shown yet, so it has no age.
  if (shownAtRealtime < 0 || replaceAfterShowWithoutClickSeconds <= 0) return false;
  if (Time::Real() - shownAtRealtime < replaceAfterShowWithoutClickSeconds) return false;
  return replaceMinShowSeconds <= 0 || showSeconds >= replaceMinShowSeconds;
}

// Ends the reporting for an ad; it doesn't destroy the ad itself. The session is voided as well as
// erased, because the loader's handlers still share it. A null, unknown or already reported ad is
// ignored, so a second call does nothing.
void ImmersiveAdInventory::NotifyAdDestroyed(const ads::DisplayAd* ad) {
  if (!ad) return;
  const auto found = sessionsByAd_.find(ad);
  if (found == sessionsByAd_.end()) return;
  found->second->voided = true;
  found->second->receiver = nullptr;
  sessionsByAd_.erase(found);
}

// Valid only after `OnCreate` has set both parks, since the references are not checked.
Node& ImmersiveAdInventory::ParkRootFor(const ImmersiveAdConfig& config) {
  return config.adType == ImmersiveAdType::UI_CANVAS ? *canvasPark_ : *worldPark_;
}

// This and the two getters below give 0 for an unknown name, which can't be told from a fresh ad's
// state.
int ImmersiveAdInventory::RetryFailCount(const std::string& adName) const {
  const Runtime* runtime = Find(adName);
  return runtime ? runtime->retryFailCount : 0;
}

float ImmersiveAdInventory::RetryTimer(const std::string& adName) const {
  const Runtime* runtime = Find(adName);
  return runtime ? runtime->retryTimer : 0;
}

int ImmersiveAdInventory::AspectLoadIndex(const std::string& adName) const {
  const Runtime* runtime = Find(adName);
  return runtime ? runtime->aspectLoadIndex : 0;
}

}  // namespace dw
