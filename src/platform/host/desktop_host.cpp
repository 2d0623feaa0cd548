/*
 * Answers the game's requests as a phone would, but from knobs, the system clock and sheets on the
 * screen. Server times and the end of a video go through Later(), which drops a task once the host
 * is gone; sales are posted as messages. Device calendar, real time and server time can be moved
 * apart, with serverAhead_ holding the server's lead over the calendar. Purchases, reminders and
 * events are kept in record_ for tests.
 */
#include "platform/host/desktop_host.h"

#include <unistd.h>

#include <cstring>

#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/base/main_thread.h"
#include "engine/shell/messages.h"
#include "platform/host/host_sheets.h"
#include "platform/host/products.h"

namespace dw {
namespace {

using namespace host_message;

constexpr int kLeastMegabytes = 1100;
constexpr size_t kRecordedEvents = 4096;

// The calendar takes local time together with its offset, so the offset is added first: UTC 1000
// at an offset of 3600 is simulated as 4600.
void SetDeviceClock(int64_t utcSeconds) {
  const int offset = Calendar::UtcOffset(utcSeconds);
  Calendar::Simulate(DateTime::FromSeconds(utcSeconds + offset), offset);
}

}  // namespace

// The fetch is only posted here, so knobs set right after construction, such as offline, still
// count for it.
DesktopHost::DesktopHost() : started_(Time::Real()) { ResetServeTime(); }

// The answers of both sheets capture the host, so neither sheet may outlive it.
DesktopHost::~DesktopHost() {
  Destroy(saleSheet_);
  Destroy(videoCard_);
}

void DesktopHost::Later(std::function<void()> task) {
  PostToMainThread([alive = Ref(lifetime_), task = std::move(task)] {
    if (alive) task();
  });
}

void DesktopHost::RunOnUiThread(std::function<void()> task) { Later(std::move(task)); }

// --- Clocks

// There is no loading screen of the host's own, so this is the time since launch: the menu starts
// its music and asks for its launch advertisement five seconds in, as on a phone, which leaves the
// advertisement time to load.
float DesktopHost::internalGetLeftTime() {
  return static_cast<float>((Time::Real() - started_) * 1000);
}

// The game adds the time since the message to the value, so the two change in one step.
void DesktopHost::ResetServeTime() {
  Later([this] {
    if (knobs.offline) return;
    // Stored before the message, as its receiver may read the value at once. If nobody received
    // it, internalStartBilling() fetches again.
    serverTime_ = Calendar::UtcSeconds() + serverAhead_;
    serverTimeMissed_ = !DeliverMessage(kReceiver, kServerTime);
  });
}

void DesktopHost::AdvanceDeviceTime(int64_t seconds) {
  SetDeviceClock(Calendar::UtcSeconds() + seconds);
  // Taking the same step off the lead keeps server time still: calendar 1000 and lead 0 become
  // 1060 and -60 after 60 seconds, which is 1000 again.
  serverAhead_ -= seconds;
}

void DesktopHost::AdvanceRealTime(int64_t seconds) {
  // The calendar is pinned to its reading from before the skip, and server time, being derived
  // from it, stays too.
  const int64_t before = Calendar::UtcSeconds();
  Time::SkipRealTime(static_cast<double>(seconds));
  SetDeviceClock(before);
}

// --- Billing

void DesktopHost::internalStartBilling() {
  record_.billingStarted = true;
  if (serverTimeMissed_) ResetServeTime();  // its receiver exists by now
}

void DesktopHost::purchase(int product) {
  if (product < 0 || product >= std::ssize(kProducts)) {
    return LogWarning("Host: there is no product {}", product);
  }
  // While a sheet is open a further request is dropped, and not recorded either.
  if (saleSheet_) return;
  record_.purchases.push_back(product);
  // Offline overrules even Confirm; Cancel and Fail both end as not sold.
  if (knobs.offline || knobs.sale != SaleOutcome::Ask) {
    return EndSale(product, !knobs.offline && knobs.sale == SaleOutcome::Confirm);
  }
  saleSheet_ = ShowPurchaseSheet(kProducts[product].title,
                                 [this, product](bool confirmed) { EndSale(product, confirmed); });
}

void DesktopHost::EndSale(int product, bool sold) {
  const std::string id(kProducts[product].id);
  LogInfo("Host: test purchase of {} {}", id, sold ? "confirmed" : "not made");
  if (sold) PostMessage(kReceiver, kPurchased, id);
}

void DesktopHost::GrantAdFree() {
  // Set before the message, so a receiver that asks internalGetAdFree() already gets 1.
  knobs.adFree = true;
  PostMessage(kReceiver, kPurchased, std::string(kAdFreeProductId));
}

// --- Rewarded video

bool DesktopHost::internalIsVideoAdsReady() {
  return knobs.videoReady && !knobs.offline && !videoPlaying_;
}

void DesktopHost::internalShowVideoAds() {
  if (videoPlaying_) return;  // the one that plays will send the end
  // Readiness must be asked before videoPlaying_ is set, or it would be false and the video would
  // fail.
  const VideoOutcome outcome = internalIsVideoAdsReady() ? knobs.video : VideoOutcome::Fail;
  if (outcome == VideoOutcome::Play) {
    Guarded("the video card",
            [this] { videoCard_ = ShowVideoCard([this](bool watched) { EndVideo(watched); }); });
  }
  videoPlaying_ = true;
  // With no card on screen the end comes from here. Watch counts as watched; Skip, Fail and a card
  // that could not be shown do not.
  if (!videoCard_) EndVideo(outcome == VideoOutcome::Watch);
}

void DesktopHost::EndVideo(bool watched) {
  LogInfo("Host: rewarded video {}", watched ? "watched" : "not watched");
  Later([this, watched] {
    // Cleared before the messages, so that a receiver can start the next video.
    videoPlaying_ = false;
    if (watched) DeliverMessage(kReceiver, kVideoWatched);
    DeliverMessage(kReceiver, kVideoEnded);
  });
}

// --- What is only logged

void DesktopHost::internalMoreGames() { LogInfo("Host: the more-games page was asked for"); }
void DesktopHost::internalDirectToMarket() { LogInfo("Host: the rating page was asked for"); }

void DesktopHost::internalSetNotification(int id, int64_t delaySeconds, std::string_view text) {
  LogInfo("Host: reminder {} in {} s: {}", id, delaySeconds, text);
  record_.reminders[id] = {delaySeconds, std::string(text)};
}

void DesktopHost::internalFlurryButton(std::string_view category, std::string_view name,
                                       std::string_view value) {
  std::vector<std::string>& events = record_.events;
  if (events.size() == kRecordedEvents) events.erase(events.begin());
  events.push_back(fmt::format("{}/{}/{}", category, name, value));
  LogInfo("Host: event {}", events.back());
}

// --- The system

int DesktopHost::SystemMegabytes() {
  // Bytes shifted to mebibytes: 4194304 pages of 4096 bytes give 16384. The floor applies to this
  // figure alone; a knob's value is returned as it is.
  const int installed = static_cast<int>(sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGESIZE) >> 20);
  return knobs.systemMegabytes.value_or(std::max(installed, kLeastMegabytes));
}

// A locale's name is like "en_GB.UTF-8".
std::string DesktopHost::Country() {
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    // The first variable that is not empty decides, even if it names no country.
    if (!value || !*value) continue;
    const std::string locale(value, std::strcspn(value, ".@"));
    const size_t mark = locale.find('_');
    // Just two characters after the underscore count as a country: "en_GB" gives "GB", while "C"
    // and "es_419" give an empty string.
    return mark != locale.npos && locale.size() == mark + 3 ? locale.substr(mark + 1) : "";
  }
  return "";
}

std::string DesktopHost::AppVersion() { return DUSTWATER_VERSION; }

}  // namespace dw
