// Turns the inventory's load requests, results, impressions, clicks and earnings into analytics.
// ImmersiveAdAnalytics writes a log line for each; ImmersiveAdAnalyticsCustom hands each to
// AppAnalyticsCollector instead, and tells whoever listens about every click.
#pragma once

#include <optional>

#include "adlib/ad_inventory.h"
#include "adlib/listeners.h"
#include "engine/base/json.h"
#include "engine/scene/component.h"

namespace dw {

class ImmersiveAdAnalytics : public Component {
 public:
  void Describe(Fields& fields) override;
  bool IsSubscribed() const { return subscribed_; }

  virtual void TrackLoadRequested(const ImmersiveAdLoadEventInfo& info);
  virtual void TrackLoadSucceeded(const ImmersiveAdLoadEventInfo& info);
  virtual void TrackLoadFailed(const ImmersiveAdLoadEventInfo& info);
  virtual void TrackImpression(const ImmersiveAdEventInfo& info);
  virtual void TrackClicked(const ImmersiveAdEventInfo& info);
  virtual void TrackPaid(const ImmersiveAdEventInfo& info,
                         const std::optional<ads::AdValue>& value);

  // "batch" for a load of every aspect at once, else "2/3".
  static std::string AttemptText(const ImmersiveAdLoadEventInfo& info);

  bool logToConsole = true;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  bool TrySubscribe();
  Routine KeepTrying();

  Ref<ImmersiveAdInventory> inventory_;
  bool subscribed_ = false;
};

class ImmersiveAdAnalyticsCustom final : public ImmersiveAdAnalytics {
 public:
  static constexpr size_t kErrorMessageMaxLength = 512;

  static ImmersiveAdAnalyticsCustom* Instance();
  static bool& IsTestData();
  // Raised on every click of an ad, uploads or not.
  static Listeners<>& OnImmersiveAdClicked();
  // The end of a timed play session; nothing without a live component that uploads.
  static void LogGameDuration(float durationSeconds, int gameLevel);

  void Describe(Fields& fields) override;
  bool CanLogCustom() const { return uploadToCustom; }

  void TrackLoadRequested(const ImmersiveAdLoadEventInfo& info) override;
  void TrackLoadSucceeded(const ImmersiveAdLoadEventInfo& info) override;
  void TrackLoadFailed(const ImmersiveAdLoadEventInfo& info) override;
  void TrackImpression(const ImmersiveAdEventInfo& info) override;
  void TrackClicked(const ImmersiveAdEventInfo& info) override;
  void TrackPaid(const ImmersiveAdEventInfo& info,
                 const std::optional<ads::AdValue>& value) override;

  virtual void LogCustomLoadEvent(std::string_view eventName, const ImmersiveAdLoadEventInfo& info);
  virtual void LogCustomDisplayEvent(std::string_view eventName, const ImmersiveAdEventInfo& info,
                                     const std::optional<ads::AdValue>& value);

  // The event's own fields, in the order they are sent.
  static Json LoadEvent(std::string_view eventName, const ImmersiveAdLoadEventInfo& info);
  static Json DisplayEvent(std::string_view eventName, const ImmersiveAdEventInfo& info,
                           const std::optional<ads::AdValue>& value);

  bool uploadToCustom = true;
  bool logCollectedEvents = false;

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;
};

}  // namespace dw
