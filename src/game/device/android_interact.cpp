/*
 * Carries the game's requests to the Android host: ads, store pages, analytics events, server time
 * and notifications. Most calls pass through Ask or Tell, which reach the host only once the
 * activity has been fetched and debug mode is off; otherwise Ask returns a fallback and Tell does
 * nothing. One shared timestamp spaces out the interstitials. Reminders are scheduled when the
 * game quits.
 */
#include "game/device/android_interact.h"

#include "engine/base/clock.h"
#include "game/core/mathf_vec.h"
#include "game/data/save/game_data_save.h"
#include "game/device/reminders.h"
#include "game/services/ads.h"
#include "game/services/shop.h"
#include "platform/host/host.h"

namespace dw {
namespace {

constexpr float FullscreenTimeBetween = 18;
constexpr float FullscreenTimeBetween2 = 18;

bool hasFetchedActivity = false;
double lastShowFullScreenTime = -1;  // real time; negative for never

Host* Activity() { return hasFetchedActivity ? Host::Current() : nullptr; }
Host* CallableHost() { return AndroidInteract::isDebugMode ? nullptr : Activity(); }

// The type_identity_t keeps the fallback out of template deduction, so Result comes from the query
// alone and a plain 1 or -1 converts to it.
template <class Result>
Result Ask(Result (Host::*query)(), std::type_identity_t<Result> withoutHost) {
  Host* host = CallableHost();
  return host ? (host->*query)() : withoutHost;
}

// The command's parameters and the arguments are deduced separately, so that arguments may
// convert, such as a std::string to the type the host takes.
template <class... Params, class... Args>
void Tell(void (Host::*command)(Params...), const Args&... args) {
  if (Host* host = CallableHost()) (host->*command)(args...);
}

// A negative timestamp means that nothing has been shown, so there is no wait. After an ad at 100
// s, an 18 s spacing refuses at 117 s and allows at 118 s.
bool HasWaited(float seconds) {
  const bool waited =
      lastShowFullScreenTime < 0 || Time::Real() - lastShowFullScreenTime >= seconds;
  LogError("CanShowFullScreen:{0}", waited ? "True" : "False");
  return waited;
}

// The hundreds of the id pick the category: 250 / 100 = 2 gives "minigame". Negative ids count as
// 0, and ids from 900 on give an empty category.
std::string_view CategoryOf(FlurryType id) {
  constexpr std::string_view kByHundreds[] = {"charge",  "store", "minigame", "quest", "package",
                                              "achieve", "LTO",   "View",     "guide"};
  const int hundreds = std::max(static_cast<int>(id), 0) / 100;
  return hundreds < std::ssize(kByHundreds) ? kByHundreds[hundreds] : "";
}

}  // namespace

// The run starts with no interstitial behind it: the spacing counts from this run's own.
void AndroidInteract::OnKept() {
  lastShowFullScreenTime = -1;
  if (!isDebugMode) FetchActivity();
  // Hands over the function itself, not a time, so the clock can ask for the server time later.
  ServerClock::lastFetched = GetServeTime;
}

void AndroidInteract::OnQuit() {
  LogInfo("OnApplicationQuit call!");
  SetNotification();
}

void AndroidInteract::FetchActivity() { hasFetchedActivity = true; }

float AndroidInteract::GetCurrentRunTime() {
  // The fallback is divided like a real answer, so without a host the run time reads 100.
  constexpr float kLongPastLoading = 100'000;
  return Ask(&Host::internalGetLeftTime, kLongPastLoading) / 1000;
}

bool AndroidInteract::isFakeLoadingShowing() {
  // Debug mode has to be answered first, because Ask would then return its fallback of true and
  // the loading screen would seem never to end.
  if (isDebugMode) return false;
  // Fetching here lets the query reach the host even if OnKept has not run yet.
  FetchActivity();
  return Ask(&Host::isFakeLoadingShowing, true);
}

void AndroidInteract::disableFakeLoading() {
  LogInfo("disableFakeLoading()");
  Tell(&Host::internalHideFakeLoading);
}

void AndroidInteract::showFeatureView(FeatureViewPosType type) {
  Tell(&Host::internalShowFeatureView, static_cast<int>(type));
}
void AndroidInteract::hideFeatureView() { Tell(&Host::internalHideFeatureView); }
void AndroidInteract::disableFeatureScreen() { Tell(&Host::internalDisableFeatureScreen); }

bool AndroidInteract::isFullScreenSmallShowing() {
  return Ask(&Host::internalIsFullScreenSmallShowing, false);
}
bool AndroidInteract::isFullScreenSmallReady() {
  return Ask(&Host::internalIsFulScreenSmallReady, false);
}
void AndroidInteract::hideFullScreenSmall() { Tell(&Host::internalHideFullScreenSmall); }

void AndroidInteract::showMoreGames() {
  FlurryTouched(FlurryType::More_Game_click, 1);
  Tell(&Host::internalMoreGames);
}

void AndroidInteract::Rating() { Tell(&Host::internalDirectToMarket); }

bool AndroidInteract::showFullScreenSmall() {
  const bool shown = services::Ads().ShowFullInterstitial(false);
  LogError("showFullScreenSmall is_success:{0}", shown ? "True" : "False");
  // Only an ad that was really shown restarts the wait, so a failed attempt can be repeated at
  // once.
  if (shown) ResetFullScreenTime();
  return shown;
}

void AndroidInteract::ResetFullScreenTime() { lastShowFullScreenTime = Time::Real(); }
bool AndroidInteract::CanShowFullScreen() { return HasWaited(FullscreenTimeBetween); }
bool AndroidInteract::CanShowFullScreen2() { return HasWaited(FullscreenTimeBetween2); }

bool AndroidInteract::IsVideoAdsReady() { return Ask(&Host::internalIsVideoAdsReady, false); }

void AndroidInteract::ShowVideoAds(std::function<void()> reward) {
  Host* host = Activity();  // the debug switch does not stop videos
  // Without a host the reward is dropped and not called.
  if (!host) return;
  services::Ads().RewardedVideoOpen(true);
  // The reward is stored before the video starts, so it is already in place when the host reports
  // back.
  services::Shop().SetVideoReward(std::move(reward));
  host->internalShowVideoAds();
}

bool AndroidInteract::GetAdFree() { return Ask(&Host::internalGetAdFree, 0) == 1; }
void AndroidInteract::BuyPlayerSuccess() { Tell(&Host::internalSuccessfullyPurchased); }
float AndroidInteract::GetSafeWidthRatio() { return Ask(&Host::internalGetSafeWidthRatio, 1); }

// Without a host the answer is -1, which callers must not take for a time.
int64_t AndroidInteract::GetServeTime() { return Ask(&Host::GetServeTime, -1); }
void AndroidInteract::ResetServeTime() { Tell(&Host::ResetServeTime); }

void AndroidInteract::FlurryTouched(FlurryType id, int value) {
  const std::string_view category = CategoryOf(id);
  if (category == "guide") {
    // Guide events send their step, counted from 1, and ignore value: the id two after
    // guide_1_enter_game is step 3.
    const int step = static_cast<int>(id) - static_cast<int>(FlurryType::guide_1_enter_game) + 1;
    Tell(&Host::internalFlurryButton, category, category, std::to_string(step));
  } else {
    Tell(&Host::internalFlurryButton, category, fmt::to_string(id), std::to_string(value));
  }
}

void AndroidInteract::SetNotification() {
  if (!GameDataSave::IsNotificationOn) return cancelAllNotification();
  int id = 0;
  // Ids restart from 0 on each call, in the order of the plan. The plan must not exceed
  // kReminderCount entries, since cancelAllNotification goes no further than that.
  for (const Reminder& reminder : PlanReminders()) {
    setNotification(id++, reminder.delaySeconds, reminder.text);
  }
}

void AndroidInteract::setNotification(int id, int64_t delaySeconds, std::string_view message) {
  Tell(&Host::internalSetNotification, id, delaySeconds, message);
}

void AndroidInteract::cancelNotification(int id) { Tell(&Host::internalCancelNotification, id); }

void AndroidInteract::cancelAllNotification() {
  for (int id = 0; id < kReminderCount; ++id) cancelNotification(id);
}

}  // namespace dw
