// One preloaded display ad ready for every configured name, so that a place that wants to show one
// can take it at once. Each name cycles: load, park the ad out of sight until somebody takes it,
// load the next at once; failures step through the aspect ratios and then back off.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/fields.h"
#include "engine/base/signal.h"
#include "engine/scene/component.h"
#include "platform/ads_sdk/ads_sdk.h"

namespace dw {

class CanvasRect;
class Node;

NAMED_ENUM(ImmersiveAdType, UI_WIDGET, UI_CANVAS, SCENE_3D);
// The last three ask for one aspect ratio a load.
NAMED_ENUM(ImmersiveAspectLoadMode, None, ScreenPriority, ListOrder, DebugCycle);
NAMED_ENUM(ImmersiveReplaceAfterClickMode, Disabled, OnNextShow, ImmediateWhileShowing);
NAMED_ENUM(ImmersiveAdAspectRatioPreset, Ratio6x5, Ratio1x2, Ratio1x1, Ratio32x5, Ratio16x5,
           Ratio364x45, Ratio4x5, Ratio97x25, Ratio19x10, Ratio39x5, Ratio32x10);

struct ImmersiveAdConfig {
  void Describe(Fields& fields);
  bool IsOverlayType() const { return adType == ImmersiveAdType::UI_CANVAS; }
  bool UsesSequentialAspectLoad() const { return aspectLoadMode != ImmersiveAspectLoadMode::None; }

  std::string adName;
  ImmersiveAdType adType = ImmersiveAdType::SCENE_3D;
  std::string adUnitId;
  std::vector<ImmersiveAdAspectRatioPreset> aspectRatios{ImmersiveAdAspectRatioPreset::Ratio1x1};
  ImmersiveAspectLoadMode aspectLoadMode = ImmersiveAspectLoadMode::None;
  float aspectLoadFailNextSeconds = 2;
  bool optimizeAspectRatio = false;
  bool overlayHoldUntilClose = false;
};

// One a load attempt.
struct ImmersiveAdLoadEventInfo {
  std::string adName;
  std::string adUnitId;
  ImmersiveAspectLoadMode aspectLoadMode = ImmersiveAspectLoadMode::None;
  std::string requestedAspects;
  int aspectAttemptIndex = -1;  // -1 when every aspect is asked for in one load
  int aspectTotal = 0;
  std::string loadedAspect;
  float loadedAspectRatio = 0;
  int errorCode = -1;
  std::string errorMessage;
  std::string error;
};

// One an impression, click or payment.
struct ImmersiveAdEventInfo {
  std::string adName;
  std::string adUnitId;
  std::string aspect;
  float aspectRatio = 0;
};

// Told about the ad it took.
class IImmersiveAdEventReceiver {
 public:
  virtual ~IImmersiveAdEventReceiver() = default;
  virtual void OnAdImpression() = 0;
  virtual void OnAdClicked() = 0;
  virtual void OnAdPaidEvent(const std::optional<ads::AdValue>& value) = 0;
};

class ImmersiveAdAspectRatios {
 public:
  using Preset = ImmersiveAdAspectRatioPreset;
  static constexpr int kCount = 11;

  static int Count() { return kCount; }
  // An index outside the table warns and means 1:1.
  static ads::AspectRatio GetSize(Preset preset);
  static ads::AspectRatio ToApi(Preset preset) { return GetSize(preset); }
  static std::vector<ads::AspectRatio> ToApiList(const std::vector<Preset>& presets);
  // The first of each, in order; an empty list is 1:1.
  static std::vector<Preset> DedupPresets(const std::vector<Preset>& presets);
  static std::vector<Preset> OrderByScreenProximity(const std::vector<Preset>& presets,
                                                    float screenAspect);
  static float GetAspect(Preset preset);
  static float CurrentScreenAspect();
  // The nearest preset's name, or the first of `preferredLabels` ("32:10,1:1") as near.
  static std::optional<std::string> LabelFromAspectRatio(float ratio,
                                                         std::string_view preferredLabels);
  static std::optional<std::string> FirstMatchingPreferredLabel(float ratio, float difference,
                                                                std::string_view preferredLabels);
  static std::optional<float> TryParseLabelRatio(std::string_view label);
};

class ImmersiveAdLoadEventInfoUtil {
 public:
  static std::string ErrorCodeLabel(int code);
  static void ApplyLoadError(ImmersiveAdLoadEventInfo& info, const ads::LoadError* error);
  static void ApplyLoadErrorMessage(ImmersiveAdLoadEventInfo& info, int code,
                                    std::string_view message);
  static ImmersiveAdEventInfo BuildDisplayEventInfo(const std::string& adName,
                                                    const std::string& adUnitId,
                                                    const ads::DisplayAd* ad,
                                                    const ImmersiveAdLoadEventInfo* loadContext);
  static std::string ResolveLoadedAspectLabel(const ads::DisplayAd* ad,
                                              std::string_view preferredRequestedAspects);
  static float ResolveLoadedAspectRatio(const ads::DisplayAd* ad);
};

class ImmersiveAdInventory final : public Component {
 public:
  static ImmersiveAdInventory* Instance();

  ImmersiveAdInventory();
  ~ImmersiveAdInventory() override;

  void Describe(Fields& fields) override;

  bool IsReady(const std::string& adName);
  bool IsLoading(const std::string& adName) const;
  const ImmersiveAdConfig* TryGetConfig(const std::string& adName) const;
  // The ready ad, now the caller's, who destroys it through ImmersiveNativeAdRelease after calling
  // NotifyAdDestroyed. Null when none is ready.
  std::shared_ptr<ads::DisplayAd> Take(const std::string& adName,
                                       IImmersiveAdEventReceiver* receiver);
  void Refresh(const std::string& adName);
  void PreloadAll();
  CanvasRect* TryGetReadyAdRectTransform(const std::string& adName);
  std::optional<float> TryGetReadyAdAspectRatio(const std::string& adName);
  bool ShouldReplaceShowingAd(bool wasClicked, double shownAtRealtime, bool isNextShow,
                              float showSeconds) const;
  void NotifyAdDestroyed(const ads::DisplayAd* ad);
  Node& ParkRootFor(const ImmersiveAdConfig& config);
  // The hidden nodes where ready ads wait; waking the tree around them must leave them asleep.
  bool IsPark(const Node& node) const {
    return &node == worldPark_.Get() || &node == canvasPark_.Get();
  }

  // For tests and the debug overlay.
  int RetryFailCount(const std::string& adName) const;
  float RetryTimer(const std::string& adName) const;
  int AspectLoadIndex(const std::string& adName) const;

  Signal<const ImmersiveAdLoadEventInfo&> adLoadRequested;
  Signal<const ImmersiveAdLoadEventInfo&> adLoadSucceeded;
  Signal<const ImmersiveAdLoadEventInfo&> adLoadFailed;
  Signal<const ImmersiveAdEventInfo&> adImpression;
  Signal<const ImmersiveAdEventInfo&> adClicked;
  Signal<const ImmersiveAdEventInfo&, const std::optional<ads::AdValue>&> adPaid;

  std::vector<ImmersiveAdConfig> ads;
  bool preloadOnImmersiveReady = true;
  float loadRetryInitialSeconds = 5;
  float loadRetryMaxSeconds = 60;
  float readyUnusedExpireSeconds = 3600;
  ImmersiveReplaceAfterClickMode replaceAfterClick = ImmersiveReplaceAfterClickMode::OnNextShow;
  float replaceAfterShowWithoutClickSeconds = 30;
  float replaceMinShowSeconds = 2;

 private:
  struct Session;
  struct Runtime;
  struct AspectPlan;

  void OnCreate() override;
  void OnDestroy() override;
  void OnUpdate() override;

  Runtime* Find(const std::string& adName);
  const Runtime* Find(const std::string& adName) const;
  AspectPlan PlanAspects(const Runtime& runtime) const;
  void BeginLoad(Runtime& runtime);
  // Sends what the loader tells of `session` on to this inventory, and its signals.
  void Listen(const std::shared_ptr<ads::AdLoader>& loader, const std::shared_ptr<Session>& session,
              int generation);
  void OnLoaded(const std::string& adName, int generation, const std::shared_ptr<Session>& session,
                const std::shared_ptr<ads::AdLoader>& loader,
                const std::shared_ptr<ads::DisplayAd>& ad);
  void OnLoadFailed(const std::string& adName, int generation,
                    const std::shared_ptr<Session>& session,
                    const std::shared_ptr<ads::AdLoader>& loader, const ads::LoadError& error);
  void ScheduleRetryAfterFail(Runtime& runtime);
  void AdvanceAspectAfterSuccess(Runtime& runtime);
  bool ExpireOnAccess(Runtime& runtime);
  bool Expired(const Runtime& runtime) const;
  void DestroyReadyAd(Runtime& runtime);

  std::vector<std::unique_ptr<Runtime>> runtimes_;  // in the order of the configuration
  std::map<const ads::DisplayAd*, std::shared_ptr<Session>> sessionsByAd_;
  Ref<Node> worldPark_;
  Ref<Node> canvasPark_;
  bool registered_ = false;
};

}  // namespace dw
