/*
 * Listens to the inventory's six ad signals and turns each one into a log line or an event for
 * upload. The base component connects when it is enabled and, while no inventory exists, tries
 * again each frame; disabling it disconnects from the same inventory. The signals are bound to
 * virtual Track methods, so the derived component receives them through its overrides, which first
 * run the base logging and then build a Json event for AppAnalyticsCollector. The test-data flag
 * and the click listeners are static, so they can be used before any component exists.
 */
#include "adlib/ad_analytics.h"

#include "adlib/analytics_collector.h"
#include "adlib/texts.h"
#include "engine/base/log.h"

namespace dw {
namespace {

// The component that LogGameDuration goes through. OnCreate sets it, so the component created last
// wins.
Ref<ImmersiveAdAnalyticsCustom> customInstance;

std::string OrUnknown(const std::string& text) { return text.empty() ? "unknown" : text; }

}  // namespace

// --- The base: log lines

void ImmersiveAdAnalytics::Describe(Fields& fields) { fields("logToConsole", logToConsole); }

// The index counts from zero and the text from one: index 0 of a total of 4 gives "1/4". A
// negative index marks a batch load, where the total is not read.
std::string ImmersiveAdAnalytics::AttemptText(const ImmersiveAdLoadEventInfo& info) {
  if (info.aspectAttemptIndex < 0) return "batch";
  return fmt::format("{}/{}", info.aspectAttemptIndex + 1, info.aspectTotal);
}

// The routine is started only when the first attempt finds no inventory, so in the usual case
// nothing runs from frame to frame.
void ImmersiveAdAnalytics::OnEnable() {
  if (!TrySubscribe()) StartRoutine(KeepTrying(), "Subscribe");
}

// IsRunning is tested before each attempt, so a component that stopped while waiting does not
// connect afterwards. The routine ends with the first success.
Routine ImmersiveAdAnalytics::KeepTrying() {
  while (IsRunning() && !TrySubscribe()) co_await NextFrame();
}

// Returns true when the signals are connected, whether now or earlier. The early return keeps a
// second call from connecting every signal twice, which would count each event double.
bool ImmersiveAdAnalytics::TrySubscribe() {
  if (subscribed_) return true;
  ImmersiveAdInventory* inventory = ImmersiveAdInventory::Instance();
  if (!inventory) return false;
  // Pointers to virtual members dispatch on the object, so these connections reach the overrides
  // of a derived component without it subscribing itself.
  inventory->adLoadRequested.Connect(*this, &ImmersiveAdAnalytics::TrackLoadRequested);
  inventory->adLoadSucceeded.Connect(*this, &ImmersiveAdAnalytics::TrackLoadSucceeded);
  inventory->adLoadFailed.Connect(*this, &ImmersiveAdAnalytics::TrackLoadFailed);
  inventory->adImpression.Connect(*this, &ImmersiveAdAnalytics::TrackImpression);
  inventory->adClicked.Connect(*this, &ImmersiveAdAnalytics::TrackClicked);
  inventory->adPaid.Connect(*this, &ImmersiveAdAnalytics::TrackPaid);
  // Kept so that OnDisable disconnects from the inventory that was connected, even if Instance()
  // returns another by then.
  inventory_ = inventory;
  subscribed_ = true;
  LogInfo("[ImmersiveAdAnalytics] subscribed");
  return true;
}

void ImmersiveAdAnalytics::OnDisable() {
  if (!subscribed_ || !inventory_) return;
  // The load signals share one argument type, so one array of pointers holds all three. The paid
  // signal carries an extra argument and could not join them.
  for (auto* signal :
       {&inventory_->adLoadRequested, &inventory_->adLoadSucceeded, &inventory_->adLoadFailed}) {
    signal->Disconnect(*this);
  }
  inventory_->adImpression.Disconnect(*this);
  inventory_->adClicked.Disconnect(*this);
  inventory_->adPaid.Disconnect(*this);
  // Both are reset together, so the next OnEnable connects afresh to whichever inventory is live
  // then.
  inventory_ = nullptr;
  subscribed_ = false;
}

void ImmersiveAdAnalytics::TrackLoadRequested(const ImmersiveAdLoadEventInfo& info) {
  if (!logToConsole) return;
  LogInfo("[ImmersiveAdAnalytics] ad_load_request adName={} unit={} aspects={} attempt={} mode={}",
          info.adName, info.adUnitId, info.requestedAspects, AttemptText(info),
          EnumName(info.aspectLoadMode));
}

void ImmersiveAdAnalytics::TrackLoadSucceeded(const ImmersiveAdLoadEventInfo& info) {
  if (!logToConsole) return;
  LogInfo(
      "[ImmersiveAdAnalytics] ad_load_success adName={} unit={} requested={} loaded={} "
      "loadedRatio={} attempt={}",
      info.adName, info.adUnitId, info.requestedAspects, info.loadedAspect,
      ad_texts::UpToThreeDecimals(info.loadedAspectRatio), AttemptText(info));
}

void ImmersiveAdAnalytics::TrackLoadFailed(const ImmersiveAdLoadEventInfo& info) {
  if (!logToConsole) return;
  LogInfo(
      "[ImmersiveAdAnalytics] ad_load_fail adName={} unit={} aspects={} attempt={} errorCode={} "
      "errorType={} errorMsg={}",
      info.adName, info.adUnitId, info.requestedAspects, AttemptText(info), info.errorCode,
      ImmersiveAdLoadEventInfoUtil::ErrorCodeLabel(info.errorCode), info.errorMessage);
}

void ImmersiveAdAnalytics::TrackImpression(const ImmersiveAdEventInfo& info) {
  if (!logToConsole) return;
  LogInfo("[ImmersiveAdAnalytics] ad_impression adName={} unit={} aspect={} ratio={}", info.adName,
          info.adUnitId, info.aspect, ad_texts::UpToThreeDecimals(info.aspectRatio));
}

void ImmersiveAdAnalytics::TrackClicked(const ImmersiveAdEventInfo& info) {
  if (!logToConsole) return;
  LogInfo("[ImmersiveAdAnalytics] ad_click adName={} unit={} aspect={} ratio={}", info.adName,
          info.adUnitId, info.aspect, ad_texts::UpToThreeDecimals(info.aspectRatio));
}

void ImmersiveAdAnalytics::TrackPaid(const ImmersiveAdEventInfo& info,
                                     const std::optional<ads::AdValue>& value) {
  if (!logToConsole) return;
  // Each variant starts with a space because the format below puts nothing between the aspect and
  // this text. A missing value is written out as null, which keeps it apart from earnings of zero.
  const std::string earned =
      value ? fmt::format(" currency={} valueMicros={} precision={}", value->currencyCode,
                          value->micros, EnumName(value->precision))
            : std::string(" value=null");
  LogInfo("[ImmersiveAdAnalytics] ad_paid adName={} unit={} aspect={}{}", info.adName,
          info.adUnitId, info.aspect, earned);
}

// --- The game's: uploads

ImmersiveAdAnalyticsCustom* ImmersiveAdAnalyticsCustom::Instance() { return customInstance.Get(); }

// Returns a reference, so callers set the flag by assigning to the result. It is read again before
// every event, and a change therefore applies from the next one on.
bool& ImmersiveAdAnalyticsCustom::IsTestData() {
  static bool isTestData = false;
  return isTestData;
}

// The list is allocated once and never freed, so it outlives other static objects that may still
// use it while the program ends.
Listeners<>& ImmersiveAdAnalyticsCustom::OnImmersiveAdClicked() {
  static auto* listeners = new Listeners<>;
  return *listeners;
}

void ImmersiveAdAnalyticsCustom::Describe(Fields& fields) {
  ImmersiveAdAnalytics::Describe(fields);
  fields("uploadToCustom", uploadToCustom)("logCollectedEvents", logCollectedEvents);
}

void ImmersiveAdAnalyticsCustom::OnCreate() {
  // The overrides still call the base Track methods; with this false those return before they log.
  logToConsole = false;
  customInstance = this;
}

void ImmersiveAdAnalyticsCustom::OnDestroy() {
  // A newer component may already have taken the place, and destroying the older one must not
  // clear it.
  if (customInstance.Get() == this) customInstance = nullptr;
}

void ImmersiveAdAnalyticsCustom::OnStart() {
  if (!uploadToCustom) return;
  // Both settings reach the collector before the flush is requested.
  AppAnalyticsCollector::SetIsTestData(IsTestData());
  AppAnalyticsCollector::SetLogEventsToConsole(logCollectedEvents);
  // Events left from an earlier run start on their way.
  AppAnalyticsCollector::RequestFlush();
}

// Serves requests, successes and failures alike, so error_code and error_type are present in all
// three; only the message is left out when it is empty.
Json ImmersiveAdAnalyticsCustom::LoadEvent(std::string_view eventName,
                                           const ImmersiveAdLoadEventInfo& info) {
  Json event = AppAnalyticsCollector::NewEvent(eventName);
  event["ad_unit_id"] = OrUnknown(info.adUnitId);
  event["ad_name"] = OrUnknown(info.adName);
  const std::string_view requested = info.requestedAspects;
  // Keeps the first aspect of a comma-separated list: "a,b" gives "a". Without a comma, find
  // returns npos and substr takes the whole text; an empty list becomes "unknown".
  event["aspect"] = OrUnknown(std::string(requested.substr(0, requested.find(','))));
  event["aspect_mode"] = EnumName(info.aspectLoadMode);
  event["attempt"] = AttemptText(info);
  event["error_code"] = info.errorCode;
  event["error_type"] = ImmersiveAdLoadEventInfoUtil::ErrorCodeLabel(info.errorCode);
  if (!info.errorMessage.empty()) {
    event["error_message"] = ad_texts::CutCodePoints(info.errorMessage, kErrorMessageMaxLength);
  }
  event["loaded_aspect"] = info.loadedAspect;
  return event;
}

Json ImmersiveAdAnalyticsCustom::DisplayEvent(std::string_view eventName,
                                              const ImmersiveAdEventInfo& info,
                                              const std::optional<ads::AdValue>& value) {
  Json event = AppAnalyticsCollector::NewEvent(eventName);
  event["ad_unit_id"] = OrUnknown(info.adUnitId);
  event["ad_name"] = OrUnknown(info.adName);
  event["aspect"] = OrUnknown(info.aspect);
  // Without a value both keys are absent rather than zero, so a reader can tell unknown earnings
  // from none.
  if (value) {
    event["currency"] = value->currencyCode;
    event["value_micros"] = value->micros;
  }
  return event;
}

void ImmersiveAdAnalyticsCustom::LogCustomLoadEvent(std::string_view eventName,
                                                    const ImmersiveAdLoadEventInfo& info) {
  // Tested before LoadEvent is called, so no event is built when uploads are off.
  if (!uploadToCustom) return;
  AppAnalyticsCollector::SetIsTestData(IsTestData());
  AppAnalyticsCollector::CollectEvent(LoadEvent(eventName, info));
}

void ImmersiveAdAnalyticsCustom::LogCustomDisplayEvent(std::string_view eventName,
                                                       const ImmersiveAdEventInfo& info,
                                                       const std::optional<ads::AdValue>& value) {
  if (!uploadToCustom) return;
  AppAnalyticsCollector::SetIsTestData(IsTestData());
  AppAnalyticsCollector::CollectEvent(DisplayEvent(eventName, info, value));
}

void ImmersiveAdAnalyticsCustom::TrackLoadRequested(const ImmersiveAdLoadEventInfo& info) {
  ImmersiveAdAnalytics::TrackLoadRequested(info);
  LogCustomLoadEvent("immersive_ad_load_request", info);
}

void ImmersiveAdAnalyticsCustom::TrackLoadSucceeded(const ImmersiveAdLoadEventInfo& info) {
  ImmersiveAdAnalytics::TrackLoadSucceeded(info);
  LogCustomLoadEvent("immersive_ad_load_success", info);
}

void ImmersiveAdAnalyticsCustom::TrackLoadFailed(const ImmersiveAdLoadEventInfo& info) {
  ImmersiveAdAnalytics::TrackLoadFailed(info);
  LogCustomLoadEvent("immersive_ad_load_fail", info);
}

void ImmersiveAdAnalyticsCustom::TrackImpression(const ImmersiveAdEventInfo& info) {
  ImmersiveAdAnalytics::TrackImpression(info);
  LogCustomDisplayEvent("immersive_ad_impression", info, std::nullopt);
}

void ImmersiveAdAnalyticsCustom::TrackClicked(const ImmersiveAdEventInfo& info) {
  ImmersiveAdAnalytics::TrackClicked(info);
  // Raised here and not in LogCustomDisplayEvent, whose uploadToCustom check would silence the
  // listeners too.
  OnImmersiveAdClicked().Raise();
  LogCustomDisplayEvent("immersive_ad_click", info, std::nullopt);
}

void ImmersiveAdAnalyticsCustom::TrackPaid(const ImmersiveAdEventInfo& info,
                                           const std::optional<ads::AdValue>& value) {
  ImmersiveAdAnalytics::TrackPaid(info, value);
  LogCustomDisplayEvent("immersive_ad_paid", info, value);
}

void ImmersiveAdAnalyticsCustom::LogGameDuration(float durationSeconds, int gameLevel) {
  ImmersiveAdAnalyticsCustom* live = Instance();
  if (!live || !live->uploadToCustom) return;
  AppAnalyticsCollector::SetIsTestData(IsTestData());
  // The lambda captures the parameters by reference, so this relies on Track running it before it
  // returns.
  AppAnalyticsCollector::Track("game_duration", [&](Json& event) {
    event["duration_seconds"] = durationSeconds;
    event["game_level"] = gameLevel;
  });
}

}  // namespace dw
